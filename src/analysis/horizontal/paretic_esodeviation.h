#pragma once

#include "analysis/horizontal/paretic_findings.h"
#include "casedata/run_context.h"

namespace velaro {

// The eye esopar examines, seen from that eye: hdadd and vdadd are the angles in the gaze in which it
// adducts, pabd and padd its own excursions, npadd the adduction of the other eye.
struct EsoparSide {
  const char* eye;
  Field hdpp, vdpp, wnd;
  Field hdadd, vdadd;
  Field pabd, padd;
  Field npadd;
};

// Incomitant esodeviation: checks the findings, tells lateral rectus palsy from retraction syndrome
// and calls the dosing routine of the case. Starts the diagnosis lines again from slot 1.
void esopar(RunContext& ctx, const HorizontalFindings& f);

// Severe palsy of both eyes: partial transposition of the vertical recti of both eyes.
void nviba1(RunContext& ctx);

// Palsy of both eyes: symmetric dosing, or only the asymmetry when the abductions differ.
void nviba2(RunContext& ctx, Field hdpp, Field raabd, Field laabd);

// Palsy of the eye in augStr; a mild one is treated on the other eye (augStr then names that eye).
void nviea(RunContext& ctx, const EsoparSide& side);

// Retraction syndrome with esotropia of both eyes.
void duanetba(RunContext& ctx, Field hdpp);

// Retraction syndrome with esotropia of the eye in augStr.
void duanetea(RunContext& ctx, const EsoparSide& side);

}  // namespace velaro
