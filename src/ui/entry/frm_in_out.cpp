#include "ui/entry/frm_in_out.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QShortcutEvent>

#include "ui/common/colours.h"
#include "ui/common/fonts.h"
#include "ui/common/program_name.h"
#include "ui/common/twips.h"

namespace velaro::ui {

namespace {

bool isUserInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
      return true;
    default:
      return false;
  }
}

}  // namespace

FrmInOut::FrmInOut(AppState& state, WindowHost& host, QWidget* parent)
    : QWidget(parent), state_(state), host_(host), model_(state.record) {
  loadVelaroFonts();
  setObjectName(QStringLiteral("frmInOut"));
  setWindowTitle(programName());
  setFixedSize(twipsSize(12885, 10260));
  setFont(msSansSerif(12));
  QPalette background = palette();
  background.setColor(QPalette::Window, kActiveBorder);
  setPalette(background);
  setAutoFillBackground(true);

  controls_ = buildForm(*this, *this);
  for (EntryBox* entry : controls_.boxes)
    connect(entry, &QLineEdit::textChanged, this, [this, entry] { textEdited(*entry); });
  connectOptions();
  connectCommands();
  loadSequence();
  focusTheName();
}

// Tearing the window down moves the focus out of its boxes; their events must not reach a window
// that is already half gone.
FrmInOut::~FrmInOut() {
  qApp->removeEventFilter(this);
  for (EntryBox* entry : controls_.boxes) {
    entry->stopReporting();
    disconnect(entry, nullptr, this, nullptr);
  }
}

EntryBox& FrmInOut::box(FieldId id) const { return *controls_.boxById[static_cast<size_t>(id)]; }

void FrmInOut::keyPressEvent(QKeyEvent* event) {
  // Enter anywhere in the window presses the default button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    indication();
    return;
  }
  QWidget::keyPressEvent(event);
}

void FrmInOut::mousePressEvent(QMouseEvent* event) {
  // Clicks on disabled controls reach their container, as clicks on the bare window do.
  QWidget* hit = childAt(event->position().toPoint());
  while (hit && !hit->isEnabled()) hit = hit->parentWidget();
  if (!hit || hit == this) host_.closeAuxiliaryWindows();
  QWidget::mousePressEvent(event);
}

void FrmInOut::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  paintShapes(painter);
}

// While a box refuses its entry the window takes no key or click: the click or accelerator that
// took the focus away is dropped, as the box never really let the focus go.
bool FrmInOut::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !isAncestorOf(widget)) return QWidget::eventFilter(watched, event);
  if (refusing_ && isUserInput(*event)) return true;
  auto* option = qobject_cast<QRadioButton*>(watched);
  if (option && event->type() == QEvent::KeyPress && arrowKeyOnOption(*option, *static_cast<QKeyEvent*>(event)))
    return true;
  auto* button = qobject_cast<QAbstractButton*>(watched);
  if (!button || event->type() != QEvent::Shortcut) return QWidget::eventFilter(watched, event);
  auto* shortcut = static_cast<QShortcutEvent*>(event);
  if (shortcut->isAmbiguous()) {
    focusNextSharing(shortcut->key());
    return true;
  }
  button->setFocus(Qt::ShortcutFocusReason);
  if (refusing_.isNull()) button->click();
  return true;
}

// An access key shared by several controls moves the focus to the next of them in tab order
// without pressing it; the focus move runs the leave check like any other.
void FrmInOut::focusNextSharing(const QKeySequence& key) {
  QWidget* start =
      QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : this;
  for (QWidget* next = start->nextInFocusChain(); next != start; next = next->nextInFocusChain()) {
    auto* button = qobject_cast<QAbstractButton*>(next);
    if (button && isAncestorOf(button) && button->isEnabled() && button->isVisible() &&
        QKeySequence::mnemonic(button->text()) == key) {
      button->setFocus(Qt::ShortcutFocusReason);
      return;
    }
  }
}

}  // namespace velaro::ui
