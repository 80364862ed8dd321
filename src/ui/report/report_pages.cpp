/*
 * Lays the report out as a flat list of blocks, spreads them over pages and paints these on a
 * device. The constructor does the whole layout; afterwards painting and the look-ups only read
 * blocks_ and pages_. A placed block refers to its block by index, so the list must not change
 * once it is paginated. renderReport builds the pages, then scales the painter from page units to
 * the device and paints page by page.
 */
#include "ui/report/report_pages.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "ui/report/report_blocks.h"
#include "ui/report/report_style.h"

namespace velaro::ui {

using report::drawText;
using report::mm;
using report::reportFont;

namespace {

constexpr double kPageWidth = mm(210);
constexpr double kPageHeight = mm(297);
constexpr double kLeft = mm(20);
constexpr double kTop = mm(15);
// The left margin is taken off on both sides: 210 - 2 * 20 = 170 mm.
constexpr double kWidth = kPageWidth - 2 * kLeft;
constexpr double kFooterTop = mm(261);
constexpr double kBottom = mm(285);
// The height that blocks may fill: 261 - 3 - 15 = 243 mm. The 3 mm keep the last block clear of
// the footer's rule.
constexpr double kContentHeight = kFooterTop - mm(3) - kTop;
constexpr double kSectionSpace = mm(4);
constexpr double kUnitsPerInch = mm(25.4);

}  // namespace

// The order of the add calls is the order on paper. paginate() has to come last, because it can
// place only the blocks that are in the list by then.
ReportPages::ReportPages(const ReportContent& content) : content_(content) {
  blocks_.push_back(titleBlock(content, kWidth));
  const std::vector<LabelledValue> patient = {{QStringLiteral("Name"), content.name},
                                              {QStringLiteral("Vorname"), content.firstname},
                                              {QStringLiteral("geboren am"), content.dateOfBirth},
                                              {QStringLiteral("Untersuchungstag"), content.dateOfExamination}};
  for (FlowBlock& row : labelledRows(patient, kWidth)) blocks_.push_back(std::move(row));
  addFindings(content);
  addGaze(content);
  addProposal(content);
  addDrawing(content);
  addSections(content);
  pages_ = paginate(blocks_, kContentHeight);
}

QSizeF ReportPages::pageSize() { return {kPageWidth, kPageHeight}; }

// Each line becomes a block of its own, so a long paragraph can run on to the next page. Only the
// first line carries the space before; a text that yields no lines adds nothing, and the test
// keeps front() off an empty vector.
void ReportPages::addParagraph(const QString& text, const QFont& font, const QColor& colour, double spaceBefore) {
  std::vector<FlowBlock> lines = paragraphLines(text, font, colour, kWidth);
  if (!lines.empty()) lines.front().spaceBefore = spaceBefore;
  for (FlowBlock& line : lines) blocks_.push_back(std::move(line));
}

void ReportPages::addFindings(const ReportContent& content) {
  blocks_.push_back(headingBlock(QStringLiteral("Befund"), kWidth, kSectionSpace));
  blocks_.push_back(gazeGridsBlock(content));
  std::vector<FlowBlock> rows = labelledRows(content.findings, kWidth);
  // Sets the rows off from the grids above; the rows after the first keep the spacing labelledRows
  // gave them.
  if (!rows.empty()) rows.front().spaceBefore = mm(2);
  for (FlowBlock& row : rows) blocks_.push_back(std::move(row));
  blocks_.push_back(signsBlock(kWidth));
}

// A content without findings, as made before any examination, has nothing to draw.
void ReportPages::addGaze(const ReportContent& content) {
  const auto& points = content.gaze.shown.points;
  // Leaving here keeps gazeIndex_ at SIZE_MAX, which matches no block, so gazePlace() then reports
  // page -1.
  if (std::none_of(points.begin(), points.end(), [](const auto& point) { return point.has_value(); })) return;
  blocks_.push_back(headingBlock(QStringLiteral("Blickrichtungsdiagramm"), kWidth, kSectionSpace));
  // Taken before the push, when the size equals the index the chart is about to get. The heading
  // is already in and does not count as the chart.
  gazeIndex_ = blocks_.size();
  blocks_.push_back(gazeBlock(content.gaze, kWidth));
}

void ReportPages::addProposal(const ReportContent& content) {
  blocks_.push_back(headingBlock(QStringLiteral("Indikationsvorschlag"), kWidth, kSectionSpace));
  addGroup(captionBlock(QStringLiteral("Diagnosen und Hinweise"), kWidth), content.diagnoses, reportFont(9),
           report::kInk, 0);
  addGroup(captionBlock(QStringLiteral("Indikation"), kWidth), content.indication, reportFont(10),
           content.indicationColour, mm(0.3));
  // Without warnings their caption is left out as well, while the two captions above are printed
  // even over an empty list.
  if (content.warnings.isEmpty()) return;
  addGroup(captionBlock(QStringLiteral("Warnhinweise"), kWidth), content.warnings, reportFont(8.5), QColor(0xC0, 0, 0),
           mm(1));
}

// A heading or caption with its paragraphs; neither it nor the group's last line stands alone.
void ReportPages::addGroup(FlowBlock title, const QStringList& paragraphs, const QFont& font, const QColor& colour,
                           double spaceBefore) {
  blocks_.push_back(std::move(title));
  // Index of the first line after the title: with the title at 7 this is 8. keepEndsTogether gets
  // it to tell where the group's lines begin, so nothing may be pushed between the title and this
  // line.
  const size_t first = blocks_.size();
  for (const QString& paragraph : paragraphs) addParagraph(paragraph, font, colour, spaceBefore);
  keepEndsTogether(blocks_, first);
}

void ReportPages::addDrawing(const ReportContent& content) {
  blocks_.push_back(headingBlock(QStringLiteral("Operationsskizze"), kWidth, kSectionSpace));
  // Read before the push for the same reason as gazeIndex_; drawingPlace() looks the sketch up by
  // it.
  drawingIndex_ = blocks_.size();
  blocks_.push_back(drawingBlock(content, kWidth));
}

void ReportPages::addSections(const ReportContent& content) {
  for (const ReportSection& section : content.extraSections)
    addGroup(headingBlock(section.heading, kWidth, kSectionSpace), section.paragraphs, reportFont(9.5), report::kInk,
             mm(2));
}

// The page counts from 0 and is not checked, so it must be below pageCount(). Blocks that carry no
// text are skipped.
QStringList ReportPages::pageText(int page) const {
  QStringList lines;
  for (const PlacedBlock& placed : pages_[static_cast<size_t>(page)])
    if (!blocks_[placed.index].text.isEmpty()) lines << blocks_[placed.index].text;
  return lines;
}

ReportPages::Place ReportPages::drawingPlace() const { return placeOf(drawingIndex_); }

ReportPages::Place ReportPages::gazePlace() const { return placeOf(gazeIndex_); }

// Searches the pages for the block and adds the margins to its position: a block at the top of the
// content area, with top 0, starts 15 mm below the paper's edge. An index that was not placed
// gives page -1 and an empty rectangle, which callers must check for.
ReportPages::Place ReportPages::placeOf(size_t index) const {
  for (size_t page = 0; page < pages_.size(); ++page)
    for (const PlacedBlock& placed : pages_[page])
      if (placed.index == index)
        return {static_cast<int>(page), QRectF(kLeft, kTop + placed.top, kWidth, blocks_[index].height)};
  return {-1, {}};
}

// Blocks are placed relative to the content area, so the margins are added here. The painter must
// already be scaled to page units.
void ReportPages::paintPage(QPainter& painter, int page) const {
  painter.setRenderHint(QPainter::Antialiasing);
  for (const PlacedBlock& placed : pages_[static_cast<size_t>(page)])
    blocks_[placed.index].paint(painter, QPointF(kLeft, kTop + placed.top));
  paintFooter(painter, page);
}

// The disclaimer, room to sign, and the page number, on every page.
void ReportPages::paintFooter(QPainter& painter, int page) const {
  painter.setPen(QPen(report::kMuted, mm(0.2)));
  painter.drawLine(QPointF(kLeft, kFooterTop), QPointF(kLeft + kWidth, kFooterTop));
  const QFont small = reportFont(7);
  const QRectF disclaimer(kLeft, kFooterTop + mm(1), kWidth, mm(10));
  drawText(painter, disclaimer, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, content_.disclaimer, small,
           report::kMuted);
  // 285 - 4 = 281 mm from the top. The caption below it runs from 281.5 to 285 mm and so ends
  // exactly at kBottom.
  const double signLine = kBottom - mm(4);
  painter.setPen(QPen(report::kInk, mm(0.2)));
  painter.drawLine(QPointF(kLeft, signLine), QPointF(kLeft + mm(75), signLine));
  const QRectF below(kLeft, signLine + mm(0.5), kWidth, mm(3.5));
  drawText(painter, below, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Datum, Unterschrift"), small, report::kMuted);
  // Pages count from 0 inside and from 1 in print.
  const QString number = QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pageCount());
  drawText(painter, below, Qt::AlignRight | Qt::AlignTop, number, reportFont(8), report::kInk);
  const bool examined = content_.dateOfExamination != kNotEntered;
  const QString patient =
      content_.patient + (examined ? QStringLiteral(", Untersuchung ") + content_.dateOfExamination : QString());
  // The same box moved up 4 mm, to 277.5 to 281 mm, which puts the patient right above the page
  // number. Aligned right, it shares the height with the signature line, which takes up the left
  // 75 mm.
  drawText(painter, below.translated(0, -mm(4)), Qt::AlignRight | Qt::AlignTop, patient, small, report::kMuted);
}

bool renderReport(const ReportContent& content, QPagedPaintDevice& device) {
  // Puts a printer's origin at the corner of the paper instead of its printable area; otherwise
  // the pages' own margins would be added to the printer's.
  if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(true);
  // Has to precede begin(), which starts the first page with the layout then in force.
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  const ReportPages pages(content);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // Device dots per page unit: an inch is 254 units, so at 600 dpi the factor is 600 / 254, about
  // 2.36.
  const double scale = device.logicalDpiX() / kUnitsPerInch;
  for (int page = 0; page < pages.pageCount(); ++page) {
    // begin() has already opened the first page, so a new one is requested only from the second
    // on.
    if (page > 0 && !device.newPage()) {
      painter.end();
      return false;
    }
    // Without the save and restore the scale would multiply from page to page.
    painter.save();
    painter.scale(scale, scale);
    pages.paintPage(painter, page);
    painter.restore();
  }
  // Ending the painter can fail as well, so its result decides the return value.
  return painter.end();
}

}  // namespace velaro::ui
