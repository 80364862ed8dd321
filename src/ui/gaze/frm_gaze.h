#pragma once

#include <QWidget>
#include <optional>

#include "gaze/gaze_diagram.h"

namespace velaro::ui {

// The Blickrichtungsdiagramm window: one examination, or an examination with its follow-up drawn
// over it. The drawing fills the window at any size.
class FrmGaze : public QWidget {
  Q_OBJECT

 public:
  explicit FrmGaze(gaze::GazeDiagram before, std::optional<gaze::GazeDiagram> after = std::nullopt,
                   QWidget* parent = nullptr);

  void showDiagrams(gaze::GazeDiagram before, std::optional<gaze::GazeDiagram> after);
  const gaze::GazeDiagram& before() const { return before_; }
  const std::optional<gaze::GazeDiagram>& after() const { return after_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  gaze::GazeDiagram before_;
  std::optional<gaze::GazeDiagram> after_;
};

}  // namespace velaro::ui
