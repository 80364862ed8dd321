/*
 * Creates the program's windows on demand, wires their signals together and decides when the run
 * is over. Control passes from the disclaimer to the frame and its working window; each open
 * function first obtains the frame, then reuses a window still open or builds a new one. Results
 * from the working window are held in shown_ and stale_, and changes to them are pushed on to the
 * frame's menu and status line and to the explanation window. Reports are built from the same
 * pair. The closing paths meet in finish(), which announces the end once.
 */
#include "ui/frame/session.h"

#include <QCoreApplication>
#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "archive/archive_settings.h"
#include "engine/stability_text.h"
#include "ui/audit/frm_audit.h"
#include "ui/entry/frm_in_out.h"
#include "ui/frame/archive_session.h"
#include "ui/frame/frame_texts.h"
#include "ui/frame/frm_explanation.h"
#include "ui/frame/frm_mdi_velaro.h"
#include "ui/frame/frm_rules.h"
#include "ui/frame/frm_splash.h"
#include "ui/frame/frm_warn.h"
#include "ui/gaze/frm_gaze.h"
#include "ui/gdt/gdt_exchange.h"
#include "ui/report/report_builder.h"
#include "ui/report/report_output.h"

namespace velaro::ui {

namespace {

template <typename Window>
bool isOpen(const QPointer<Window>& window) {
  // A closed window may still exist while it waits for deletion, so a non-null pointer is not
  // enough; such a window counts as not open and gets replaced instead of reused.
  return window && !window->isHidden();
}

template <typename Window>
void closeIfOpen(const QPointer<Window>& window) {
  if (isOpen(window)) window->close();
}

}  // namespace

// A request from the practice software waits for the working window until the disclaimer is acknowledged.
Session::Session(QObject* parent)
    : QObject(parent),
      archive_(new ArchiveSession(*this)),
      gdt_(new GdtExchange(
          shown_,
          [this]() -> FrmInOut* {
            // Tested before openInOut(), which would otherwise create the frame itself. Once the
            // frame exists, openInOut() leaves inOut_ set, so it can be dereferenced below.
            if (!frame_) return nullptr;
            openInOut();
            return qobject_cast<FrmInOut*>(inOut_->widget());
          },
          this)) {
  // Done in the body because gdt_ was not yet set while ArchiveSession was being constructed; here
  // both exist.
  archive_->serveGdt();
}

// Windows still open or closed but not yet discarded go with the session; they refer to its state.
Session::~Session() {
  delete frame_.data();
  delete splash_.data();
  // Carries out pending deletions now, while state_ and shown_ still exist; members are destroyed
  // after this body.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Session::start() { openSplash(); }

FrmMDIVelaro* Session::frame() const { return frame_.data(); }

FrmSplash* Session::splash() const { return splash_.data(); }

FrmInOut* Session::workingWindow() const {
  return isOpen(inOut_) ? qobject_cast<FrmInOut*>(inOut_->widget()) : nullptr;
}

void Session::openSplash() {
  if (!isOpen(splash_)) {
    splash_ = new FrmSplash;
    connect(splash_, &FrmSplash::acknowledged, this, &Session::acknowledgeSplash);
    connect(splash_, &FrmSplash::closed, this, &Session::splashClosed);
  }
  splash_->show();
  splash_->raise();
  splash_->activateWindow();
}

void Session::acknowledgeSplash() {
  // Closing the disclaimer leads to splashClosed(), and before the first openInOut() there is no
  // frame either. Without this flag endWhenNoWindowIsLeft() would take that moment for the end of
  // the program.
  handingOver_ = true;
  closeSplash();
  handingOver_ = false;
  openInOut();
}

FrmMDIVelaro* Session::ensureFrame() {
  if (!isOpen(frame_)) {
    frame_ = new FrmMDIVelaro;
    connect(frame_, &FrmMDIVelaro::inOutRequested, this, &Session::openInOut);
    connect(frame_, &FrmMDIVelaro::endRequested, this, &Session::endFromMenu);
    connect(frame_, &FrmMDIVelaro::reportPrintRequested, this, &Session::printReport);
    connect(frame_, &FrmMDIVelaro::reportPdfRequested, this, &Session::saveReport);
    connect(frame_, &FrmMDIVelaro::rulesRequested, this, &Session::openRules);
    connect(frame_, &FrmMDIVelaro::programInfoRequested, this, &Session::openSplash);
    connect(frame_, &FrmMDIVelaro::explanationRequested, this, &Session::openExplanation);
    connect(frame_, &FrmMDIVelaro::gazeRequested, this, &Session::openGaze);
    // The lambda reads frame_ when the entry is chosen, so the dialog's parent is the frame of
    // that moment.
    connect(frame_, &FrmMDIVelaro::gdtAnswerRequested, this, [this] { gdt_->sendAnswer(frame_); });
    connect(frame_, &FrmMDIVelaro::gdtSettingsRequested, this, [this] { gdt_->openSettings(frame_); });
    connect(frame_, &FrmMDIVelaro::auditRequested, this, &Session::openAudit);
    connect(frame_, &FrmMDIVelaro::closed, this, &Session::frameClosed);
    connect(frame_, &FrmMDIVelaro::examinationSaveRequested, archive_, &ArchiveSession::saveExamination);
    connect(frame_, &FrmMDIVelaro::examinationOpenRequested, archive_, &ArchiveSession::openSearch);
    connect(frame_, &FrmMDIVelaro::archiveBackupRequested, archive_, &ArchiveSession::backup);
    connect(frame_, &FrmMDIVelaro::archiveSettingsRequested, archive_, &ArchiveSession::openSettings);
    // Opened after the connections, so that no signal sent while it opens is lost.
    frame_->open();
  }
  return frame_;
}

void Session::openInOut() {
  FrmMDIVelaro* frame = ensureFrame();
  if (isOpen(inOut_)) {
    frame->bringToFront(inOut_);
  } else {
    QMdiSubWindow* child = frame->newChild(FrmMDIVelaro::Border::None);
    auto* form = new FrmInOut(state_, *this, child);
    // Connected before the form is shown, so results it reports from then on reach shown_.
    followResults(form);
    child->installEventFilter(this);
    frame->showChild(child, form);
    // Set before gdt_ is told: its callback runs openInOut() again, which must find this child
    // open and not build a second one.
    inOut_ = child;
    gdt_->workingWindowOpened();
  }
  // Clears just the minimised bit, so a maximised frame comes back maximised.
  frame->setWindowState(frame->windowState() & ~Qt::WindowMinimized);
  frame->raise();
  frame->activateWindow();
}

void Session::openExplanation() {
  FrmMDIVelaro* frame = ensureFrame();
  if (isOpen(explanation_)) return frame->bringToFront(explanation_);
  QMdiSubWindow* child = frame->newChild(FrmMDIVelaro::Border::FixedSingle);
  // The surgeon reads it beside the findings: a click into the working window leaves it in front.
  child->setWindowFlags(child->windowFlags() | Qt::WindowStaysOnTopHint);
  frame->showChild(child, new FrmExplanation, FrmExplanation::kTwipsGeometry);
  // With the working window open, this place and fixed size replace those showChild() gave;
  // otherwise the design geometry stays.
  if (isOpen(inOut_)) {
    const QRect place = FrmExplanation::placeBeside(inOut_->geometry(), frame->area()->viewport()->size());
    child->setFixedSize(place.size());
    child->move(place.topLeft());
  }
  // Must precede the refresh, which returns at once while explanation_ names no open window.
  explanation_ = child;
  refreshExplanation();
}

void Session::refreshExplanation() {
  if (!isOpen(explanation_)) return;
  if (auto* window = qobject_cast<FrmExplanation*>(explanation_->widget()))
    window->showExplanation(shown_ ? &shown_->explanation : nullptr, shown_ ? shown_->stability : std::nullopt, stale_);
}

// A snapshot of the findings: opening it again from the menu brings the window up to date.
void Session::openGaze() {
  FrmMDIVelaro* frame = ensureFrame();
  // An open form supplies its current entries along with the record; without one the diagram rests
  // on state_.record alone.
  const FrmInOut* form = isOpen(inOut_) ? qobject_cast<FrmInOut*>(inOut_->widget()) : nullptr;
  gaze::GazeDiagram diagram =
      gaze::gazeDiagram(form ? gaze::findingsOf(form->model(), state_.record) : gaze::findingsOf(state_.record));
  if (isOpen(gaze_)) {
    if (auto* window = qobject_cast<FrmGaze*>(gaze_->widget())) window->showDiagrams(std::move(diagram), std::nullopt);
    return frame->bringToFront(gaze_);
  }
  gaze_ = frame->newChild(FrmMDIVelaro::Border::FixedSingle);
  auto* window = new FrmGaze(std::move(diagram));
  gaze_->setWidget(window);
  // At the area's right, beside the working window's grid, and no larger than the area.
  const QSize room = frame->area()->viewport()->size();
  // The hint covers the content only, so the child's frame margins are added before the size is
  // cut to the area.
  gaze_->resize(window->sizeHint().grownBy(gaze_->contentsMargins()).boundedTo(room));
  // Aligns the right edges: in an area 1600 wide, a child 700 wide starts at x = 900.
  gaze_->move(room.width() - gaze_->width(), 0);
  gaze_->show();
  frame->bringToFront(gaze_);
}

void Session::openAudit() {
  FrmMDIVelaro* frame = ensureFrame();
  // An audit window already open is just brought forward; its audit is not run again and the
  // archive location is not read anew.
  if (isOpen(audit_)) return frame->bringToFront(audit_);
  audit_ = frame->newChild(FrmMDIVelaro::Border::FixedSingle);
  auto* window = new FrmAudit(archive::archiveLocationFromSettings(*archive::programSettings()));
  audit_->setWidget(window);
  const QSize room = frame->area()->viewport()->size();
  // The order matters: the minimum is applied first and the area has the last word. A hint of 900
  // x 700 grows to 1240 x 860, then shrinks to 1100 x 800 in an area of that size.
  audit_->resize(window->sizeHint().grownBy(audit_->contentsMargins()).expandedTo(QSize(1240, 860)).boundedTo(room));
  audit_->move(0, 0);
  audit_->show();
  frame->bringToFront(audit_);
  window->runAudit();
}

void Session::followResults(FrmInOut* form) {
  connect(form, &FrmInOut::resultShown, this, [this](const ShownResult& result) { setShownResult(result); });
  connect(form, &FrmInOut::resultCleared, this, [this] { setShownResult(std::nullopt); });
  // Staleness leaves shown_ in place; it withdraws the report and changes the status line until
  // the form reports otherwise.
  connect(form, &FrmInOut::resultStaleChanged, this, [this](bool stale) {
    stale_ = stale;
    showResultState();
  });
  connect(form, &FrmInOut::newDataStarted, archive_, &ArchiveSession::forgetOpened);
}

// A closed working window shows no result any more.
bool Session::eventFilter(QObject* watched, QEvent* event) {
  // The event first: a child being destroyed sends other events, and its pointer must not be read then.
  if (event->type() == QEvent::Close && watched == inOut_) setShownResult(std::nullopt);
  // The close is merely observed; the event goes on to the child as usual.
  return QObject::eventFilter(watched, event);
}

void Session::setShownResult(std::optional<ShownResult> result) {
  shown_ = std::move(result);
  // Without a result nothing can be stale. A new result leaves the flag alone, since the form
  // reports its changes separately.
  if (!shown_) stale_ = false;
  showResultState();
}

void Session::showResultState() {
  // Results can be cleared while the frame is already gone, so it is tested here.
  if (frame_) {
    frame_->setReportAvailable(reportAvailable());
    frame_->setStabilityText(statusText());
  }
  refreshExplanation();
}

QString Session::statusText() const {
  // Staleness outranks stability: a stale result shows the stale text even if it has a stability
  // value, and a current one without such a value gives an empty line.
  if (!shown_) return {};
  if (stale_) return staleProposalText();
  return shown_->stability ? QString::fromStdString(stabilityStatusText(*shown_->stability)) : QString();
}

bool Session::reportAvailable() const { return shown_ && !stale_; }

// The result as it was computed, with the patient as the boxes name them now.
ReportContent Session::reportContent() const {
  // Requires a result; both callers test reportAvailable() first. Working on a copy keeps the
  // patient data filled in below out of shown_.
  ShownResult current = *shown_;
  if (auto* form = qobject_cast<FrmInOut*>(inOut_ ? inOut_->widget() : nullptr)) form->putPatient(current);
  ReportContent content = buildReportContent(current, {limitWarningText(), reportDisclaimer()}, QDate::currentDate());
  if (std::optional<CaseRecord> before = archive_->preOperativeRecord()) addPreOperative(content, *before);
  return content;
}

void Session::printReport() {
  if (reportAvailable()) velaro::ui::printReport(frame_, reportContent());
}

void Session::saveReport() {
  if (reportAvailable()) velaro::ui::saveReport(frame_, reportContent());
}

void Session::openRules() {
  FrmMDIVelaro* frame = ensureFrame();
  if (isOpen(rules_)) return frame->bringToFront(rules_);
  QMdiSubWindow* child = frame->newChild(FrmMDIVelaro::Border::FixedDialog);
  auto* rules = new FrmRules;
  connect(rules, &FrmRules::acknowledged, child, &QWidget::close);
  frame->showChild(child, rules, FrmRules::kTwipsGeometry);
  rules_ = child;
}

// Shared by the three warnings. `slot` remembers the window, `create` builds its content, and
// `hideFlag` names the AppState member the check box sets, or is null for a warning without that
// choice.
WarningWindow* Session::openWarning(QPointer<QMdiSubWindow>& slot, WarningWindow* (*create)(),
                                    bool AppState::*hideFlag) {
  FrmMDIVelaro* frame = ensureFrame();
  if (isOpen(slot)) {
    frame->bringToFront(slot);
    // The cast holds because the slots passed here are filled only below, with a child whose
    // content came from `create`.
    return static_cast<WarningWindow*>(slot->widget());
  }
  QMdiSubWindow* child = frame->newChild(FrmMDIVelaro::Border::FixedSingle);
  WarningWindow* warning = create();
  connect(warning, &WarningWindow::textClicked, this, [this, child] {
    child->close();
    openInOut();
  });
  if (hideFlag) {
    connect(warning, &WarningWindow::checkClicked, this, [this, child, hideFlag] {
      state_.*hideFlag = true;
      child->close();
      openInOut();
    });
  }
  frame->showChild(child, warning, warning->twipsGeometry());
  slot = child;
  return warning;
}

void Session::openLimitWarning() { openWarning(warn_, createFrmWarn, &AppState::hideLimitWarning); }

void Session::openLabETWarning() { openWarning(warn2_, createFrmWarn2, &AppState::hideLabETWarning); }

// The text is set on a reused window too, so a second call replaces the earlier wording.
void Session::openRectiWarning(const QString& text) { openWarning(warn3_, createFrmWarn3, nullptr)->setText(text); }

void Session::closeWarnings() {
  closeIfOpen(warn_);
  closeIfOpen(warn2_);
  closeIfOpen(warn3_);
}

// Leaves the working window, explanation, gaze, audit and frame open. If the disclaimer is closed
// here before a frame exists, the program ends.
void Session::closeAuxiliaryWindows() {
  closeSplash();
  closeIfOpen(rules_);
  closeWarnings();
}

void Session::endProgram() { closeInOrderAndEnd({&warn_, &warn2_, &warn3_, &inOut_, &rules_}); }

// The frame closes frmWarn3 and frmInOut with itself.
void Session::endFromMenu() { closeInOrderAndEnd({&warn_, &warn2_, &rules_}); }

// Takes pointers to the slots, so each window is tested when its turn comes, after the earlier
// ones have closed. Closing the frame may already reach finish() through frameClosed(); the call
// at the end covers the case without an open frame and is otherwise ignored.
void Session::closeInOrderAndEnd(std::initializer_list<QPointer<QMdiSubWindow>*> children) {
  closeSplash();
  for (QPointer<QMdiSubWindow>* child : children) closeIfOpen(*child);
  closeFrame();
  finish();
}

void Session::closeSplash() { closeIfOpen(splash_); }

void Session::closeFrame() { closeIfOpen(frame_); }

void Session::splashClosed() {
  // Cleared first, because the window object may still exist while it reports its closing and
  // would count as left over in the check.
  splash_ = nullptr;
  endWhenNoWindowIsLeft();
}

// Closing the frame ends the program, also while the program information is open over it.
void Session::frameClosed() {
  // Cleared before the disclaimer closes, so nothing on that path uses the closing frame.
  // splashClosed() may then call finish() itself, which makes the call below a no-op.
  frame_ = nullptr;
  closeSplash();
  finish();
}

// The disclaimer closed before the frame ever opened.
void Session::endWhenNoWindowIsLeft() {
  if (!handingOver_ && !splash_ && !frame_) finish();
}

void Session::finish() {
  if (ended_) return;
  // Set before the signal, so a slot that leads back here cannot emit it a second time.
  ended_ = true;
  emit programEnded();
}

}  // namespace velaro::ui
