/*
 * Keeps its own copies of one or two diagrams and hands them to paintGazeDiagram afresh on each
 * paint. No drawing is cached, so storing new diagrams and calling update() is all a change needs.
 */
#include "ui/gaze/frm_gaze.h"

#include <QPainter>

#include "ui/common/program_name.h"
#include "ui/common/twips.h"
#include "ui/gaze/gaze_painter.h"

namespace velaro::ui {

FrmGaze::FrmGaze(gaze::GazeDiagram before, std::optional<gaze::GazeDiagram> after, QWidget* parent)
    : QWidget(parent), before_(std::move(before)), after_(std::move(after)) {
  setObjectName(QStringLiteral("frmGaze"));
  setWindowTitle(programName() + QStringLiteral(": Blickrichtungsdiagramm"));
}

void FrmGaze::showDiagrams(gaze::GazeDiagram before, std::optional<gaze::GazeDiagram> after) {
  before_ = std::move(before);
  after_ = std::move(after);
  update();
}

QSize FrmGaze::sizeHint() const { return twipsSize(9600, 9600); }

// Below this the texts of the chart would run into each other.
QSize FrmGaze::minimumSizeHint() const { return twipsSize(4800, 4800); }

void FrmGaze::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The follow-up goes over as a pointer into after_, null when there is none.
  paintGazeDiagram(painter, QRectF(rect()), before_, after_ ? &*after_ : nullptr);
}

}  // namespace velaro::ui
