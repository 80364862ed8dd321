#include <QApplication>
#include <QTimer>

#include "ui/common/message_box.h"
#include "ui/entry/frm_in_out.h"
#include "ui/entry/qt_text.h"

namespace velaro::ui {

bool FrmInOut::keyTyped(EntryBox& box, QChar key) {
  const form::KeyVerdict verdict = model_.keyTyped(box.spec().id, key.unicode());
  mirrorTexts();
  if (!verdict.message.empty()) {
    MessageBox::information(this, qText(verdict.message));
    box.activateWindow();  // the message box may have left no window active
  }
  return verdict.lands;
}

void FrmInOut::focusArrived(EntryBox& box) {
  // A box that refuses its entry keeps the focus, so the box the user aimed at never really got it.
  if (refusing_) return;
  model_.boxFocused(box.spec().id);
  mirrorOptions();
}

void FrmInOut::focusLeft(EntryBox& box) {
  // Only a move to another control of this window is checked; switching windows or opening a
  // message box is not leaving the box.
  QWidget* next = QApplication::focusWidget();
  if (refusing_ || !next || !isAncestorOf(next)) return;
  const std::string_view refusal = model_.leaveBox(box.spec().id);
  mirrorTexts();
  if (!refusal.empty()) refuse(box, refusal);
}

void FrmInOut::doubleClicked(EntryBox& box) {
  model_.doubleClicked(box.spec().id);
  mirrorTexts();
}

void FrmInOut::textEdited(EntryBox& box) {
  if (mirroring_) return;
  model_.textEdited(box.spec().id, u16(box.text()));
  mirrorTexts();
}

// Qt cannot veto a focus change, so the refusal is shown once the change has settled and then
// the focus is taken back; `refusing_` keeps the returning focus from checking other boxes. Until
// then the window takes no input at all: keys typed ahead must not land in the box the focus
// only passed through.
void FrmInOut::refuse(EntryBox& box, std::string_view message) {
  refusing_ = &box;
  qApp->installEventFilter(this);
  QTimer::singleShot(0, this, [this, text = qText(message)] {
    MessageBox::information(this, text);
    if (EntryBox* target = refusing_.data()) {
      model_.refusalShown(target->spec().id);
      mirrorTexts();
      target->activateWindow();  // the message box may have left no window active
      target->setFocus(Qt::OtherFocusReason);
    }
    refusing_ = nullptr;
    qApp->removeEventFilter(this);
  });
}

}  // namespace velaro::ui
