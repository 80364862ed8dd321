#pragma once

#include "analysis/vertical/oblique_dosing.h"
#include "casedata/run_context.h"

namespace velaro {

// Upshoot in adduction of the eye in augStr: dissociated deviation, superior oblique palsy or
// inferior oblique overaction. May store lines itself and may empty augStr.
void sursoadd(RunContext& ctx, Field hdo, Field hdu, Field vdaddo, Field vdadd, Field vdaddu, Field vdpp, Field vdabdo,
              Field vdabd, Field vdabdu, Field zdpp, Field neig, Field vert, std::string& DiagString,
              std::string& augStr);

// Downshoot in adduction of the eye in augStr.
void deorsoadd(RunContext& ctx, Field vdaddo, Field vdadd, Field vdaddu, Field vdpp, Field vdabdo, Field vdabd,
               Field vdabdu, Field zdpp, Field neig, std::string& DiagString, std::string& augStr);

}  // namespace velaro
