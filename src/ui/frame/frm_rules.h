#pragma once

#include <QRect>
#include <QWidget>

namespace velaro::ui {

// The rules a surgeon must heed; a child window of the frame.
class FrmRules : public QWidget {
  Q_OBJECT

 public:
  // Place and outer size of the window in twips.
  static constexpr QRect kTwipsGeometry{2400, 400, 10665, 9030};

  explicit FrmRules(QWidget* parent = nullptr);

 signals:
  // The acknowledgement label was clicked.
  void acknowledged();
};

}  // namespace velaro::ui
