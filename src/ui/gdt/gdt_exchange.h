#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

#include "gdt/request.h"
#include "ui/entry/shown_result.h"
#include "ui/gdt/gdt_settings.h"

class QWidget;

namespace velaro::ui {

class FrmInOut;

// The exchange with the practice software: takes its requests from the exchange folder or the
// command line into the working window and writes the shown result back as its answer.
class GdtExchange : public QObject {
  Q_OBJECT

 public:
  // Opens the patient's archived examination of the date, or the latest; false when there is none.
  using ArchiveOpener = std::function<bool(const gdt::GdtPatient& patient, const std::optional<Date>& examDate)>;
  // The working window, opened if need be; null while the disclaimer has not been acknowledged.
  using WindowOpener = std::function<FrmInOut*()>;

  GdtExchange(const std::optional<ShownResult>& shown, WindowOpener openWindow, QObject* parent = nullptr);

  // The archive's seam; without it a 6311 is answered with a message that nothing is archived.
  void setArchiveOpener(ArchiveOpener opener) { openArchived_ = std::move(opener); }
  // The patient the practice software handed over last, while it is in the working window.
  const std::optional<gdt::GdtPatient>& patient() const { return patient_; }

  // A request file named on the command line (--gdt).
  void takeRequestFile(const QString& path);
  // A request that waited for the working window is applied now.
  void workingWindowOpened();
  void openSettings(QWidget* parent);
  // "Datei › Ergebnis an Praxissoftware".
  void sendAnswer(QWidget* parent);

 private:
  void watchFolder();
  void checkFolder();
  void handle(const QString& path);
  void handleRequest(const QString& path, FrmInOut& form, const gdt::Request& request);
  void takePatient(const QString& path, FrmInOut& form, const gdt::Request& request);
  void showArchived(const QString& path, FrmInOut& form, const gdt::Request& request);
  void refuse(const QString& path, const QString& reason);
  void leaveUnapplied(const QString& path);
  void removeApplied(const QString& path, QWidget* parent);
  QString answerRefusal() const;
  QString requestPath() const;

  const std::optional<ShownResult>& shown_;
  WindowOpener openWindow_;
  ArchiveOpener openArchived_;
  GdtSettings settings_;
  QFileSystemWatcher watcher_;
  QTimer settle_;    // the practice software may still be writing when the folder changes
  QString pending_;  // a request waiting for the working window
  std::optional<gdt::GdtPatient> patient_;
  // A request left where it was (declined or not applicable), not to be offered again until it changes.
  QString unappliedPath_;
  QDateTime unappliedStamp_;
  bool busy_ = false;  // a request is being handled: a message may be open
};

}  // namespace velaro::ui
