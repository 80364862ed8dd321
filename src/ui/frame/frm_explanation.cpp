/*
 * Shows the explanation page in a read-only text view that fills the window. showExplanation
 * replaces the whole page at each call, and placeBeside works out a position without touching any
 * window.
 */
#include "ui/frame/frm_explanation.h"

#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/common/program_name.h"
#include "ui/frame/explanation_html.h"

namespace velaro::ui {

namespace {

constexpr int kWidth = 750;
constexpr int kLeastWidth = 400;  // some 60 characters of the explanation's text
constexpr int kLeastHeight = 600;

}  // namespace

QRect FrmExplanation::placeBeside(const QRect& workingWindow, const QSize& area) {
  // QRect::right() is the last column inside, hence the 1: a working window 600 wide at x 0 in an
  // area 1000 wide leaves 400, just enough.
  const int room = area.width() - workingWindow.right() - 1;
  const int height = std::min(area.height(), std::max(kLeastHeight, workingWindow.height()));
  if (room >= kLeastWidth) return {workingWindow.right() + 1, 0, std::min(kWidth, room), height};
  // Too little room, so it may cover the working window: an area 900 wide gives x 150 and width
  // 750.
  const int width = std::min(kWidth, area.width());
  return {area.width() - width, 0, width, height};
}

FrmExplanation::FrmExplanation(QWidget* parent) : QWidget(parent), view_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("frmExplanation"));
  setWindowTitle(programName() + QStringLiteral(": Begründung"));
  view_->setObjectName(QStringLiteral("txtExplanation"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  showExplanation(nullptr, std::nullopt, false);
}

void FrmExplanation::showExplanation(const Explanation* explanation, const std::optional<Stability>& stability,
                                     bool stale) {
  view_->setHtml(explanationHtml(explanation, stability, stale));
}

QString FrmExplanation::text() const { return view_->toPlainText(); }

}  // namespace velaro::ui
