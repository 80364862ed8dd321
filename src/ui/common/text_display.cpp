#include "ui/common/text_display.h"

#include <QAbstractScrollArea>

namespace velaro::ui {

QString displayText(const QString& crlfText) {
  QString text = crlfText;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// A text box draws its text in the text role. A label draws in its foreground role, which follows
// its background: the window-text role on a window, the text role on a white panel.
void setTextColour(QWidget* widget, const QColor& colour) {
  const bool textBox = qobject_cast<QAbstractScrollArea*>(widget) != nullptr;
  QPalette colours = widget->palette();
  colours.setColor(textBox ? QPalette::Text : widget->foregroundRole(), colour);
  widget->setPalette(colours);
}

}  // namespace velaro::ui
