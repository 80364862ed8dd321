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
  enum class Kind { Information, Error, Question };
  using KindAnswerer = std::function<void(Kind kind, const QString& title, const QString& text)>;

  static void information(QWidget* parent, const QString& text);
  // The same with the error icon, for a failure the user did not cause by an entry.
  static void error(QWidget* parent, const QString& text);
  // Offers Yes/No; returns true for Yes.
  static bool question(QWidget* parent, const QString& text);

  // While set, messages go to the answerer instead of a dialog; question() then answers `questionAnswer`.
  static void setAnswerer(Answerer answerer, bool questionAnswer = false);
  // The same, told the kind of each message too.
  static void setAnswerer(KindAnswerer answerer, bool questionAnswer = false);
  static void clearAnswerer();
};

}  // namespace velaro::ui
