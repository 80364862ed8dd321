#include <QApplication>
#include <QTimer>

#include "ui/common/message_box.h"
#include "ui/entry/frm_in_out.h"

namespace velaro::ui {

bool FrmInOut::keyTyped(EntryBox& box, QChar key) {
  const KeyOutcome outcome = keyOutcome(box.spec().field(), box.text(), key);
  if (outcome.emptyFirst) box.setText(QString());
  if (!outcome.message.isEmpty()) {
    MessageBox::information(this, outcome.message);
    box.activateWindow();  // the message box may have left no window active
  }
  if (outcome.replaceText) {
    box.setText(*outcome.replaceText);
    return false;
  }
  return true;
}

void FrmInOut::focusArrived(EntryBox& box) {
  // A box that refuses its entry keeps the focus, so the box the user aimed at never really got it.
  if (refusing_) return;
  activeBox_ = &box;
  if (model_.boxFocused(box.spec().id) != FocusRule::None) mirrorOptions();
}

void FrmInOut::focusLeft(EntryBox& box) {
  // Only a move to another control of this window is checked; switching windows or opening a
  // message box is not leaving the box.
  QWidget* next = QApplication::focusWidget();
  if (refusing_ || !next || !isAncestorOf(next)) return;
  if (leaveCheckPasses(box)) activeBox_ = nullptr;
}

void FrmInOut::doubleClicked(EntryBox& box) { box.setText(QString()); }

void FrmInOut::boxChanged(EntryBox& box) {
  const Family family = box.spec().family();
  if ((family == Family::Nrc || family == Family::Sqe) && box.text() != box.text().toUpper())
    box.setText(box.text().toUpper());
  storeValue(box);
  copyTo(box, model_.boxChanged(box.spec().id));
}

void FrmInOut::storeValue(const EntryBox& box) {
  const FieldSpec& field = box.spec().field();
  CaseRecord& record = state_.record;
  if (field.number) {
    record.*field.number = readBoxNumber(box.text()).value;
  } else if (field.text) {
    record.*field.text = box.text().toStdString();
  } else if (field.date) {
    if (std::optional<Date> date = parseDate(box.text())) record.*field.date = date;
  }
}

bool FrmInOut::leaveCheckPasses(EntryBox& box) {
  const FieldSpec& field = box.spec().field();
  if (box.text().isEmpty() && field.emptyTakesDefault()) box.setText(qText(field.defaultText));
  const QString message = leaveRefusal(field, box.text());
  if (message.isEmpty()) return true;
  refuse(box, message);
  return false;
}

// Qt cannot veto a focus change, so the refusal is shown once the change has settled and then
// the focus is taken back; `refusing_` keeps the returning focus from checking other boxes. Until
// then the window takes no input at all: keys typed ahead must not land in the box the focus
// only passed through.
void FrmInOut::refuse(EntryBox& box, const QString& message) {
  refusing_ = &box;
  qApp->installEventFilter(this);
  QTimer::singleShot(0, this, [this, message] {
    MessageBox::information(this, message);
    if (EntryBox* target = refusing_.data()) {
      const FieldSpec& field = target->spec().field();
      if (field.family == Family::Date) target->setText(qText(field.defaultText));
      target->activateWindow();  // the message box may have left no window active
      target->setFocus(Qt::OtherFocusReason);
    }
    activeBox_ = refusing_;
    refusing_ = nullptr;
    qApp->removeEventFilter(this);
  });
}

// The box the user is in, even while the focus is in another window, must accept its entry
// before a command may act.
bool FrmInOut::activeBoxAccepts() {
  if (refusing_) return false;
  return !activeBox_ || leaveCheckPasses(*activeBox_);
}

}  // namespace velaro::ui
