#pragma once

#include <QIcon>
#include <QPixmap>

namespace velaro::ui {

QIcon programIcon();    // frame, working window, disclaimer and rules: the desktop entry's icon
QIcon warningIcon();    // the three warning windows, drawn in code
QPixmap bookPicture();  // the accompanying book on the disclaimer, 301 x 316 pixels

}  // namespace velaro::ui
