#pragma once

#include <QString>
#include <functional>

#include "archive/archive.h"

class QWidget;

namespace velaro::ui {

// "Archiv sichern": the archive's backup on a thread of its own, with an Archive object of its own (each
// holds its own connection), while a progress window shows that it runs. `done` gets the outcome on
// the window's thread.
void runBackup(QWidget* parent, const archive::ArchiveLocation& location, const QString& target,
               std::function<void(const archive::Outcome&)> done);

}  // namespace velaro::ui
