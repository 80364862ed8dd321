/*
 * Converts result text and colour for the Qt output boxes; TextColour::WindowText, like a value
 * outside the enumeration, yields the window colour the caller passes.
 */
#include "ui/entry/output_text.h"

#include "ui/common/text_display.h"

namespace velaro::ui {

QString outputText(const std::string& text) { return displayText(QString::fromStdString(text)); }

QColor outputColour(TextColour colour, const QColor& windowText) {
  switch (colour) {
    case TextColour::Red:
      return QColor(255, 0, 0);
    case TextColour::Blue:
      return QColor(0, 0, 255);
    case TextColour::WindowText:
      break;
  }
  return windowText;
}

}  // namespace velaro::ui
