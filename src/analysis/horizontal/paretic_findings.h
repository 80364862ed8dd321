#pragma once

#include "casedata/run_context.h"

namespace velaro {

// The findings of both eyes that the incomitant horizontal routines examine; wnd is the head turn.
struct HorizontalFindings {
  Field hdli, hdpp, hdre;
  Field vdli, vdpp, vdre;
  Field wnd;
  Field raabd, raadd, laabd, laadd;
};

}  // namespace velaro
