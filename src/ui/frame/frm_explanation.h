#pragma once

#include <QRect>
#include <QWidget>
#include <optional>

#include "casedata/explanation.h"
#include "engine/stability.h"

class QTextBrowser;

namespace velaro::ui {

// The Begründung window: why the last "Indikation" proposed what it did.
class FrmExplanation : public QWidget {
  Q_OBJECT

 public:
  static constexpr QRect kTwipsGeometry{600, 600, 11250, 9000};

  explicit FrmExplanation(QWidget* parent = nullptr);

  // The outer place in the frame's area, in pixels: beside the working window when the area leaves
  // room for a readable width there, else at the area's right edge; as tall as the working window.
  static QRect placeBeside(const QRect& workingWindow, const QSize& area);

  // Without an explanation the window says that no proposal has been computed yet; a stale one
  // says first that it belongs to earlier findings.
  void showExplanation(const Explanation* explanation, const std::optional<Stability>& stability, bool stale);
  QString text() const;

 private:
  QTextBrowser* view_;
};

}  // namespace velaro::ui
