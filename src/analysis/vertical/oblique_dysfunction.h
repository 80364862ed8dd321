#pragma once

#include "engine/run_context.h"

namespace velaro {

void sursoadd(RunContext& ctx, Field hdo, Field hdu, Field vdaddo, Field vdadd, Field vdaddu, Field vdpp,
              Field vdabdo, Field vdabd, Field vdabdu, Field zdpp, Field neig, Field vert, std::string& DiagString,
              std::string& augStr);
void deorsoadd(RunContext& ctx, Field vdaddo, Field vdadd, Field vdaddu, Field vdpp, Field vdabdo, Field vdabd,
               Field vdabdu, Field zdpp, Field neig, std::string& DiagString, std::string& augStr);

}  // namespace velaro
