/*
 * Carries out what the course window asks for: listing a patient's history, recording and editing
 * operations, starting follow-ups and comparing gaze before and after surgery. Requests arrive as
 * signals that carry ids. A handler loads what it needs from the archive, reports a failure and
 * stops there, or else hands a new window to showWindow together with the member that stands for
 * its place. A saved operation leads back to refreshCourse, which lists the history again. A
 * follow-up leaves its operation in opened_, through which preOperativeRecord later reaches the
 * earlier findings.
 */
#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "course/course_dates.h"
#include "course/operation_rows.h"
#include "gaze/gaze_diagram.h"
#include "gaze/gaze_findings.h"
#include "ui/archive/archive_texts.h"
#include "ui/archive/frm_revisions.h"
#include "ui/common/message_box.h"
#include "ui/course/frm_course.h"
#include "ui/course/frm_operation.h"
#include "ui/course/operation_revisions.h"
#include "ui/course/performed_rows.h"
#include "ui/entry/frm_in_out.h"
#include "ui/frame/archive_session.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/session.h"
#include "ui/gaze/frm_gaze.h"

namespace velaro::ui {

namespace {

// The local date of the system clock. It prefills the date of a new operation and dates a
// follow-up examination.
Date today() {
  const QDate date = QDate::currentDate();
  return {date.year(), date.month(), date.day()};
}

}  // namespace

// The heading takes the patient's data from the first history entry. If the history is empty or
// that entry has no examination, the heading stays blank and the window opens all the same.
void ArchiveSession::openCourse(archive::PatientId patient) {
  archive::Result<std::vector<archive::HistoryEntry>> history = archive().history(patient);
  if (!history) return tellFailure(history.error());
  QString heading;
  if (!history->empty() && history->front().examination) {
    archive::Result<archive::StoredExamination> first = archive().loadLatest(history->front().examination->examination);
    // A failure is not reported here, because only the heading depends on this load.
    if (first) heading = patientText(first->patient);
  }
  auto* course = new FrmCourse(heading, patient);
  course->showHistory(*history);
  connect(course, &FrmCourse::openRequested, this, &ArchiveSession::chooseExamination);
  connect(course, &FrmCourse::revisionsRequested, this, &ArchiveSession::openRevisions);
  connect(course, &FrmCourse::operationRequested, this, &ArchiveSession::recordOperation);
  connect(course, &FrmCourse::operationEditRequested, this, &ArchiveSession::editOperation);
  connect(course, &FrmCourse::operationRevisionsRequested, this, &ArchiveSession::openOperationRevisions);
  connect(course, &FrmCourse::followUpRequested, this, &ArchiveSession::startFollowUp);
  connect(course, &FrmCourse::gazeRequested, this, &ArchiveSession::openGazeOf);
  showWindow(course_, course);
}

void ArchiveSession::refreshCourse() {
  // Null when no course window is open. An operation can still be saved then, and there is simply
  // no list to renew.
  auto* course = course_ ? qobject_cast<FrmCourse*>(course_->widget()) : nullptr;
  if (!course) return;
  archive::Result<std::vector<archive::HistoryEntry>> history = archive().history(course->patient());
  if (!history) return tellFailure(history.error());
  course->showHistory(*history);
}

// A new operation starts from the stored proposal, so the surgeon edits only what differed.
void ArchiveSession::recordOperation(archive::ExaminationId examination) {
  archive::Result<archive::StoredExamination> stored = archive().loadLatest(examination);
  if (!stored) return tellFailure(stored.error());
  // Operation id and revision number keep their defaults, unlike in editOperation, since nothing
  // is stored yet.
  archive::OperationDraft draft;
  draft.examination = examination;
  draft.date = today();
  for (const ProposedOperation& row : course::prefilledRows(stored->result.proposal)) draft.performed.push_back(row);
  openOperationWindow(draft, *stored);
}

void ArchiveSession::editOperation(archive::OperationId operation) {
  archive::Result<archive::StoredOperation> op = archive().loadOperation(operation);
  if (!op) return tellFailure(op.error());
  archive::Result<archive::StoredExamination> stored = archive().loadLatest(op->examination);
  if (!stored) return tellFailure(stored.error());
  // Filled by position, so the order has to follow the struct. The id and revision number tie the
  // draft to the stored operation it was made from.
  archive::OperationDraft draft{*op, op->examination, op->operation, op->revisionNo};
  openOperationWindow(draft, *stored);
}

void ArchiveSession::openOperationRevisions(archive::OperationId operation) {
  archive::Result<archive::StoredOperation> op = archive().loadOperation(operation);
  if (!op) return tellFailure(op.error());
  archive::Result<archive::StoredExamination> stored = archive().loadLatest(op->examination);
  if (!stored) return tellFailure(stored.error());
  // The last of three loads, all done before a window is built, so a failure leaves an open
  // revisions window as it was.
  archive::Result<std::vector<archive::StoredOperation>> revisions = archive().operationRevisions(operation);
  if (!revisions) return tellFailure(revisions.error());
  const QString heading = patientText(stored->patient) + QStringLiteral(" – Operation vom ") + dateString(op->date);
  showWindow(revisions_, operationRevisionsWindow(heading, *revisions));
}

// The common end of recordOperation and editOperation. The examination has to carry its date,
// which goes into the heading and to the window.
void ArchiveSession::openOperationWindow(const archive::OperationDraft& draft,
                                         const archive::StoredExamination& examination) {
  const QString heading = patientText(examination.patient) + QStringLiteral(" – Untersuchung vom ") +
                          dateString(*examination.record.doexam);
  auto* window = new FrmOperation(draft, *examination.record.doexam, heading);
  connect(window, &FrmOperation::saveRequested, this, &ArchiveSession::saveOperation);
  // The lambda reads operation_ when the signal fires, not when it is connected, so connecting
  // before showWindow works.
  connect(window, &FrmOperation::cancelled, this, [this] { operation_->close(); });
  showWindow(operation_, window);
}

void ArchiveSession::saveOperation(const archive::OperationDraft& draft) {
  archive::Result<archive::SavedOperation> saved = archive().saveOperation(draft);
  // On failure the window stays open and keeps the entries for another try.
  if (!saved) return tellFailure(saved.error());
  operation_->close();
  refreshCourse();
}

// The working window keeps the patient, today is the examination date, and the findings are entered
// as usual; the save links the follow-up to its operation.
void ArchiveSession::startFollowUp(archive::OperationId operation) {
  archive::Result<archive::StoredOperation> op = archive().loadOperation(operation);
  if (!op) return tellFailure(op.error());
  archive::Result<archive::StoredExamination> before = archive().loadLatest(op->examination);
  if (!before) return tellFailure(before.error());
  // Asked after both loads, so that nobody gives up findings for a follow-up that cannot be
  // prepared, and before any change, so that a refusal leaves the working window alone.
  if (!mayReplaceFindings(QStringLiteral("die Nachuntersuchung begonnen"))) return;
  // Only the name and the date of birth are carried over; the earlier findings stay behind.
  CaseRecord record;
  record.name = before->record.name;
  record.firstname = before->record.firstname;
  record.dobirth = before->record.dobirth;
  record.doexam = today();
  session_.openInOut();
  session_.workingWindow()->openRecord(record, false);
  // The operation given here is what preOperativeRecord reads as follows.
  opened_ = Opened{std::nullopt, 0, *record.doexam, operation, op->date, {}};
  showOpened();
}

// The pre-operative examination is the one the operation was recorded for.
archive::Result<archive::StoredExamination> ArchiveSession::examinationBefore(archive::OperationId operation) {
  // Errors are returned unreported, as both callers tell them to the user.
  archive::Result<archive::StoredOperation> op = archive().loadOperation(operation);
  if (!op) return op.error();
  return archive().loadLatest(op->examination);
}

// Empty both when the open examination follows no operation and when loading fails; only the
// failure is told to the user.
std::optional<CaseRecord> ArchiveSession::preOperativeRecord() {
  if (!opened_ || !opened_->follows) return std::nullopt;
  archive::Result<archive::StoredExamination> before = examinationBefore(*opened_->follows);
  if (!before) {
    tellFailure(before.error());
    return std::nullopt;
  }
  return before->record;
}

void ArchiveSession::openGazeOf(archive::ExaminationId followUp) {
  archive::Result<archive::StoredExamination> after = archive().loadLatest(followUp);
  if (!after) return tellFailure(after.error());
  // The way back runs from the follow-up's link to the operation and on to its examination, so the
  // examination passed in has to be a follow-up.
  archive::Result<archive::StoredExamination> before = examinationBefore(*after->follows);
  if (!before) return tellFailure(before.error());
  auto* window = new FrmGaze(gaze::gazeDiagram(gaze::findingsOf(before->record)),
                             gaze::gazeDiagram(gaze::findingsOf(after->record)));
  // A widget not yet shown still has Qt's default size, so it takes its hint before it is handed
  // over.
  window->resize(window->sizeHint());
  showWindow(gaze_, window);
}

}  // namespace velaro::ui
