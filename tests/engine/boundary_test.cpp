/*
 * Runs the whole analysis once on each side of a case's threshold and compares only the part of
 * the output that the case selects.
 */
#include "boundary.h"

using namespace velaro;

namespace {

std::string observed(const CaseRun& run, Observe what) {
  switch (what) {
    case Observe::FirstLine:
      return run.line(1);
    case Observe::Hinweis:
      return run.out.hinweis;
    case Observe::Hint: {
      const std::string& text = run.out.hinweis;
      auto at = text.find("Nicht berücksichtigt: ");
      return at == std::string::npos ? "" : text.substr(at);
    }
    case Observe::Indikation:
      return run.out.indikation;
  }
  return "";
}

}  // namespace

TEST_P(Boundaries, EachSideOfTheThresholdGivesItsOwnResult) {
  const Boundary& b = GetParam();
  for (const BoundarySide& side : {b.first, b.second}) {
    // Each side starts from a fresh record, so nothing that build sets for the first value reaches
    // the second.
    CaseRecord r;
    b.build(r, side.value);
    CaseRun run{r};
    EXPECT_EQ(observed(run, b.observe), side.expected) << "at " << side.value;
  }
}
