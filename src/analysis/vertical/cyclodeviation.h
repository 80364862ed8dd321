#pragma once

#include "casedata/run_context.h"

namespace velaro {

// Large excyclodeviation, read as a bilateral superior oblique palsy.
void zyklo(RunContext& ctx, Field hdo, Field hdu, Field zdpp);

// Dose of the bilateral superior oblique palsy: anterior part of both superior obliques.
void nivba(RunContext& ctx, Field hdo, Field hdu, Field zdpp);

}  // namespace velaro
