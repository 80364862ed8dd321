#include "ui/common/message_box.h"

#include <QMessageBox>

#include "ui/common/program_name.h"

namespace velaro::ui {

namespace {

const QString kTitle = programName();

struct Preset {
  MessageBox::Answerer answerer;
  bool questionAnswer = false;
};

Preset& preset() {
  static Preset p;
  return p;
}

}  // namespace

void MessageBox::information(QWidget* parent, const QString& text) {
  if (preset().answerer) {
    preset().answerer(kTitle, text);
    return;
  }
  QMessageBox::information(parent, kTitle, text, QMessageBox::Ok);
}

void MessageBox::error(QWidget* parent, const QString& text) {
  if (preset().answerer) {
    preset().answerer(kTitle, text);
    return;
  }
  QMessageBox::critical(parent, kTitle, text, QMessageBox::Ok);
}

bool MessageBox::question(QWidget* parent, const QString& text) {
  if (preset().answerer) {
    preset().answerer(kTitle, text);
    return preset().questionAnswer;
  }
  return QMessageBox::question(parent, kTitle, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MessageBox::setAnswerer(Answerer answerer, bool questionAnswer) {
  preset() = {std::move(answerer), questionAnswer};
}

void MessageBox::clearAnswerer() { preset() = {}; }

}  // namespace velaro::ui
