#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace velaro::ui {

// Text boxes show CR LF, the line break of the engine's and the windows' fixed texts, as a plain line break.
QString displayText(const QString& crlfText);

// Draws the widget's text in `colour`: a text box's text, or a label's, also on a white panel.
void setTextColour(QWidget* widget, const QColor& colour);

}  // namespace velaro::ui
