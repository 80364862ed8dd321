/*
 * Draws the operated and resting muscles of both eyes with their labels and a legend. The
 * constructor measures the labels first, because their heights decide how far down the eyes and
 * the legend sit; aspectRatio() then tells the caller how much room to reserve. Painting works in
 * the same report units and scales them to the area's width. Angles run counter-clockwise from the
 * page's right throughout, and the band, the label's place and its text alignment are all derived
 * from direction().
 */
#include "ui/report/operation_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "casedata/result_store.h"
#include "engine/indication_text.h"
#include "ui/report/report_style.h"

namespace velaro::ui {

using report::kindColour;
using report::mm;
using report::reportFont;

namespace {

// The drawing is designed in report units on this width and scaled to the area it is given.
constexpr double kWidth = mm(170);
// The least distance of the eyes' centres from the drawing's top; taller labels above increase it.
constexpr double kLowestEyeTop = mm(22);  // clear of the eyes' names
constexpr double kGlobe = mm(9.5);        // radius
constexpr double kMuscleLength = mm(7);   // beyond the globe
constexpr double kInsertion = mm(1.5);    // drawn over the globe's edge
constexpr double kOperatedWidth = mm(4.5);
constexpr double kRestingWidth = mm(2.5);
// From the eye's centre to the near side of a label: 9.5 + 7 + 1 = 17.5 mm.
constexpr double kLabelDistance = kGlobe + kMuscleLength + mm(1);
constexpr double kLegendHeight = mm(12);

// The direction a muscle leaves the patient's right eye, in degrees counter-clockwise from the
// page's right: lateral rectus temporal (page left), medial rectus nasal (towards the other eye),
// superior oblique upper nasal, inferior oblique lower temporal. The left eye is its mirror image.
double rightEyeDirection(int muscle) {
  switch (muscle) {
    case RectLateralis:
      return 180;
    case RectMedialis:
      return 0;
    case RectSuperior:
      return 90;
    case RectInferior:
      return 270;
    case OblSuperior:
      return 45;
    // The inferior oblique, and also a number that is none of the muscles above.
    default:
      return 225;
  }
}

// Mirroring at the vertical axis turns an angle a into 180 - a; the extra 360 keeps the value
// positive for fmod. The superior oblique at 45 becomes 495 and then 135, the medial rectus at 0
// becomes 180, and the vertical recti stay at 90 and 270.
double direction(int eye, int muscle) {
  const double right = rightEyeDirection(muscle);
  return eye == RightEye ? right : std::fmod(540 - right, 360);
}

// The sine is negated because y grows downwards on the page: 90 degrees gives a vector pointing
// up.
QPointF unit(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {std::cos(radians), -std::sin(radians)};
}

// The widest label a slot holds before it reaches the drawing's edge, the middle between the eyes
// or the slot beside it.
double labelWidth(int muscle) {
  // An eye's centre lies a quarter of the width from both the edge and the middle, so 170 / 4 -
  // 17.5 leaves 25 mm for the label.
  if (muscle == RectLateralis || muscle == RectMedialis) return kWidth / 4 - kLabelDistance;
  if (muscle == RectSuperior || muscle == RectInferior) return mm(24);
  return mm(27);
}

// The label box next to the muscle's end, pushed away from the eye in the muscle's direction.
QRectF labelBox(QPointF anchor, double degrees, QSizeF size) {
  const QPointF d = unit(degrees);
  // The tolerance is needed because the cosine of 90 degrees is not exactly 0 in floating point; a
  // plain sign test would push a vertical muscle's label to one side. At 180 degrees the box lies
  // wholly left of the anchor and is centred on its height.
  const double dx = std::abs(d.x()) < 0.1 ? -size.width() / 2 : (d.x() > 0 ? 0 : -size.width());
  const double dy = std::abs(d.y()) < 0.1 ? -size.height() / 2 : (d.y() > 0 ? 0 : -size.height());
  return {anchor + QPointF(dx, dy), size};
}

int textFlags(double degrees) {
  // Uses the tolerance of labelBox, so the text is aligned to the side of the box that faces the
  // muscle.
  const double x = unit(degrees).x();
  const Qt::Alignment side = std::abs(x) < 0.1 ? Qt::AlignHCenter : (x > 0 ? Qt::AlignLeft : Qt::AlignRight);
  return static_cast<int>(side | Qt::AlignTop) | Qt::TextWordWrap;
}

// "7,0 mm" is never broken between number and unit.
QString amountKeptTogether(const std::string& label) {
  return QString::fromStdString(label).replace(QStringLiteral(" mm"), QStringLiteral("\u00A0mm"));
}

// Eyes and muscles are numbered from 1, the array from 0. The right eye's muscles come first, then
// the left eye's, and the two groups together must fit the 12 entries of labels_.
size_t slot(int eye, int muscle) { return static_cast<size_t>((eye - 1) * kMuscles + muscle - 1); }

// The point is the middle of the swatch's left side, so bands of different width line up on one
// axis.
void swatch(QPainter& painter, QPointF at, const QColor& fill, double width) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRect(QRectF(at.x(), at.y() - width / 2, mm(6), width));
}

}  // namespace

// The eyes sit as high as the labels above them allow, the legend as high as those below allow.
OperationDrawing::OperationDrawing(std::vector<OperationMark> marks) : marks_(std::move(marks)) {
  // The anchor of an oblique's label sits at 45 degrees, so its vertical distance from the centre
  // is 17.5 * 0.707, about 12.4 mm.
  const double diagonal = std::sqrt(0.5);
  double above = kLowestEyeTop;
  double below = kGlobe + kMuscleLength;
  for (int eye : {RightEye, LeftEye}) {
    // All labels of an eye must be measured before label() reads them in the lines below.
    for (int muscle = 1; muscle <= kMuscles; ++muscle) labels_[slot(eye, muscle)] = labelFor(eye, muscle);
    // Labels grow away from the eye, so the room needed is the anchor's distance plus the label's
    // height. A superior rectus label 6 mm high needs 17.5 + 6 = 23.5 mm and moves the eyes 1.5 mm
    // below their minimum. Both eyes enter the same maximum and stay level.
    above = std::max({above, kLabelDistance + label(eye, RectSuperior).height,
                      kLabelDistance * diagonal + label(eye, OblSuperior).height});
    below = std::max({below, kLabelDistance + label(eye, RectInferior).height,
                      kLabelDistance * diagonal + label(eye, OblInferior).height});
  }
  eyeTop_ = above;
  legendTop_ = above + below + mm(2);
}

// Fixed after construction, since nothing changes the marks later. A legend starting at 56 mm
// gives (56 + 12) / 170 = 0.4.
double OperationDrawing::aspectRatio() const { return (legendTop_ + kLegendHeight) / kWidth; }

QPointF OperationDrawing::centreOf(int eye) const { return {eye == RightEye ? kWidth / 4 : kWidth * 3 / 4, eyeTop_}; }

// Must use the same offset and scale as paint(), or the returned point would miss the painted
// globe.
QPointF OperationDrawing::eyeCentre(int eye, const QRectF& area) const {
  return area.topLeft() + centreOf(eye) * (area.width() / kWidth);
}

void OperationDrawing::paint(QPainter& painter, const QRectF& area) const {
  painter.save();
  painter.translate(area.topLeft());
  // One factor for both axes keeps the globes round. The area's height is not consulted, so
  // content runs past the bottom of an area lower than aspectRatio() demands.
  painter.scale(area.width() / kWidth, area.width() / kWidth);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int eye : {RightEye, LeftEye}) paintEye(painter, eye);
  paintLegend(painter);
  painter.restore();
}

// The pointers refer into marks_ and are meant for immediate use; labels keep copies of texts and
// colours instead, so a copied drawing does not depend on its source.
std::vector<const OperationMark*> OperationDrawing::marksOf(int eye, int muscle) const {
  std::vector<const OperationMark*> found;
  for (const OperationMark& mark : marks_)
    if (mark.eye == eye && mark.muscle == muscle) found.push_back(&mark);
  return found;
}

OperationDrawing::Label OperationDrawing::labelFor(int eye, int muscle) const {
  const std::vector<const OperationMark*> marks = marksOf(eye, muscle);
  const std::string_view name = kMuscleNames[static_cast<size_t>(muscle - 1)];
  Label label;
  label.width = labelWidth(muscle);
  label.lines.push_back({QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), reportFont(7),
                         marks.empty() ? report::kNotOperated : report::kInk, 0});
  for (const OperationMark* mark : marks)
    label.lines.push_back({amountKeptTogether(mark->label), reportFont(7.5), kindColour(mark->kind), 0});
  const int flags = textFlags(direction(eye, muscle));
  for (LabelLine& line : label.lines) {
    // Measured with the width, font and flags that paintLabel uses, so a wrapped text gets the
    // height it will need. The 100 mm merely give the measurement room.
    line.height = QFontMetricsF(line.font).boundingRect(QRectF(0, 0, label.width, mm(100)), flags, line.text).height();
    label.height += line.height;
  }
  return label;
}

const OperationDrawing::Label& OperationDrawing::label(int eye, int muscle) const { return labels_[slot(eye, muscle)]; }

void OperationDrawing::paintEye(QPainter& painter, int eye) const {
  const QPointF centre = centreOf(eye);
  // Muscles come first so that the white globe covers their inner ends. These start 1.5 mm inside
  // its edge; a straight end placed at the edge itself would leave gaps beside the curve.
  for (int muscle = 1; muscle <= kMuscles; ++muscle) paintMuscle(painter, eye, muscle);
  painter.setPen(QPen(report::kInk, mm(0.35)));
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre, kGlobe, kGlobe);
  painter.setPen(QPen(report::kMuted, mm(0.25)));
  painter.setBrush(QColor(0xE4, 0xE8, 0xEC));
  painter.drawEllipse(centre, mm(4.5), mm(4.5));
  painter.setBrush(report::kInk);
  painter.drawEllipse(centre, mm(1.8), mm(1.8));
  for (int muscle = 1; muscle <= kMuscles; ++muscle) paintLabel(painter, eye, muscle);

  const QString name = eye == RightEye ? QStringLiteral("RA") : QStringLiteral("LA");
  const QString words = eye == RightEye ? QStringLiteral("rechtes Auge") : QStringLiteral("linkes Auge");
  const int side = eye == RightEye ? Qt::AlignLeft : Qt::AlignRight;
  const QRectF corner(eye == RightEye ? 0 : kWidth - mm(40), 0, mm(40), mm(7));
  painter.setPen(report::kInk);
  painter.setFont(reportFont(14));
  painter.drawText(corner, side | Qt::AlignTop, name);
  painter.setFont(reportFont(8));
  painter.setPen(report::kMuted);
  painter.drawText(corner.translated(0, mm(6)), side | Qt::AlignTop, words);
}

// A band from the globe's edge outwards; an operated one is split lengthwise into one stripe per
// kind of operation it takes.
void OperationDrawing::paintMuscle(QPainter& painter, int eye, int muscle) const {
  // Distinct kinds in the order of their first mark: two recessions on one muscle give a single
  // stripe.
  std::vector<MarkKind> kinds;
  for (const OperationMark* mark : marksOf(eye, muscle))
    if (std::find(kinds.begin(), kinds.end(), mark->kind) == kinds.end()) kinds.push_back(mark->kind);
  painter.save();
  painter.translate(centreOf(eye));
  // QPainter turns clockwise for positive angles, hence the minus. Afterwards the band can be
  // drawn along the x axis whatever the muscle.
  painter.rotate(-direction(eye, muscle));
  const double start = kGlobe - kInsertion;
  const double length = kInsertion + kMuscleLength;
  if (kinds.empty()) {
    painter.setPen(QPen(report::kNotOperated, mm(0.2)));
    painter.setBrush(QColor(0xEE, 0xEE, 0xEE));
    painter.drawRect(QRectF(start, -kRestingWidth / 2, length, kRestingWidth));
  } else {
    // Two kinds share the 4.5 mm as stripes of 2.25 mm each; kinds is not empty here, so the
    // division is valid.
    const double stripe = kOperatedWidth / static_cast<double>(kinds.size());
    painter.setPen(Qt::NoPen);
    for (size_t i = 0; i < kinds.size(); ++i) {
      painter.setBrush(kindColour(kinds[i]));
      painter.drawRect(QRectF(start, -kOperatedWidth / 2 + stripe * static_cast<double>(i), length, stripe));
    }
    // The outline follows the stripes and has no fill, so it frames them without covering their
    // colours.
    painter.setPen(QPen(report::kInk, mm(0.3)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(start, -kOperatedWidth / 2, length, kOperatedWidth));
  }
  painter.restore();
}

void OperationDrawing::paintLabel(QPainter& painter, int eye, int muscle) const {
  const Label& text = label(eye, muscle);
  const double degrees = direction(eye, muscle);
  // The anchor lies 1 mm beyond the muscle's outer end, and the box extends from there away from
  // the eye.
  const QPointF anchor = centreOf(eye) + unit(degrees) * kLabelDistance;
  const QRectF box = labelBox(anchor, degrees, {text.width, text.height});
  double top = box.top();
  for (const LabelLine& line : text.lines) {
    painter.setFont(line.font);
    painter.setPen(line.colour);
    painter.drawText(QRectF(box.left(), top, text.width, line.height), textFlags(degrees), line.text);
    top += line.height;
  }
}

void OperationDrawing::paintLegend(QPainter& painter) const {
  struct Entry {
    QColor colour;
    double width;
    QString text;
  };
  const Entry entries[] = {
      {kindColour(MarkKind::Recession), kOperatedWidth, QStringLiteral("Rücklagerung")},
      {kindColour(MarkKind::Plication), kOperatedWidth, QStringLiteral("Faltung")},
      {kindColour(MarkKind::Special), kOperatedWidth, QStringLiteral("andere Operation (Strecke siehe Indikation)")},
      {report::kNotOperated, kRestingWidth, QStringLiteral("nicht operiert")},
  };
  const QFont font = reportFont(8);
  painter.setFont(font);
  double x = 0;
  const double y = legendTop_ + mm(2);
  for (const Entry& entry : entries) {
    swatch(painter, {x, y}, entry.colour, entry.width);
    // swatch() leaves the painter without a pen, so the text needs its own set each time.
    painter.setPen(report::kInk);
    painter.drawText(QRectF(x + mm(8), y - mm(2.5), mm(80), mm(5)), Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    // The next entry starts after the measured text: one 20 mm wide moves x by 8 + 20 + 6 = 34 mm.
    x += mm(8) + QFontMetricsF(font).horizontalAdvance(entry.text) + mm(6);
  }
  painter.setPen(report::kMuted);
  painter.drawText(QRectF(0, legendTop_ + mm(5), kWidth, kLegendHeight - mm(5)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("Schematische Ansicht von vorn, wie der Operateur dem Patienten gegenübersteht: "
                                  "rechtes Auge (RA) links, linkes Auge (LA) rechts. Die schrägen Augenmuskeln sind "
                                  "nur schematisch eingezeichnet (Obl. superior oben nasal, Obl. inferior unten "
                                  "temporal)."));
}

}  // namespace velaro::ui
