/*
 * Turns the report's content into flow blocks for pagination. Each function fixes a block's height
 * at once and hands over a paint function that runs later, when the block's page position is
 * known. These functions capture copies, because the arguments may be gone by then. Heights and
 * painting must therefore rely on the same widths and fonts; a change to one without the other
 * makes neighbouring blocks overlap or drift apart.
 */
#include "ui/report/report_blocks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "ui/report/operation_drawing.h"
#include "ui/report/report_gaze.h"
#include "ui/report/report_style.h"

namespace velaro::ui {

using report::drawText;
using report::mm;
using report::reportFont;

namespace {

// Part of each row's height, so the gap remains below the row at every position on a page.
constexpr double kRowGap = mm(1);
constexpr double kGridTitle = mm(5);
constexpr double kGridHeader = mm(4.5);
constexpr double kGridRow = mm(5.5);
constexpr double kRowHeader = mm(17);
constexpr double kCell = mm(16);
constexpr double kGridGap = mm(7);
constexpr double kLabelWidth = mm(34);
// The chart scales with this side; below it the smallest of its texts would fall under 5 pt.
constexpr double kGazeHeight = mm(95);

// The order of columns and rows must match that of the values in the report content, which carry
// no names of their own.
const QStringList kGazeColumns = {QStringLiteral("Linksblick"), QStringLiteral("geradeaus"),
                                  QStringLiteral("Rechtsblick")};
const QStringList kGazeRows = {QStringLiteral("Aufblick"), QStringLiteral("geradeaus"), QStringLiteral("Abblick")};

// A grid of `columns` value columns under a title, with the gaze rows' names when `rowHeaders`.
void paintGrid(QPainter& painter, QPointF at, const QString& title, const QStringList& headers,
               const QStringList& cells, bool rowHeaders) {
  // Without row names the cells start at the block's left side instead of 17 mm further in.
  const double left = at.x() + (rowHeaders ? kRowHeader : 0);
  const auto columns = static_cast<double>(headers.size());
  drawText(painter, QRectF(at.x(), at.y(), kRowHeader + kCell * 3, kGridTitle), Qt::AlignLeft | Qt::AlignTop, title,
           reportFont(8.5), report::kInk);
  const double headerTop = at.y() + kGridTitle;
  for (qsizetype c = 0; c < headers.size(); ++c)
    drawText(painter, QRectF(left + kCell * static_cast<double>(c), headerTop, kCell, kGridHeader), Qt::AlignCenter,
             headers[c], reportFont(7), report::kMuted);
  const double top = headerTop + kGridHeader;
  painter.setPen(QPen(report::kMuted, mm(0.2)));
  painter.setBrush(Qt::NoBrush);
  for (int row = 0; row < 3; ++row) {
    const double y = top + kGridRow * row;
    if (rowHeaders)
      drawText(painter, QRectF(at.x(), y, kRowHeader - mm(1), kGridRow), Qt::AlignRight | Qt::AlignVCenter,
               kGazeRows[row], reportFont(7), report::kMuted);
    for (qsizetype c = 0; c < headers.size(); ++c) {
      const QRectF cell(left + kCell * static_cast<double>(c), y, kCell, kGridRow);
      painter.setPen(QPen(report::kMuted, mm(0.2)));
      painter.drawRect(cell);
      // Cells are read row by row, so there must be three for each header. With three columns, row
      // 2 and column 1 read index 2 * 3 + 1 = 7; with the single cyclo column, the rows read
      // indexes 0 to 2.
      drawText(painter, cell, Qt::AlignCenter, cells[static_cast<qsizetype>(row * columns + c)], reportFont(9.5),
               report::kInk);
    }
  }
}

QStringList listOf(const auto& values) { return QStringList(values.begin(), values.end()); }

}  // namespace

// Title and print details share one rectangle, aligned to opposite sides; its 10 mm have to hold
// the two small lines on the right.
FlowBlock titleBlock(const ReportContent& content, double width) {
  return {mm(10), 0, false,
          [content, width](QPainter& painter, QPointF at) {
            drawText(painter, QRectF(at, QSizeF(width, mm(10))), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Befundbericht"), reportFont(18), report::kInk);
            const QString right = content.program + QStringLiteral("\nGedruckt am ") + content.printedOn;
            drawText(painter, QRectF(at, QSizeF(width, mm(10))), Qt::AlignRight | Qt::AlignTop, right, reportFont(8),
                     report::kMuted);
          },
          QStringLiteral("Befundbericht")};
}

// Kept with the next block, so a heading does not end a page on its own. The text fills the upper
// 6 mm and the rule lies at 6.5, inside the block's 7 mm.
FlowBlock headingBlock(const QString& heading, double width, double spaceBefore) {
  return {mm(7), spaceBefore, true,
          [heading, width](QPainter& painter, QPointF at) {
            drawText(painter, QRectF(at, QSizeF(width, mm(6))), Qt::AlignLeft | Qt::AlignBottom, heading,
                     reportFont(11), report::kInk);
            painter.setPen(QPen(report::kMuted, mm(0.2)));
            painter.drawLine(at + QPointF(0, mm(6.5)), at + QPointF(width, mm(6.5)));
          },
          heading};
}

FlowBlock captionBlock(const QString& caption, double width) {
  return {mm(4), mm(1), true,
          [caption, width](QPainter& painter, QPointF at) {
            drawText(painter, QRectF(at, QSizeF(width, mm(4))), Qt::AlignLeft | Qt::AlignVCenter, caption,
                     reportFont(8), report::kMuted);
          },
          caption};
}

// Puts two neighbouring pairs side by side when both values fit half the width on one line, and
// otherwise gives a pair the full width. The order is kept: a long value followed by two short
// ones makes one full row and one shared row, while short, long, short makes three full rows.
std::vector<FlowBlock> labelledRows(const std::vector<LabelledValue>& values, double width) {
  const QFont labelFont = reportFont(8);
  const QFont valueFont = reportFont(9.5);
  // At a width of 170 mm a value in a half row has 85 - 34 - 2 = 49 mm.
  const double halfValue = width / 2 - kLabelWidth - mm(2);
  auto fitsHalf = [&](const LabelledValue& pair) {
    return QFontMetricsF(valueFont).horizontalAdvance(pair.value) <= halfValue;
  };
  std::vector<FlowBlock> rows;
  for (size_t i = 0; i < values.size();) {
    const bool paired = i + 1 < values.size() && fitsHalf(values[i]) && fitsHalf(values[i + 1]);
    const std::vector<LabelledValue> row(values.begin() + static_cast<std::ptrdiff_t>(i),
                                         values.begin() + static_cast<std::ptrdiff_t>(i + (paired ? 2 : 1)));
    // Moves on by one or two pairs, depending on what the row took.
    i += row.size();
    const double pairWidth = paired ? width / 2 : width;
    const double valueWidth = pairWidth - kLabelWidth - mm(2);
    double height = 0;
    // The taller value sets the height of the whole row, so that the next row clears both columns.
    for (const LabelledValue& pair : row) height = std::max(height, wrappedHeight(pair.value, valueFont, valueWidth));
    rows.push_back({height + kRowGap,
                    0,
                    false,
                    [=](QPainter& painter, QPointF at) {
                      for (size_t column = 0; column < row.size(); ++column) {
                        const double x = at.x() + pairWidth * static_cast<double>(column);
                        drawText(painter, QRectF(x, at.y(), kLabelWidth, height), Qt::AlignLeft | Qt::AlignTop,
                                 row[column].label, labelFont, report::kMuted);
                        // Wraps at the width and in the font measured above; a narrower rectangle
                        // could need more lines than the height allows.
                        drawText(painter, QRectF(x + kLabelWidth + mm(2), at.y(), valueWidth, height),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, row[column].value, valueFont,
                                 report::kInk);
                      }
                    },
                    {}});
  }
  return rows;
}

FlowBlock signsBlock(double width) {
  return {mm(4),
          mm(0.5),
          false,
          [width](QPainter& painter, QPointF at) {
            drawText(painter, QRectF(at, QSizeF(width, mm(4))), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Vorzeichen: HD + ET, - XT;  ZD + ExZD, - InZD;  Kopfdrehung und -neigung "
                                    "+ rechts, - links;  Kinn + Hebung, - Senkung"),
                     reportFont(7), report::kMuted);
          },
          {}};
}

FlowBlock gazeGridsBlock(const ReportContent& content) {
  const double gridWidth = kRowHeader + kCell * 3;
  // Title, header and three rows: 5 + 4.5 + 16.5 = 26 mm, the height that paintGrid fills.
  return {kGridTitle + kGridHeader + kGridRow * 3,
          mm(2),
          false,
          [content, gridWidth](QPainter& painter, QPointF at) {
            paintGrid(painter, at, QStringLiteral("Horizontaldeviation HD [°]"), kGazeColumns,
                      listOf(content.horizontal), true);
            paintGrid(painter, at + QPointF(gridWidth + kGridGap, 0), QStringLiteral("Vertikaldeviation VD [°]"),
                      kGazeColumns, listOf(content.vertical), true);
            // Each full grid is 17 + 3 * 16 = 65 mm wide, so with gaps of 7 mm this one starts at
            // 144 mm. Its single column ends at 160 mm.
            paintGrid(painter, at + QPointF((gridWidth + kGridGap) * 2, 0), QStringLiteral("Zyklo ZD [°]"),
                      {QStringLiteral("geradeaus")}, listOf(content.cyclo), false);
          },
          {}};
}

FlowBlock gazeBlock(const ReportGaze& gaze, double width) {
  return {kGazeHeight,
          mm(2),
          false,
          [gaze, width](QPainter& painter, QPointF at) {
            // Dividing by mm(1) turns report units back into millimetres for paintGazeOnPage,
            // while the position stays in report units.
            const QSizeF sizeMm(width / mm(1), kGazeHeight / mm(1));
            // With a preoperative state, that state comes first and the shown one second, with the
            // labels in the same order. Otherwise the shown state takes the first place and the
            // second stays null with an empty label. The pointer refers to the copy held by this
            // paint function, so it is valid during the call.
            if (gaze.preOperative)
              report::paintGazeOnPage(painter, at, sizeMm, *gaze.preOperative, &gaze.shown,
                                      {gaze.preOperativeLabel, gaze.shownLabel});
            else
              report::paintGazeOnPage(painter, at, sizeMm, gaze.shown, nullptr, {gaze.shownLabel, {}});
          },
          {}};
}

FlowBlock drawingBlock(const ReportContent& content, double width) {
  // Built here because its label measurements determine the height that pagination needs. The
  // paint function keeps a copy, so the labels are not measured again.
  const OperationDrawing drawing(content.marks);
  const double height = width * drawing.aspectRatio();
  return {height,
          mm(2),
          false,
          [drawing, width, height](QPainter& painter, QPointF at) {
            // Width and height are those that aspectRatio() was applied to, so the legend ends at
            // the block's lower side.
            drawing.paint(painter, QRectF(at, QSizeF(width, height)));
          },
          {}};
}

}  // namespace velaro::ui
