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
  // What became of a request to show an archived examination; a failure the opener has told already.
  enum class ArchiveLookup { Opened, NotFound, Failed };
  // Opens the patient's archived examination of the date, or the latest.
  using ArchiveOpener =
      std::function<ArchiveLookup(const gdt::GdtPatient& patient, const std::optional<Date>& examDate)>;
  // The working window, opened if need be; null while the disclaimer has not been acknowledged.
  using WindowOpener = std::function<FrmInOut*()>;
  // Whether the working window holds findings that are not saved.
  using UnsavedCheck = std::function<bool(const FrmInOut& form)>;

  GdtExchange(const std::optional<ShownResult>& shown, WindowOpener openWindow, QObject* parent = nullptr);

  // The archive's seam; without it a 6311 is answered with a message that nothing is archived.
  void setArchiveOpener(ArchiveOpener opener) { openArchived_ = std::move(opener); }
  // The archive's seam for what is saved; without it any finding entered is not saved.
  void setUnsavedCheck(UnsavedCheck check) { unsaved_ = std::move(check); }
  // The patient the practice software handed over last, or of the archived examination opened since.
  const std::optional<gdt::GdtPatient>& patient() const { return patient_; }
  // The practice number an examination of this record is saved with: the held patient's, only while
  // the record's name, first name and birth date are that patient's, so that it never goes with another.
  std::optional<std::string> practiceNumberFor(const CaseRecord& record) const;
  // An archived examination with a practice number is in the working window: its patient is held now.
  void patientOpened(const gdt::GdtPatient& patient);
  // After a save of this record: offers to send the result when its patient came by a request.
  void offerAnswer(QWidget* parent, const CaseRecord& saved);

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
  bool mayReplaceFindings(FrmInOut& form) const;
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
  UnsavedCheck unsaved_;
  GdtSettings settings_;
  QFileSystemWatcher watcher_;
  QTimer settle_;    // the practice software may still be writing when the folder changes
  QString pending_;  // a request waiting for the working window
  std::optional<gdt::GdtPatient> patient_;
  bool requested_ = false;  // patient_ came by a request, not only from the archive
  // A request left where it was (declined or not applicable), not to be offered again until it changes.
  QString unappliedPath_;
  QDateTime unappliedStamp_;
  bool busy_ = false;  // a request is being handled: a message may be open
};

}  // namespace velaro::ui
