#include "ui/entry/qt_text.h"

namespace velaro::ui {

QString visibleText(const QString& text) {
  QString visible;
  visible.reserve(text.size());
  for (QChar c : text) {
    switch (c.category()) {
      case QChar::Separator_Space:
      case QChar::Separator_Line:
      case QChar::Separator_Paragraph:
        visible += u' ';
        break;
      case QChar::Other_Control:
        // Tabs and line breaks separate like blanks; other control characters show nothing.
        if (QStringView(u"\t\n\v\f\r\u0085").contains(c)) visible += u' ';
        break;
      case QChar::Other_Format:
        break;
      default:
        visible += c;
    }
  }
  return visible;
}

}  // namespace velaro::ui
