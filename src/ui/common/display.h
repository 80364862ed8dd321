#pragma once

namespace velaro::ui {

// Whether the window system the toolkit will choose can be reached. Only an X display is probed;
// any other platform named by "-platform" or QT_QPA_PLATFORM is left to the toolkit. Call it
// before the application object exists: the toolkit aborts when its display is missing.
bool graphicalDisplayReachable(int argc, char** argv);

// Whether a window manager that follows the freedesktop conventions runs on the application's X
// display and maximises windows. Without one nothing maximises or restores a window.
bool windowManagerRunning();

}  // namespace velaro::ui
