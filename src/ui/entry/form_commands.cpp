/*
 * Runs the working window's four commands: compute the indication, start new data, print and end
 * the program. Results and warnings belong together: clearResult() empties the output boxes and
 * closes the warning windows before a new result or a new patient appears. The model does the
 * computing and checking, the host owns the warning windows, and this code passes data between
 * them and the controls.
 */
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/common/twips.h"
#include "ui/entry/frm_in_out.h"
#include "ui/entry/printout.h"

namespace velaro::ui {

namespace {

QColor colourOf(TextColour colour, const QColor& windowText) {
  switch (colour) {
    case TextColour::Red:
      return QColor(255, 0, 0);
    case TextColour::Blue:
      return QColor(0, 0, 255);
    case TextColour::WindowText:
      break;
  }
  return windowText;
}

void setTextColour(QPlainTextEdit& output, const QColor& colour) {
  QPalette palette = output.palette();
  palette.setColor(QPalette::Text, colour);
  output.setPalette(palette);
}

// The engine separates lines by CR LF; the boxes break lines at LF.
QString displayText(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void FrmInOut::connectCommands() {
  for (QPushButton* button : controls_.commands) button->installEventFilter(this);
  auto on = [this](Command command, auto handler) {
    // The enum value is the index, so the buttons must be stored in the order of Command.
    connect(controls_.commands[static_cast<size_t>(command)], &QPushButton::clicked, this, handler);
  };
  on(Command::Indication, &FrmInOut::indication);
  on(Command::NewData, &FrmInOut::newData);
  on(Command::Print, &FrmInOut::printout);
  on(Command::Close, [this] { host_.endProgram(); });
}

void FrmInOut::loadSequence() {
  // Only a window inside an MDI frame is moved; 1100 twips become (2200 + 15) / 30 = 73 pixels.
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
    // showResult() may have left red or blue behind, so the palette's own colour is put back.
    setTextColour(*output, palette().color(QPalette::WindowText));
  }
  host_.closeWarnings();
}

void FrmInOut::newData() {
  clearResult();
  loadSequence();
  // Focus comes last because setting a box's text drops its selection, and loading refreshes the
  // boxes.
  focusTheName();
}

// Each patient starts with the name; its placeholder is selected so that typing replaces it.
void FrmInOut::focusTheName() {
  EntryBox& name = box(FieldId::name);
  name.setFocus(Qt::OtherFocusReason);
  name.selectAll();
}

// The box the user is in, even while the focus is in another window, must accept its entry
// before the engine runs.
void FrmInOut::indication() {
  // A refusal is still waiting to be shown; running on could replace it with a second one.
  if (refusing_) return;
  const form::IndicationOutcome outcome = model_.indication(state_.hideLimitWarning);
  // Texts are mirrored before the refusal is looked at, so the boxes show the model's state in
  // both cases.
  mirrorTexts();
  if (outcome.refusal) {
    refuse(box(outcome.refusal->box), outcome.refusal->message);
    // Leaving here keeps an earlier result and its warnings on screen.
    return;
  }
  // This must precede the warnings below, since it closes any that are open.
  clearResult();
  // The output is read unchecked: an outcome without a refusal has to carry one.
  const IndicationOutput& out = *outcome.output;
  if (out.showWarn3) host_.openRectiWarning(QString::fromStdString(out.warn3Text));
  if (out.showLimitWarning) host_.openLimitWarning();
  showResult(out);
}

void FrmInOut::showResult(const IndicationOutput& out) {
  // Only this box takes the result's colour; the other keeps the one clearResult() gave it.
  setTextColour(*controls_.txtIndikation, colourOf(out.indikationColour, palette().color(QPalette::WindowText)));
  controls_.txtHinweis->setPlainText(displayText(out.hinweis));
  controls_.txtIndikation->setPlainText(displayText(out.indikation));
  controls_.txtHinweis->show();
  controls_.txtIndikation->show();
}

void FrmInOut::printout() {
  host_.closeWarnings();
  printScreen(*this, state_.record);
}

}  // namespace velaro::ui
