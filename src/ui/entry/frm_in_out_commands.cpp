/*
 * Runs the window's commands and the path from entered findings to a shown result. indication asks
 * the model, passes a refusal to refuse, and otherwise clears the old result, opens the warnings,
 * fills the output boxes and emits the result. newData and openRecord both call clearResult before
 * loadSequence, which hides the output boxes but does not empty them.
 */
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>

#include "form/form_fill.h"
#include "ui/common/text_display.h"
#include "ui/common/twips.h"
#include "ui/entry/frm_in_out.h"
#include "ui/entry/output_text.h"
#include "ui/entry/printout.h"
#include "ui/entry/qt_text.h"

namespace velaro::ui {

void FrmInOut::connectCommands() {
  // The filter turns an access key into a focus move followed by a click, so the box being left is
  // checked before the command runs.
  for (QPushButton* button : controls_.commands) button->installEventFilter(this);
  auto on = [this](Command command, auto handler) {
    connect(controls_.commands[static_cast<size_t>(command)], &QPushButton::clicked, this, handler);
  };
  on(Command::Indication, &FrmInOut::indication);
  on(Command::NewData, &FrmInOut::newData);
  on(Command::Print, &FrmInOut::printout);
  on(Command::Close, [this] { host_.endProgram(); });
}

void FrmInOut::loadSequence() {
  // Without an MDI frame as parent the cast gives null and the window is not moved.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->move(twipsPoint(1100, 0));
  model_.load();
  mirror();
  controls_.txtIndikation->hide();
  controls_.txtHinweis->hide();
}

void FrmInOut::clearResult() {
  for (QPlainTextEdit* output : {controls_.txtIndikation, controls_.txtHinweis}) {
    output->hide();
    output->clear();
    setTextColour(output, palette().color(QPalette::WindowText));
  }
  host_.closeWarnings();
  emit resultCleared();
}

void FrmInOut::newData() {
  clearResult();
  // Loading comes before the focus move, so the leave check which that move can trigger sees the
  // reloaded model, not the old patient's entry.
  loadSequence();
  focusTheName();
  emit newDataStarted();
}

void FrmInOut::openRecord(const CaseRecord& record, bool indicate) {
  clearResult();
  loadSequence();
  form::fillForm(model_, record);
  mirror();
  if (indicate) indication();
}

// Each patient starts with the name; its placeholder is selected so that typing replaces it.
void FrmInOut::focusTheName() {
  EntryBox& name = box(FieldId::name);
  name.setFocus(Qt::OtherFocusReason);
  name.selectAll();
}

// The box the user is in, even while the focus is in another window, must accept its entry
// before the engine runs.
bool FrmInOut::indication() {
  if (refusing_) return false;
  const form::IndicationOutcome outcome = model_.indication(state_.hideLimitWarning);
  mirrorTexts();
  if (outcome.refusal) {
    refuse(box(outcome.refusal->box), outcome.refusal->message);
    return false;
  }
  // Reached only once the entry is accepted, so a refusal leaves the previous result on screen. It
  // must come before the warnings below are opened, because it closes them.
  clearResult();
  const IndicationResult& out = *outcome.output;
  if (out.showWarn3) host_.openRectiWarning(QString::fromStdString(out.warn3Text));
  if (out.showLimitWarning) host_.openLimitWarning();
  showResult(out);
  emit resultShown(shownResult(out));
  return true;
}

void FrmInOut::showResult(const IndicationResult& out) {
  setTextColour(controls_.txtIndikation, outputColour(out.indikationColour, palette().color(QPalette::WindowText)));
  controls_.txtHinweis->setPlainText(outputText(out.hinweis));
  controls_.txtIndikation->setPlainText(outputText(out.indikation));
  controls_.txtHinweis->show();
  controls_.txtIndikation->show();
}

ShownResult FrmInOut::shownResult(const IndicationResult& out) const {
  // Initialised by position, so the values must follow the member order of ShownResult; putPatient
  // then sets the patient's values and texts.
  ShownResult shown{state_.record,
                    out,
                    out.store.doseLimitExceeded,
                    {},
                    {},
                    {},
                    {},
                    model_.lastExplanation().value_or(Explanation{}),
                    model_.lastStability()};
  putPatient(shown);
  return shown;
}

// Changes only the patient's fields and texts, so findings and output already in `result` stay as
// they were.
void FrmInOut::putPatient(ShownResult& result) const {
  result.record.name = state_.record.name;
  result.record.firstname = state_.record.firstname;
  result.record.dobirth = state_.record.dobirth;
  result.record.doexam = state_.record.doexam;
  auto text = [this](FieldId id) { return qText(model_.text(id)); };
  result.name = text(FieldId::name);
  result.firstname = text(FieldId::firstname);
  result.dateOfBirth = text(FieldId::dobirth);
  result.dateOfExamination = text(FieldId::doexam);
}

void FrmInOut::printout() {
  host_.closeWarnings();
  printScreen(*this, state_.record);
}

}  // namespace velaro::ui
