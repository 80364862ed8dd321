#pragma once

#include "audit/audit_figures.h"

namespace velaro::audit::testing {

// Figures as the writers get them, with shares on both sides of 10 cases, an amount difference and a
// slope without enough cases, a slope with its interval, a group with a digit in its name and negative
// bins.
inline AuditFigures writerFigures() {
  using K = OperationKind;
  AuditFigures f;
  f.cases = 12;
  f.agreement = {
      {6, 12}, {5, 12}, {9, 12}, {{{RectMedialis, K::Recession}, 0.42, 10}, {{OblInferior, K::Plication}, 1.0, 3}}};
  f.outcome = {{7, 10}, 2, {{DiagGroup::optBegleit, {6, 9}}, {DiagGroup::optN4Par, {1, 1}}}, {4, 5}, {3, 5}};
  f.doseResponse = {{{RectMedialis, K::Recession}, std::vector<DosePoint>(10, {5, 14.5}), 2.9, Interval{2.5, 3.3}, 0.0},
                    {{RectInferior, K::Recession}, {{3, 5}}, std::nullopt, std::nullopt, std::nullopt}};
  f.residuals = {2, {{-2, 3}, {0, 6}, {2, 1}}, {{0, 10}}, 10};
  return f;
}

}  // namespace velaro::audit::testing
