#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

#include "engine/operation_marks.h"

class QPainter;

namespace velaro::ui {

// Both eyes from the front as the surgeon faces the patient: the patient's right eye on the left.
// Each eye shows its four recti and, schematically, its two obliques; operated muscles are coloured
// by their kind of operation and labelled with it, the others drawn thin and grey. A legend below
// explains the colours and says that the drawing is schematic.
class OperationDrawing {
 public:
  explicit OperationDrawing(std::vector<OperationMark> marks);

  // The drawing's height for a width of 1; long labels above or below the eyes make it taller.
  double aspectRatio() const;
  // Where the centre of an eye's globe lies when the drawing fills `area`.
  QPointF eyeCentre(int eye, const QRectF& area) const;

  // Fills `area`, whose height should be its width times aspectRatio().
  void paint(QPainter& painter, const QRectF& area) const;

 private:
  struct LabelLine {
    QString text;
    QFont font;
    QColor colour;
    double height;
  };
  // The muscle's name and each of its operations, stacked in a box beside the muscle's end.
  struct Label {
    std::vector<LabelLine> lines;
    double width = 0;
    double height = 0;
  };

  Label labelFor(int eye, int muscle) const;
  const Label& label(int eye, int muscle) const;
  QPointF centreOf(int eye) const;
  void paintEye(QPainter& painter, int eye) const;
  void paintMuscle(QPainter& painter, int eye, int muscle) const;
  void paintLabel(QPainter& painter, int eye, int muscle) const;
  void paintLegend(QPainter& painter) const;
  std::vector<const OperationMark*> marksOf(int eye, int muscle) const;

  std::vector<OperationMark> marks_;
  std::array<Label, 12> labels_;  // by eye, then muscle
  double eyeTop_ = 0;
  double legendTop_ = 0;
};

}  // namespace velaro::ui
