#pragma once

#include <vector>

#include "ui/report/page_flow.h"
#include "ui/report/report_content.h"

namespace velaro::ui {

// The pieces the report's pages are made of, each `width` wide.
FlowBlock titleBlock(const ReportContent& content, double width);
FlowBlock headingBlock(const QString& heading, double width, double spaceBefore);
FlowBlock captionBlock(const QString& caption, double width);
// One block per row of label and value; two neighbours whose values fit half a row share one.
std::vector<FlowBlock> labelledRows(const std::vector<LabelledValue>& values, double width);
// The meaning of the signs in the findings.
FlowBlock signsBlock(double width);
// The horizontal and vertical deviation grids and the cyclodeviation column, side by side.
FlowBlock gazeGridsBlock(const ReportContent& content);
// The Blickrichtungsdiagramm across `width`, the chart centred in it.
FlowBlock gazeBlock(const ReportGaze& gaze, double width);
FlowBlock drawingBlock(const ReportContent& content, double width);

}  // namespace velaro::ui
