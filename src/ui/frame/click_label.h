#pragma once

#include <QLabel>

namespace velaro::ui {

// A label that reports a left click (button released over it).
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace velaro::ui
