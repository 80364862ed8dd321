#pragma once

#include <QString>

class QCoreApplication;

namespace velaro::ui {

// Installs the toolkit's own German texts (buttons, file dialog, window and context menus) from
// `directory`, whatever the machine's language. Returns false when they cannot be loaded.
bool installToolkitGerman(QCoreApplication& app, const QString& directory);

// The same from the toolkit's translation folder; a failure is reported on the error output and
// the program goes on with the toolkit's English texts.
void installToolkitGerman(QCoreApplication& app);

}  // namespace velaro::ui
