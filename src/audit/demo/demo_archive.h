#pragma once

#include <vector>

#include "audit/audit_case.h"

namespace velaro::audit {

// What a demonstration archive is generated with, so that an audit of it can be held against it.
struct DemoSettings {
  unsigned seed = 2007;
  int cases = 1000;            // operated examinations
  double changeRate = 0.3;     // share operated with the first amount 1 mm more than proposed
  double slopeDegPerMm = 2.9;  // correction per mm of every recession and plication
  double noiseDeg = 2.0;       // standard deviation of the outcome around it
  // A case whose outcome lies beyond this angle (rounded to whole degrees) is drawn again, so that an
  // archive, whose boxes hold no more, keeps it as generated; 0: no limit.
  int angleLimitDeg = 0;
};

// Cases from the engine's case generator (the fuzz targets' bytes-to-case reader fed by a seeded
// generator) that the engine proposes an operation for; the proposal is the main table's recessions and
// plications (and oblique tenotomies), without stability alternatives. Each has one follow-up 90 days
// after the operation whose angles follow the additive dose-response with Gaussian noise.
std::vector<AuditCase> demoArchive(const DemoSettings& settings);

// The same cases with the findings each was generated from (the patient's fields and dates not set), for
// writing them into a real archive.
struct DemoExamination {
  CaseRecord record;
  AuditCase audit;
};
std::vector<DemoExamination> demoExaminations(const DemoSettings& settings);

}  // namespace velaro::audit
