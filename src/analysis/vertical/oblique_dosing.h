#pragma once

#include "casedata/run_context.h"

namespace velaro {

// The findings of the oblique analysis as the examined eye sees them: vdaddo, vdadd and vdaddu are the
// vertical deviations up, level and down in the gaze in which it adducts, vdabdo, vdabd and vdabdu those
// in which it abducts; zdpp is the cyclodeviation, neig the head tilt and vert the chin position.
struct ObliqueSide {
  Field hdo, hdu;
  Field vdaddo, vdadd, vdaddu;
  Field vdpp;
  Field vdabdo, vdabd, vdabdu;
  Field zdpp, neig, vert;
};

// Dosing routines of the oblique analysis; each doses the eye named by augStr and sets diagnosisFound.

// Dissociated vertical deviation: posterior fixation suture on the superior rectus.
void dissvd(RunContext& ctx, Field hdo, Field hdu);

// Upshoot in adduction: weakens the inferior or plicates the superior oblique.
void surso(RunContext& ctx, const ObliqueSide& eye);

// Downshoot in adduction: weakens the superior or plicates the inferior oblique.
void deorso(RunContext& ctx, const ObliqueSide& eye);

// Superior oblique palsy; may switch augStr to the other eye to operate its inferior rectus.
void nivea(RunContext& ctx, const ObliqueSide& eye);

}  // namespace velaro
