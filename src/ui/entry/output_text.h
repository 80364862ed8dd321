#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "engine/indication.h"

namespace velaro::ui {

// The engine separates lines by CR LF; the output boxes, and the report after them, break lines at LF.
QString outputText(const std::string& text);

// The colour the indication box gives its text.
QColor outputColour(TextColour colour, const QColor& windowText);

}  // namespace velaro::ui
