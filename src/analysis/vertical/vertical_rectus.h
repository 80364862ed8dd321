#pragma once

#include "casedata/run_context.h"

namespace velaro {

// The vertical findings of both eyes that vrvd classifies; zwh is the chin position.
struct VerticalFindings {
  Field vdo, vdpp, vdu, zdpp;
  Field raauf, raabw, laauf, laabw;
  Field zwh;
};

// The same findings as the affected eye sees them: pheb and psenk are its elevation and depression
// excursions, npheb and npsenk those of the fellow eye.
struct RectusSide {
  Field vdo, vdpp, vdu, zdpp;
  Field pheb, npheb, psenk, npsenk;
};

// Vertical deviation that is neither an up- nor a downshoot in adduction: classification, and the
// bilateral limitation of elevation or depression.
void vrvd(RunContext& ctx, const VerticalFindings& f);

// Comitant vertical deviation, dosed on the vertical recti of one eye.
void assvd(RunContext& ctx, Field avdo, Field avd, Field avdu);

// Palsy or pseudo-palsy of a vertical rectus of the eye named by augStr.
void niiipv(RunContext& ctx, const RectusSide& side);

// Deviation that changes sign between up and down gaze.
void blowout(RunContext& ctx, const RectusSide& side);

// Deviation of one sign in up and down gaze.
void niiipeo(RunContext& ctx, const RectusSide& side);

}  // namespace velaro
