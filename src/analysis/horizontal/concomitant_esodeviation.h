#pragma once

#include "casedata/run_context.h"

namespace velaro {

// Concomitant esodeviation: classifies by distance against near angle and doses one of three ways.
void esocom(RunContext& ctx, Field hdpp, Field hdn);

// Basic type: recession and plication on the squinting eye; sets eyeIdx.
void kkon(RunContext& ctx, Field hdpp, Field hdn);

// Convergence excess: both medial recti; sets augStr to "bds.".
void kexz(RunContext& ctx, Field hdpp, Field hdn);

// Divergence insufficiency: plication of both lateral recti.
void rlfl(RunContext& ctx, Field hdpp);

}  // namespace velaro
