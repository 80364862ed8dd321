/*
 * Breaks paragraphs into line blocks and distributes blocks of known height over pages. Each line
 * block shares the finished text layout with its siblings, so painting repeats exactly the breaks
 * that were measured. Pagination yields indexes and positions and leaves the painting to the
 * caller.
 */
#include "ui/report/page_flow.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <memory>

namespace velaro::ui {

namespace {

// The height of the blocks from `first` to the first one not kept with its successor.
double keptHeight(const std::vector<FlowBlock>& blocks, size_t first) {
  double height = blocks[first].height;
  for (size_t i = first; i + 1 < blocks.size() && blocks[i].keepWithNext; ++i)
    height += blocks[i + 1].spaceBefore + blocks[i + 1].height;
  return height;
}

// The line breaking may break after a bar and at a space; a word joiner and no-break spaces hold a
// term between bars together.
QString termsJoined(const QString& text) {
  // Bars pair up from left to right within one line, so in "|a| x |b|" the terms are "|a|" and
  // "|b|", not the text between them.
  static const QRegularExpression term(QStringLiteral(R"(\|[^|\n\x{2028}]+\|)"));
  QString joined;
  qsizetype done = 0;
  for (QRegularExpressionMatchIterator it = term.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    QString inside = match.captured().mid(1);
    inside.replace(u' ', QChar(QChar::Nbsp));
    joined += text.mid(done, match.capturedStart() - done) + u'|' + QChar(0x2060) + inside;
    done = match.capturedEnd();
  }
  return joined + text.mid(done);
}

// Shared ownership lets the paint functions made by paragraphLines keep the layout alive after
// that call has ended.
std::shared_ptr<QTextLayout> laidOut(const QString& text, const QFont& font, double width) {
  auto layout = std::make_shared<QTextLayout>(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);
  layout->setTextOption(option);
  layout->beginLayout();
  double y = 0;
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(width);
    line.setPosition({0, y});
    y += line.height();
  }
  layout->endLayout();
  return layout;
}

}  // namespace

std::vector<std::vector<PlacedBlock>> paginate(const std::vector<FlowBlock>& blocks, double pageHeight) {
  // Starting with one page means an empty block list still gives one empty page.
  std::vector<std::vector<PlacedBlock>> pages(1);
  double y = 0;
  for (size_t i = 0; i < blocks.size(); ++i) {
    const double space = y > 0 ? blocks[i].spaceBefore : 0;
    // With a page of 100 and y at 90, a heading of 7 kept with a row of 6 reaches 103 and moves to
    // the next page. At y = 0 a block is placed even when it is too tall, so no page is left empty
    // before it.
    if (y > 0 && y + space + keptHeight(blocks, i) > pageHeight) {
      pages.emplace_back();
      y = 0;
    } else {
      y += space;
    }
    pages.back().push_back({i, y});
    y += blocks[i].height;
  }
  return pages;
}

std::vector<FlowBlock> paragraphLines(const QString& text, const QFont& font, const QColor& colour, double width) {
  const std::shared_ptr<QTextLayout> layout = laidOut(termsJoined(text), font, width);
  std::vector<FlowBlock> lines;
  for (int i = 0; i < layout->lineCount(); ++i) {
    const QTextLine line = layout->lineAt(i);
    lines.push_back({line.height(), 0, false,
                     [layout, i, colour](QPainter& painter, QPointF at) {
                       const QTextLine drawn = layout->lineAt(i);
                       painter.setPen(colour);
                       // Drawing a line adds its position within the layout, which is subtracted
                       // here so that it lands at the given point.
                       drawn.draw(&painter, at - drawn.position());
                     },
                     layout->text().mid(line.textStart(), line.textLength())});
  }
  keepEndsTogether(lines, 0);
  return lines;
}

void keepEndsTogether(std::vector<FlowBlock>& blocks, size_t first) {
  // Also keeps size() - 2 from wrapping around. Of three blocks the first two are marked, which
  // holds all three together.
  if (blocks.size() < first + 2) return;
  blocks[first].keepWithNext = true;
  blocks[blocks.size() - 2].keepWithNext = true;
}

double wrappedHeight(const QString& text, const QFont& font, double width) {
  const std::shared_ptr<QTextLayout> layout = laidOut(text, font, width);
  return layout->lineCount() == 0 ? 0 : layout->boundingRect().height();
}

}  // namespace velaro::ui
