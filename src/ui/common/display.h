#pragma once

#include <QMargins>
#include <optional>

class QByteArray;
class QWidget;

namespace velaro::ui {

// Whether the window system the toolkit will choose can be reached. Only an X display is probed;
// any other platform named by "-platform" or QT_QPA_PLATFORM is left to the toolkit. Call it
// before the application object exists: the toolkit aborts when its display is missing.
bool graphicalDisplayReachable(int argc, char** argv);

// Whether a window manager that follows the freedesktop conventions runs on the application's X
// display and maximises windows. Without one nothing maximises or restores a window.
bool windowManagerRunning();

// The border the window manager draws around a top-level window, in the toolkit's pixels; under X
// as the X server holds it now, nothing before the manager has set it.
std::optional<QMargins> frameExtents(const QWidget& window);

// Whether the window manager holds the window maximised now, under X as the X server says; the
// toolkit learns it later.
bool maximisedOnDisplay(const QWidget& window);

// Whether a native event of a window tells that the window manager has set the window's border anew.
bool isFrameExtentsChange(const QByteArray& eventType, const void* message);

}  // namespace velaro::ui
