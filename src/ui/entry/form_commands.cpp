#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "ui/common/twips.h"
#include "ui/entry/frm_in_out.h"
#include "ui/entry/printout.h"

namespace velaro::ui {

namespace {

// The order in which the load sequence sets the default texts.
const FieldId kLoadOrder[] = {
    FieldId::name,  FieldId::firstname, FieldId::dobirth, FieldId::doexam, FieldId::hdlio, FieldId::hdli,
    FieldId::hdliu, FieldId::hdo,       FieldId::hdpp,    FieldId::hdu,    FieldId::hdreo, FieldId::hdre,
    FieldId::hdreu, FieldId::hdn,       FieldId::vdlio,   FieldId::vdli,   FieldId::vdliu, FieldId::vdo,
    FieldId::vdpp,  FieldId::vdu,       FieldId::vdreo,   FieldId::vdre,   FieldId::vdreu, FieldId::cdo,
    FieldId::cdpp,  FieldId::cdu,       FieldId::alla,    FieldId::alra,   FieldId::nrc,   FieldId::sqe,
    FieldId::laauf, FieldId::laabw,     FieldId::laabd,   FieldId::laadd,  FieldId::raauf, FieldId::raabw,
    FieldId::raabd, FieldId::raadd,     FieldId::zhorz,   FieldId::zneig,  FieldId::zvert,
};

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
  for (QRadioButton* button : std::as_const(controls_.options)) {
    button->installEventFilter(this);
    const QString name = button->objectName();
    // Every click reaches the model, also the one on "Einzelwerte" that only selects it.
    if (name == QLatin1String("optSingleValue") || name.startsWith(QLatin1String("optFill")))
      connect(button, &QRadioButton::clicked, this, [this, name] { fillModeSelected(name); });
    else
      connect(button, &QRadioButton::clicked, this, [this, name] { groupSelected(name); });
  }
  for (QPushButton* button : {controls_.cmdIndication, controls_.cmdNewData, controls_.cmdPrint, controls_.cmdClose})
    button->installEventFilter(this);
  connect(controls_.cmdIndication, &QPushButton::clicked, this, &FrmInOut::indication);
  connect(controls_.cmdNewData, &QPushButton::clicked, this, &FrmInOut::newData);
  connect(controls_.cmdPrint, &QPushButton::clicked, this, &FrmInOut::printout);
  connect(controls_.cmdClose, &QPushButton::clicked, this, [this] { host_.endProgram(); });
}

void FrmInOut::loadSequence() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->move(twipsPoint(1100, 0));
  initCaseData(state_.record, state_.store);
  model_.reset();
  state_.record.diagGroup = model_.group();
  mirrorOptions();
  mirrorBoxes();
  for (FieldId id : kLoadOrder) box(id).setText(qText(field(id).defaultText));
  controls_.txtIndikation->hide();
  controls_.txtHinweis->hide();
}

void FrmInOut::clearResult() {
  for (QPlainTextEdit* output : {controls_.txtIndikation, controls_.txtHinweis}) {
    output->hide();
    output->clear();
    setTextColour(*output, palette().color(QPalette::WindowText));
  }
  host_.closeWarnings();
}

void FrmInOut::newData() {
  clearResult();
  initCaseData(state_.record, state_.store);
  loadSequence();
  box(FieldId::name).setFocus(Qt::OtherFocusReason);  // the next patient starts with the name
}

void FrmInOut::indication() {
  if (!activeBoxAccepts()) return;
  clearResult();
  const IndicationOutput out = Indication(state_.record, state_.store, state_.hideLimitWarning);
  if (out.showWarn3) host_.openRectiWarning(QString::fromStdString(out.warn3Text));
  if (out.showLimitWarning) host_.openLimitWarning();
  showResult(out);
}

void FrmInOut::showResult(const IndicationOutput& out) {
  setTextColour(*controls_.txtIndikation, colourOf(out.indikationColour, palette().color(QPalette::WindowText)));
  controls_.txtHinweis->setPlainText(displayText(out.hinweis));
  controls_.txtIndikation->setPlainText(displayText(out.indikation));
  controls_.txtHinweis->show();
  controls_.txtIndikation->show();
}

void FrmInOut::printout() {
  host_.closeWarnings();
  printScreen(*this);
}

}  // namespace velaro::ui
