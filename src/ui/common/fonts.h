#pragma once

#include <QFont>

namespace velaro::ui {

// Registers Tahoma and MS Sans Serif from the system's Wine fonts when they are installed.
void loadVelaroFonts();

// The named face at a point size; the platform sans stands in when the face is missing.
QFont tahoma(double pointSize, bool bold = false);
// The bitmap face only at the one size it holds, on a screen that draws it unscaled; Tahoma, its
// scalable relative, at every other size and scale.
QFont msSansSerif(double pointSize, bool bold = false);

}  // namespace velaro::ui
