/*
 * Shows a message or question in a modal box titled with the program's name, or hands it to an
 * installed answerer. information and error share tell, while question has its own path because it
 * returns a choice. The answerer and its preset reply live in one process-wide Preset until they
 * are replaced or cleared.
 */
#include "ui/common/message_box.h"

#include <QMessageBox>

#include "ui/common/program_name.h"

namespace velaro::ui {

namespace {

const QString kTitle = programName();

struct Preset {
  MessageBox::KindAnswerer answerer;
  bool questionAnswer = false;
};

Preset& preset() {
  static Preset p;
  return p;
}

// Without a window manager a closed dialog leaves no window active, and the window's shortcuts
// would no longer act.
void giveBackActivation(QWidget* parent) {
  if (parent) parent->window()->activateWindow();
}

void tell(QWidget* parent, MessageBox::Kind kind, const QString& text) {
  if (preset().answerer) {
    preset().answerer(kind, kTitle, text);
    return;
  }
  const QMessageBox::Icon icon = kind == MessageBox::Kind::Error ? QMessageBox::Critical : QMessageBox::Information;
  QMessageBox box(icon, kTitle, text, QMessageBox::Ok, parent);
  box.exec();
  giveBackActivation(parent);
}

}  // namespace

void MessageBox::information(QWidget* parent, const QString& text) { tell(parent, Kind::Information, text); }

void MessageBox::error(QWidget* parent, const QString& text) { tell(parent, Kind::Error, text); }

bool MessageBox::question(QWidget* parent, const QString& text) {
  if (preset().answerer) {
    preset().answerer(Kind::Question, kTitle, text);
    return preset().questionAnswer;
  }
  // Only Yes gives true; closing the box without it counts as No.
  const bool yes = QMessageBox::question(parent, kTitle, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  giveBackActivation(parent);
  return yes;
}

void MessageBox::setAnswerer(Answerer answerer, bool questionAnswer) {
  // The lambda takes three arguments and so selects the KindAnswerer overload; it drops the kind
  // before calling the answerer.
  setAnswerer(
      [answerer = std::move(answerer)](Kind, const QString& title, const QString& text) { answerer(title, text); },
      questionAnswer);
}

void MessageBox::setAnswerer(KindAnswerer answerer, bool questionAnswer) {
  // Replaces both values together, so no reply from an earlier answerer remains.
  preset() = {std::move(answerer), questionAnswer};
}

void MessageBox::clearAnswerer() { preset() = {}; }

}  // namespace velaro::ui
