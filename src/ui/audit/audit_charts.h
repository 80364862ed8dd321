#pragma once

#include <QString>

#include "audit/audit_figures.h"

class QChart;

namespace velaro::ui {

// "Rect. medialis Rücklagerung: 2,95 °/mm (95 %: 2,61 bis 3,28), N = 120", with ", weniger als 10 Fälle" below
// 10 points; "keine Steigung" without one.
QString doseTitle(const audit::DoseResponse& dose);

// The points of one muscle and kind, dose against correction, with the least-squares line across their doses.
QChart* doseChart(const audit::DoseResponse& dose);

// The residual angles, HD and VD side by side per bin.
QChart* residualChart(const audit::ResidualHistogram& histogram);

}  // namespace velaro::ui
