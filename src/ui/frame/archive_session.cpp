/*
 * Carries examinations between the working window, the case archive and the windows that show the
 * archive. The shared state is opened_: which examination and revision the working window holds,
 * and its findings at that time, so that a save knows its base revision and a replacement knows
 * whether entries would be lost. The archive object is made on first use, and saving or searching
 * goes on only after reachable() has made contact. Choosing other settings drops the archive, the
 * contact and opened_ together, because each belongs to the archive chosen before.
 */
#include "ui/frame/archive_session.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

#include "archive/archive_settings.h"
#include "archive/stored_result.h"
#include "course/course_dates.h"
#include "course/proposal_comparison.h"
#include "course/save_check.h"
#include "form/form_fill.h"
#include "ui/archive/archive_backup.h"
#include "ui/archive/archive_contact.h"
#include "ui/archive/archive_texts.h"
#include "ui/archive/frm_archive_search.h"
#include "ui/archive/frm_archive_settings.h"
#include "ui/archive/frm_revisions.h"
#include "ui/common/message_box.h"
#include "ui/common/save_dialog.h"
#include "ui/course/frm_course.h"
#include "ui/entry/frm_in_out.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/session.h"

namespace velaro::ui {

namespace {

// The child windows' border and title bar with its upper border, as the frame draws them.
constexpr int kChildBorder = 3;
constexpr int kChildTitleBar = 22;

}  // namespace

ArchiveSession::ArchiveSession(Session& session) : QObject(&session), session_(session) {}

ArchiveSession::~ArchiveSession() = default;

archive::Archive& ArchiveSession::archive() {
  // The location is read from the settings only here, so a new choice takes effect once
  // settingsChosen() has dropped the object.
  if (!archive_)
    archive_ = std::make_unique<archive::Archive>(archive::archiveLocationFromSettings(*archive::programSettings()));
  return *archive_;
}

bool ArchiveSession::reachable() {
  // Only a success is remembered: after a failure the next request tries the contact again, and
  // after a change of archive settingsChosen() clears the mark.
  if (contacted_) return true;
  const archive::Outcome contact = contactArchive(frameWidget(), archive().location());
  if (!contact) {
    tellFailure(contact.error());
    return false;
  }
  contacted_ = true;
  return true;
}

QWidget* ArchiveSession::frameWidget() const { return session_.frame(); }

// One window of each kind: opening it again replaces the one shown.
QMdiSubWindow* ArchiveSession::showWindow(QPointer<QMdiSubWindow>& slot, QWidget* content) {
  // The working window is opened first, since the frame is used below without a check for null.
  session_.openInOut();
  FrmMDIVelaro* frame = session_.frame();
  if (slot) slot->close();
  slot = frame->newChild(FrmMDIVelaro::Border::FixedSingle);
  slot->setWindowTitle(content->windowTitle());
  // Within the area, at its upper right, where the working window's grid stays in view beside it.
  const QSize room = frame->area()->viewport()->size();
  // The borders take 6 pixels of the width and 25 of the height, so an area of 1000 by 700 leaves
  // the content 994 by 675. The bound is applied last and so wins over the minimum size hint when
  // the area is small.
  const QSize frameBorder = QSize(2 * kChildBorder, kChildTitleBar + kChildBorder);
  content->resize(content->size().expandedTo(content->minimumSizeHint()).boundedTo(room - frameBorder));
  frame->showChild(slot, content);
  // A window wider than the area starts at its left edge instead of at a negative position.
  slot->move(std::max(0, room.width() - slot->width()), 0);
  return slot;
}

void ArchiveSession::tellFailure(const archive::ArchiveError& error) {
  MessageBox::error(frameWidget(), error.message);
}

// The status bar says what the working window holds from the archive.
void ArchiveSession::showOpened() {
  FrmMDIVelaro* frame = session_.frame();
  // Without a frame there is no status bar to write to; opened_ keeps its value and a later call
  // shows it.
  if (!frame) return;
  // The label is a child of the frame and goes with it. The QPointer is then null, so a new frame
  // gets a label of its own.
  if (!entryLabel_) {
    entryLabel_ = new QLabel(frame);
    entryLabel_->setObjectName(QStringLiteral("lblArchiveEntry"));
    frame->statusBar()->addPermanentWidget(entryLabel_);
  }
  QString text;
  if (opened_) {
    // A follow-up must have its operationDate by the time this runs, as the date is read without a
    // check.
    text = opened_->follows ? QString::fromStdString(course::followUpLabel(*opened_->operationDate))
                            : QStringLiteral("Untersuchung vom ") + dateString(opened_->examDate);
    text += opened_->examination ? QStringLiteral(", Revision %1").arg(opened_->revisionNo)
                                 : QStringLiteral(" (noch nicht gespeichert)");
  }
  entryLabel_->setText(text);
}

void ArchiveSession::forgetOpened() {
  opened_.reset();
  showOpened();
}

// What the working window shows, with a result of exactly these findings: "Indikation" runs first when
// the result on screen is of other findings or there is none, as the surgeon saves what the window
// proposes for what it shows.
std::optional<archive::ExaminationDraft> ArchiveSession::draftToSave() {
  session_.openInOut();
  FrmInOut* form = session_.workingWindow();
  const std::vector<std::string> missing = course::missingForSave(form->model());
  // The date of examination is read without a check below and in saved(), which relies on
  // incomplete entries being turned away here.
  if (!missing.empty()) {
    MessageBox::information(frameWidget(), QString::fromStdString(course::saveRefusalText(missing)));
    return std::nullopt;
  }
  const CaseRecord& record = session_.state().record;
  if (opened_ && opened_->follows) {
    // A follow-up's date is checked against its operation before "Indikation" may run, so a
    // refused date costs no run.
    if (auto refusal = course::followUpDateRefusal(*opened_->operationDate, *record.doexam)) {
      MessageBox::information(frameWidget(), QString::fromStdString(*refusal));
      return std::nullopt;
    }
  }
  const std::optional<ShownResult>& shown = session_.shownResult();
  if (!shown || !form::sameFindings(shown->record, record)) {
    if (!form->runIndication()) return std::nullopt;
  }
  // The result is fetched again because the run above may just have put it there.
  const ShownResult& result = *session_.shownResult();
  archive::ExaminationDraft draft;
  // The draft takes the record the engine read rather than the window's, so that the stored
  // findings and the stored result belong together.
  draft.record = result.record;
  draft.practiceNumber = session_.gdt().practiceNumberFor(result.record);
  draft.result =
      archive::storedResult(result.output, &result.explanation, result.stability ? &*result.stability : nullptr);
  // With nothing opened these fields stay as they are and the draft is a new examination.
  // Otherwise the base revision tells the archive which state the changes started from.
  if (opened_) {
    draft.follows = opened_->follows;
    draft.examination = opened_->examination;
    draft.baseRevision = opened_->revisionNo;
  }
  return draft;
}

void ArchiveSession::saveExamination() {
  std::optional<archive::ExaminationDraft> draft = draftToSave();
  // The draft is made first, so missing entries are told before any contact with the archive is
  // tried.
  if (!draft || !reachable()) return;
  archive::Result<archive::SavedRevision> result = archive().saveExamination(*draft);
  if (!result) {
    // Neither failure touches opened_ or the working window, which is what the text added for a
    // conflict promises.
    if (result.error().kind == archive::ArchiveError::Kind::Conflict)
      return MessageBox::error(
          frameWidget(), result.error().message + QStringLiteral("\n\nIhre Eingaben wurden nicht gespeichert und "
                                                                 "stehen weiter im Fenster; nichts ist verloren."));
    return tellFailure(result.error());
  }
  saved(*result, *draft);
  // The answer to the practice software is offered only after the revision is stored and opened_
  // is up to date.
  session_.gdt().offerAnswer(frameWidget(), draft->record);
}

void ArchiveSession::saved(const archive::SavedRevision& revision, const archive::ExaminationDraft& draft) {
  // Starting from the entry already open keeps follows and operationDate, which the saved revision
  // does not bring along. A first save starts from an empty entry.
  Opened now = opened_.value_or(Opened{});
  now.examination = revision.examination;
  now.revisionNo = revision.revisionNo;
  now.examDate = *draft.record.doexam;
  // The window's own record is kept, not the draft's, because holdsUnsaved() compares it with the
  // window's record later.
  now.record = session_.state().record;
  opened_ = now;
  showOpened();
  refreshWindows();
}

// A save can change what the search and the course show, so both are brought up to date.
void ArchiveSession::refreshWindows() {
  if (search_)
    if (auto* search = qobject_cast<FrmArchiveSearch*>(search_->widget())) search->refresh();
  refreshCourse();
}

void ArchiveSession::openSearch() {
  // The search window is handed the archive object itself, which is why settingsChosen() closes
  // that window before dropping the object.
  if (!reachable()) return;
  auto* search = new FrmArchiveSearch(archive());
  connect(search, &FrmArchiveSearch::examinationChosen, this, &ArchiveSession::chooseExamination);
  connect(search, &FrmArchiveSearch::revisionsRequested, this, &ArchiveSession::openRevisions);
  connect(search, &FrmArchiveSearch::courseRequested, this, &ArchiveSession::openCourse);
  showWindow(search_, search);
}

bool ArchiveSession::holdsUnsaved(const FrmInOut& form) const {
  // Findings are compared, not edits counted: a value changed and then changed back no longer
  // counts as unsaved.
  if (opened_ && opened_->examination) return !form::sameFindings(opened_->record, session_.state().record);
  return form.holdsFindings();
}

bool ArchiveSession::mayReplaceFindings(const QString& replacement) {
  const FrmInOut* form = session_.workingWindow();
  // The question comes up only when there is a working window with unsaved findings; otherwise the
  // replacement may go ahead at once.
  return !form || !holdsUnsaved(*form) ||
         MessageBox::question(frameWidget(), QStringLiteral("Im Arbeitsfenster stehen Befunde, die noch nicht "
                                                            "gespeichert sind.\n\nSollen sie verworfen und %1 "
                                                            "werden?")
                                                 .arg(replacement));
}

void ArchiveSession::chooseExamination(archive::ExaminationId examination) {
  if (mayReplaceFindings(QStringLiteral("die Untersuchung geöffnet"))) openExamination(examination);
}

bool ArchiveSession::openExamination(archive::ExaminationId examination) {
  // Loading comes before the working window is touched, so a failed load leaves its findings in
  // place.
  archive::Result<archive::StoredExamination> stored = archive().loadLatest(examination);
  if (!stored) {
    tellFailure(stored.error());
    return false;
  }
  session_.openInOut();
  FrmInOut* form = session_.workingWindow();
  form->openRecord(stored->record, true);
  const archive::Patient& patient = stored->patient;
  // The exchange is told of the patient only when the archive holds a practice number for them.
  if (patient.practiceNumber)
    session_.gdt().patientOpened({*patient.practiceNumber, patient.surname, patient.firstName, patient.birthDate});
  // The record is taken from the session after openRecord() has run, so that it is the one the
  // window holds and an untouched examination does not count as unsaved.
  opened_ = Opened{stored->examination, stored->revisionNo, *stored->record.doexam,
                   stored->follows,     std::nullopt,       session_.state().record};
  if (stored->follows) {
    archive::Result<archive::StoredOperation> operation = archive().loadOperation(*stored->follows);
    if (!operation) {
      tellFailure(operation.error());
      return false;
    }
    opened_->operationDate = operation->date;
  }
  showOpened();
  compareProposal(*stored);
  return true;
}

void ArchiveSession::compareProposal(const archive::StoredExamination& stored) {
  const FrmInOut* form = session_.workingWindow();
  // The comparison needs a result in the working window; without one it is left out and no message
  // appears.
  if (!form || !form->lastResult()) return;
  if (auto difference =
          course::proposalDifferenceText(stored.result.proposal, form->lastResult()->operations, stored.programVersion))
    MessageBox::information(frameWidget(), QString::fromStdString(*difference));
}

void ArchiveSession::openRevisions(archive::ExaminationId examination) {
  archive::Result<archive::StoredExamination> stored = archive().loadLatest(examination);
  if (!stored) return tellFailure(stored.error());
  // The heading comes from the latest revision and the list from this second request; the window
  // opens only when both have succeeded.
  archive::Result<std::vector<archive::RevisionSummary>> revisions = archive().revisions(examination);
  if (!revisions) return tellFailure(revisions.error());
  const QString heading =
      patientText(stored->patient) + QStringLiteral(" – Untersuchung vom ") + dateString(*stored->record.doexam);
  showWindow(revisions_, new FrmRevisions(heading, *revisions));
}

void ArchiveSession::openSettings() {
  // Contact with the archive is not required here, so that the settings can still be changed while
  // the chosen archive cannot be reached.
  auto* settings = new FrmArchiveSettings(archive::archiveLocationFromSettings(*archive::programSettings()),
                                          archive::defaultArchiveFile());
  connect(settings, &FrmArchiveSettings::accepted, this, &ArchiveSession::settingsChosen);
  // The slot is read when the signal arrives, by which time showWindow() below has set it.
  connect(settings, &FrmArchiveSettings::cancelled, this, [this] { settings_->close(); });
  showWindow(settings_, settings);
}

void ArchiveSession::settingsChosen(const archive::ArchiveLocation& location) {
  // An incomplete choice stores nothing and leaves the settings window open for correction.
  if (location.kind == archive::ArchiveLocation::Kind::LocalFile
          ? location.file.isEmpty()
          : location.server.host.isEmpty() || location.server.database.isEmpty())
    return MessageBox::information(frameWidget(), QStringLiteral("Bitte die Archivdatei angeben oder für den Server "
                                                                 "Host und Datenbank eintragen."));
  std::unique_ptr<QSettings> settings = archive::programSettings();
  archive::storeArchiveLocation(*settings, location);
  // QSettings may put off writing; sync() forces it now, so that status() can report a failure
  // while the former archive is still in use.
  settings->sync();
  if (settings->status() != QSettings::NoError)
    return MessageBox::error(
        frameWidget(),
        QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: %1").arg(settings->fileName()));
  // The windows that read the archive chosen before go with it.
  for (QMdiSubWindow* window : {search_.data(), revisions_.data(), course_.data(), operation_.data()})
    if (window) window->close();
  // This must come after the windows are closed, as they use the object. The next call of
  // archive() makes one for the new location.
  archive_.reset();
  contacted_ = false;
  // An examination of the former archive must not become the base of a save into the new one. The
  // findings stay in the working window and count as a new examination.
  forgetOpened();
  settings_->close();
}

void ArchiveSession::backup() {
  // The backup works from the stored location and does not use archive() or reachable().
  const archive::ArchiveLocation location = archive::archiveLocationFromSettings(*archive::programSettings());
  const QString target = SaveDialog::askFile(
      frameWidget(), QStringLiteral("Archiv sichern"),
      proposedFileName({QStringLiteral("Archivsicherung"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))},
                       QStringLiteral(".sqlite")),
      QStringLiteral("Archivdateien (*.sqlite)"), QStringLiteral(".sqlite"));
  if (target.isEmpty()) return;
  // The callback holds its own copy of the target, so its message does not depend on this method
  // still running.
  runBackup(frameWidget(), location, target, [this, target](const archive::Outcome& outcome) {
    if (!outcome) return tellFailure(outcome.error());
    MessageBox::information(frameWidget(), QStringLiteral("Das Archiv wurde gesichert in %1.").arg(target));
  });
}

}  // namespace velaro::ui
