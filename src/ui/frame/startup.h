#pragma once

#include <memory>

class QApplication;

namespace velaro::ui {

class Session;

// Prepares the application (German toolkit texts, fonts, icon, ending with the last window) and opens the disclaimer.
// The program runs while the returned session lives and the event loop turns.
std::unique_ptr<Session> startVelaro(QApplication& app);

}  // namespace velaro::ui
