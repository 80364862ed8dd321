#include "ui/entry/entry_box.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QValidator>

#include "form/field_rules.h"
#include "ui/entry/qt_text.h"

namespace velaro::ui {

namespace {

// The character a key press types, kBackspace for Backspace, or a null QChar for keys that type
// nothing (navigation, Enter, shortcuts).
QChar typedCharacter(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backspace) return form::kBackspace;
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  const QString text = event.text();
  return text.size() == 1 && text.at(0).isPrint() ? text.at(0) : QChar();
}

// Keeps every text the box takes in, typed, pasted or set, free of characters that show nothing.
class VisibleTextFilter : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    const QString visible = visibleText(input);
    if (visible != input) {
      pos = static_cast<int>(visibleText(input.left(pos)).size());
      input = visible;
    }
    return Acceptable;
  }
};

}  // namespace

EntryBox::EntryBox(const BoxSpec& spec, BoxEvents& events, QWidget* parent)
    : QLineEdit(parent), spec_(spec), events_(&events) {
  setObjectName(qText(spec.field().boxName));
  setToolTip(QString::fromUtf8(spec.tooltip));
  if (int length = spec.field().limits.keyLength; length > 0) setMaxLength(length);
  if (isMeasurementFamily(spec.family())) setAlignment(Qt::AlignCenter);
  setValidator(new VisibleTextFilter(this));
  setAcceptDrops(false);
}

// Pasted text is cleaned before the length limit cuts it, so that "\r\n20" keeps its 20; blanks
// around a text too long for the box go first for the same reason.
void EntryBox::pasteVisible(QClipboard::Mode mode) {
  QString pasted = visibleText(QGuiApplication::clipboard()->text(mode));
  if (text().size() - selectedText().size() + pasted.size() > maxLength()) pasted = pasted.trimmed();
  insert(pasted);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    pasteVisible(QClipboard::Clipboard);
    event->accept();
    return;
  }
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
  // A text wider than the box shows its beginning once the box is left, not the end typed last; a
  // message box or menu taking the focus for a moment is no leaving.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) setCursorPosition(0);
}

void EntryBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (events_) events_->doubleClicked(*this);
}

void EntryBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    pasteVisible(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void EntryBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The menu's paste entry shows the paste keys after a tab, in any language.
  const QString pasteKeys = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* action : menu->actions()) {
    if (!action->text().endsWith(pasteKeys)) continue;
    disconnect(action, nullptr, this, nullptr);
    connect(action, &QAction::triggered, this, [this] { pasteVisible(QClipboard::Clipboard); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace velaro::ui
