#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velaro::ui {

// The program's modal refusal message: the program's name as title, an OK button.
// Tests install an answerer so that no dialog ever blocks them.
class MessageBox {
 public:
  using Answerer = std::function<void(const QString& title, const QString& text)>;

  static void information(QWidget* parent, const QString& text);
  // A failure, with the error icon.
  static void error(QWidget* parent, const QString& text);
  // Offers Yes/No; returns true for Yes.
  static bool question(QWidget* parent, const QString& text);

  // While set, messages go to the answerer instead of a dialog; question() then answers `questionAnswer`.
  static void setAnswerer(Answerer answerer, bool questionAnswer = false);
  static void clearAnswerer();
};

}  // namespace velaro::ui
