#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "archive/archive.h"
#include "ui/gdt/gdt_exchange.h"

class QLabel;
class QMdiSubWindow;
class QWidget;

namespace velaro::ui {

class FrmArchiveSearch;
class FrmCourse;
class FrmInOut;
class Session;

// The case archive's menu entries and windows: saving and opening examinations, their revisions, the
// settings, the backup, and the patient's course with operations and follow-ups. The working window is
// filled and read only through its own entry points, so a user who never saves meets the program as it
// was.
class ArchiveSession : public QObject {
  Q_OBJECT

 public:
  explicit ArchiveSession(Session& session);
  ~ArchiveSession() override;

  void saveExamination();
  void openSearch();
  void openSettings();
  void backup();
  // "Neue Daten": what follows is a new examination.
  void forgetOpened();
  // For the report of a follow-up: the examination its operation was recorded for, read now. None
  // when the working window holds no follow-up, and none after a failure, which is told.
  std::optional<CaseRecord> preOperativeRecord();
  // The practice software's requests to show an examination are answered from this archive.
  void serveGdt();

 private:
  // What the working window holds from the archive.
  struct Opened {
    std::optional<archive::ExaminationId> examination;  // empty: a follow-up not yet saved
    int revisionNo = 0;
    Date examDate;
    std::optional<archive::OperationId> follows;
    std::optional<Date> operationDate;
    CaseRecord record;  // as the window held it when saved or opened
  };

  archive::Archive& archive();
  // The first contact with the chosen archive, off the window's thread; false after a failure told.
  bool reachable();
  QWidget* frameWidget() const;
  QMdiSubWindow* showWindow(QPointer<QMdiSubWindow>& slot, QWidget* content);
  void tellFailure(const archive::ArchiveError& error);
  void showOpened();
  std::optional<archive::ExaminationDraft> draftToSave();
  void saved(const archive::SavedRevision& revision, const archive::ExaminationDraft& draft);
  void refreshWindows();

  // Whether the working window holds findings unlike those last saved or opened, or, when it holds no
  // saved examination, any finding.
  bool holdsUnsaved(const FrmInOut& form) const;
  // Asks before unsaved findings give way; `replacement` completes "Sollen sie verworfen und … werden?".
  bool mayReplaceFindings(const QString& replacement);
  // "Untersuchung öffnen": asks first when the working window holds findings not saved.
  void chooseExamination(archive::ExaminationId examination);
  // False after a failure told.
  bool openExamination(archive::ExaminationId examination);
  void compareProposal(const archive::StoredExamination& stored);
  void openRevisions(archive::ExaminationId examination);
  void settingsChosen(const archive::ArchiveLocation& location);

  // The practice software's patient (archive_session_gdt.cpp): the examination of the date, or the latest.
  GdtExchange::ArchiveLookup openForPractice(const gdt::GdtPatient& patient, const std::optional<Date>& examDate);
  archive::Result<std::optional<archive::ExaminationId>> practiceExamination(
      const std::vector<archive::PatientMatch>& patients, const std::optional<Date>& examDate);

  // The patient's course (archive_session_course.cpp).
  void openCourse(archive::PatientId patient);
  void refreshCourse();
  void recordOperation(archive::ExaminationId examination);
  void editOperation(archive::OperationId operation);
  void openOperationRevisions(archive::OperationId operation);
  void openOperationWindow(const archive::OperationDraft& draft, const archive::StoredExamination& examination);
  void saveOperation(const archive::OperationDraft& draft);
  void startFollowUp(archive::OperationId operation);
  archive::Result<archive::StoredExamination> examinationBefore(archive::OperationId operation);
  void openGazeOf(archive::ExaminationId followUp);

  Session& session_;
  std::unique_ptr<archive::Archive> archive_;
  bool contacted_ = false;
  std::optional<Opened> opened_;
  QPointer<QLabel> entryLabel_;
  QPointer<QMdiSubWindow> search_;
  QPointer<QMdiSubWindow> revisions_;
  QPointer<QMdiSubWindow> settings_;
  QPointer<QMdiSubWindow> course_;
  QPointer<QMdiSubWindow> operation_;
  QPointer<QMdiSubWindow> gaze_;
};

}  // namespace velaro::ui
