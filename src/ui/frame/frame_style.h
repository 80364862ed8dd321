#pragma once

#include <QColor>
#include <QFont>

namespace velaro::ui {

// Colours of the auxiliary windows, given as red, green, blue.
inline const QColor kLightGreen{0xC0, 0xFF, 0xC0};
inline const QColor kDarkGreen{0x00, 0x80, 0x00};
inline const QColor kWarningRed{0xFF, 0x00, 0x00};
inline const QColor kInstructionBlue{0x00, 0x00, 0xC0};

// Arial where installed, else the platform sans.
QFont arial(double pointSize);

}  // namespace velaro::ui
