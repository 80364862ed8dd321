#pragma once

#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "ui/report/page_flow.h"
#include "ui/report/report_content.h"

class QPagedPaintDevice;
class QPainter;

namespace velaro::ui {

// The report laid out on A4 portrait pages, in tenths of a millimetre: the same pages whether they
// go to a PDF file or to a printer.
class ReportPages {
 public:
  explicit ReportPages(const ReportContent& content);

  static QSizeF pageSize();
  int pageCount() const { return static_cast<int>(pages_.size()); }
  // The page (from 0) and the rectangle that the drawing of the eyes takes.
  struct Place {
    int page;
    QRectF rect;
  };
  Place drawingPlace() const;
  // The same for the Blickrichtungsdiagramm.
  Place gazePlace() const;
  // The texts of a page's lines, headings and captions, top to bottom.
  QStringList pageText(int page) const;

  void paintPage(QPainter& painter, int page) const;

 private:
  void addFindings(const ReportContent& content);
  void addGaze(const ReportContent& content);
  void addProposal(const ReportContent& content);
  void addDrawing(const ReportContent& content);
  void addSections(const ReportContent& content);
  void addGroup(FlowBlock title, const QStringList& paragraphs, const QFont& font, const QColor& colour,
                double spaceBefore);
  void addParagraph(const QString& text, const QFont& font, const QColor& colour, double spaceBefore);
  void paintFooter(QPainter& painter, int page) const;
  Place placeOf(size_t index) const;

  ReportContent content_;
  std::vector<FlowBlock> blocks_;
  size_t drawingIndex_ = 0;
  size_t gazeIndex_ = SIZE_MAX;  // none without findings
  std::vector<std::vector<PlacedBlock>> pages_;
};

// Sets `device` to A4 portrait without margins (the pages keep their own) and paints every page on
// it. False when the device could not be painted on or could not start a page.
bool renderReport(const ReportContent& content, QPagedPaintDevice& device);

}  // namespace velaro::ui
