/*
 * Tries out an archive on a worker thread and waits in a local event loop, so the caller gets a
 * plain return value while the window keeps repainting.
 */
#include "ui/archive/archive_contact.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <optional>

namespace velaro::ui {

namespace {

// A contact that takes less than this shows no progress window.
constexpr int kQuietMilliseconds = 400;

}  // namespace

archive::Outcome contactArchive(QWidget* parent, const archive::ArchiveLocation& location) {
  std::optional<archive::Outcome> outcome;
  // Capturing `outcome` by reference works only because the function waits for the worker before
  // it returns.
  QThread* worker = QThread::create([&outcome, location] {
    archive::Archive archive(location);
    // Asks for one patient at most; the match is dropped, as only success or error counts.
    archive::Result<std::vector<archive::PatientMatch>> found = archive.findPatients({}, 1);
    outcome = found ? archive::Outcome(archive::Done{}) : archive::Outcome(found.error());
  });
  QProgressDialog progress(QStringLiteral("Das Archiv wird geöffnet: %1 …").arg(location.describe()), QString(), 0, 0,
                           parent);
  progress.setObjectName(QStringLiteral("dlgArchiveContact"));
  progress.setWindowTitle(QStringLiteral("Archiv"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setCancelButton(nullptr);
  progress.setMinimumDuration(0);
  progress.reset();  // a progress window shows itself at once otherwise
  // With the dialog as context, the timer does nothing once the function has returned.
  QTimer::singleShot(kQuietMilliseconds, &progress, [&progress] { progress.show(); });
  QEventLoop waiting;
  // Connected before the start, so that even a very quick finish is not missed.
  QObject::connect(worker, &QThread::finished, &waiting, &QEventLoop::quit);
  worker->start();
  waiting.exec();
  // The signal comes shortly before the thread has really ended, and a QThread must not be deleted
  // while running.
  worker->wait();
  delete worker;
  return *outcome;
}

}  // namespace velaro::ui
