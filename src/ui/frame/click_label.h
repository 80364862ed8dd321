#pragma once

#include <QLabel>

namespace velaro::ui {

// A label that reports a left click (button released over it) and, once it takes the keyboard
// focus, Enter and Space; it shows the focus with a focus frame.
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velaro::ui
