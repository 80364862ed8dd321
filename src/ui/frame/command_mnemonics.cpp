/*
 * Decides who gets an access key that several widgets claim. As an event filter on the application
 * it sees a shortcut event before the receiver does, looks for the one matching button in the
 * active child window and clicks it. With no match, or more than one, the event takes its usual
 * course.
 */
#include "ui/frame/command_mnemonics.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcutEvent>

namespace velaro::ui {

CommandMnemonics::CommandMnemonics(QMdiArea* area) : QObject(area), area_(area) {
  QCoreApplication::instance()->installEventFilter(this);
}

CommandMnemonics::~CommandMnemonics() { QCoreApplication::instance()->removeEventFilter(this); }

bool CommandMnemonics::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Shortcut) return false;
  auto* shortcut = static_cast<QShortcutEvent*>(event);
  auto* receiver = qobject_cast<QWidget*>(watched);
  if (!shortcut->isAmbiguous() || !receiver || receiver->window() != area_->window()) return false;
  QAbstractButton* button = activeChildButton(shortcut->key());
  if (!button) return false;
  button->click();
  // Stops the event here, so that the menu does not react as well.
  return true;
}

QAbstractButton* CommandMnemonics::activeChildButton(const QKeySequence& key) const {
  const QMdiSubWindow* child = area_->activeSubWindow();
  if (!child || !child->widget()) return nullptr;
  QAbstractButton* found = nullptr;
  for (QAbstractButton* button : child->widget()->findChildren<QAbstractButton*>()) {
    // Hidden and disabled buttons do not count as rivals for the key.
    if (!button->isVisible() || !button->isEnabled() || QKeySequence::mnemonic(button->text()) != key) continue;
    if (found) return nullptr;  // shared within the window: the window moves the focus among them
    found = button;
  }
  return found;
}

}  // namespace velaro::ui
