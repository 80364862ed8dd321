#include "ui/entry/entry_box.h"

#include <QKeyEvent>

#include "ui/entry/field_rules.h"

namespace velaro::ui {

namespace {

// The character a key press types, kBackspace for Backspace, or a null QChar for keys that type
// nothing (navigation, Enter, shortcuts).
QChar typedCharacter(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backspace) return kBackspace;
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  const QString text = event.text();
  return text.size() == 1 && text.at(0).isPrint() ? text.at(0) : QChar();
}

}  // namespace

EntryBox::EntryBox(const BoxSpec& spec, BoxEvents& events, QWidget* parent)
    : QLineEdit(parent), spec_(spec), events_(&events) {
  setObjectName(QString::fromLatin1(spec.name));
  setToolTip(QString::fromUtf8(spec.tooltip));
  if (int length = familyRules(spec.family).maxLength; length > 0) setMaxLength(length);
  if (isMeasurementFamily(spec.family)) setAlignment(Qt::AlignCenter);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
  QChar key = typedCharacter(*event);
  if (!key.isNull() && events_ && !events_->keyTyped(*this, key)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void EntryBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (events_) events_->focusArrived(*this);
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (events_) events_->focusLeft(*this);
}

void EntryBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (events_) events_->doubleClicked(*this);
}

}  // namespace velaro::ui
