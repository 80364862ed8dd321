#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QTextEdit>

namespace velaro::ui {

struct TextBoxStyle {
  QFont font{};
  QColor textColour{};  // the system's text colour when not set
  QColor background{};  // the system's window colour when not set
  bool centred = true;
  bool bordered = true;
};

// A read-only, multi-line text box without scroll bars; what does not fit is cut off.
class TextBox : public QTextEdit {
  Q_OBJECT

 public:
  TextBox(QWidget* parent, const QRect& geometry, const TextBoxStyle& style);

  // Takes lines ending in CR LF.
  void setBoxText(const QString& crlfText);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool centred_;
};

}  // namespace velaro::ui
