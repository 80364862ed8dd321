/*
 * Runs an archive backup on a worker thread behind a progress window and returns at once. The
 * worker leaves its outcome in a shared slot, and the thread's finished signal leads back to the
 * window's thread, which cleans up and calls `done`.
 */
#include "ui/archive/archive_backup.h"

#include <QProgressDialog>
#include <QThread>
#include <memory>
#include <optional>

namespace velaro::ui {

void runBackup(QWidget* parent, const archive::ArchiveLocation& location, const QString& target,
               std::function<void(const archive::Outcome&)> done) {
  auto* progress = new QProgressDialog(QStringLiteral("Das Archiv wird gesichert …"), QString(), 0, 0, parent);
  progress->setObjectName(QStringLiteral("dlgBackupProgress"));
  progress->setWindowTitle(QStringLiteral("Archiv sichern"));
  progress->setWindowModality(Qt::WindowModal);
  progress->setCancelButton(nullptr);
  progress->setMinimumDuration(0);
  progress->show();
  // Shared ownership, because this function returns while the worker still needs the slot.
  auto outcome = std::make_shared<std::optional<archive::Outcome>>();
  QThread* worker = QThread::create([location, target, outcome] {
    archive::Archive archive(location);
    *outcome = archive.backup(target);
  });
  // With `progress` as context the handler runs on that window's thread, after the worker's
  // function has ended, so reading the slot needs no lock. A slot left empty is reported as a
  // failure.
  QObject::connect(worker, &QThread::finished, progress, [progress, worker, outcome, done = std::move(done)] {
    worker->deleteLater();
    progress->close();
    progress->deleteLater();
    done(outcome->value_or(archive::ArchiveError{archive::ArchiveError::Kind::Failure,
                                                 QStringLiteral("Die Sicherung wurde abgebrochen.")}));
  });
  worker->start();
}

}  // namespace velaro::ui
