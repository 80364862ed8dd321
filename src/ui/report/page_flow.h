#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace velaro::ui {

// A piece of a page that is never split: a line of text, a table row, a drawing.
struct FlowBlock {
  double height = 0;
  double spaceBefore = 0;                         // left out at the top of a page
  bool keepWithNext = false;                      // a heading stays on the page of what follows it
  std::function<void(QPainter&, QPointF)> paint;  // draws the block with its top left corner there
  QString text;                                   // what a line, heading or caption reads
};

// From `first` on, the first block stays with the second and the last but one with the last: no
// single line of a paragraph or section stands alone at the foot or at the top of a page.
void keepEndsTogether(std::vector<FlowBlock>& blocks, size_t first);

struct PlacedBlock {
  size_t index;  // into the block list
  double top;
};

// Fills pages of `pageHeight` from the top, block after block; a block that does not fit starts
// the next page, and takes along the headings kept with it.
std::vector<std::vector<PlacedBlock>> paginate(const std::vector<FlowBlock>& blocks, double pageHeight);

// A paragraph broken into lines of at most `width`, one block each, never inside a formula term
// such as "|vdo|" or "|hdpp − hdo|", with the ends of the paragraph kept together.
std::vector<FlowBlock> paragraphLines(const QString& text, const QFont& font, const QColor& colour, double width);

// The height `text` takes when broken into lines of `width`.
double wrappedHeight(const QString& text, const QFont& font, double width);

}  // namespace velaro::ui
