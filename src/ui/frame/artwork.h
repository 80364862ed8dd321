#pragma once

#include <QIcon>
#include <QPixmap>

namespace velaro::ui {

// Drawn in code so that the program ships no image files.
QIcon programIcon();    // frame, working window, disclaimer and rules
QIcon warningIcon();    // the three warning windows
QPixmap bookPicture();  // the accompanying book on the disclaimer, 301 x 316 pixels

}  // namespace velaro::ui
