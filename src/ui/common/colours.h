#pragma once

#include <QColor>

namespace velaro::ui {

// The desktop's active-border grey: the working window's background and the frame's behind its child
// windows.
inline const QColor kActiveBorder{0xB4, 0xB4, 0xB4};

}  // namespace velaro::ui
