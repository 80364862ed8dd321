#pragma once

#include <QString>

namespace velaro::ui {

// The fixed texts of the auxiliary windows; every line ends with CR LF.
QString disclaimerText();
QString rulesText();
QString limitWarningText();
QString labETWarningText();

}  // namespace velaro::ui
