#pragma once

#include "casedata/run_context.h"

namespace velaro {

// Dosing routines of the oblique analysis; each doses the eye named by augStr and sets diagnosisFound.

// Dissociated vertical deviation: posterior fixation suture on the superior rectus.
void dissvd(RunContext& ctx, Field hdo, Field hdu, Field dvd, std::string& DiagString, std::string& augStr);

// Upshoot in adduction: weakens the inferior or plicates the superior oblique.
void surso(RunContext& ctx, Field vdaddo, Field vdadd, Field vdaddu, std::string& DiagString, std::string& augStr);

// Downshoot in adduction: weakens the superior or plicates the inferior oblique.
void deorso(RunContext& ctx, Field vdaddo, Field vdadd, Field vdaddu, std::string& DiagString, std::string& augStr);

// Superior oblique palsy; may switch augStr to the other eye to operate its inferior rectus.
void nivea(RunContext& ctx, Field vdaddo, Field vdadd, Field vdaddu, Field vdpp, Field vdabd, Field zdpp, Field neig,
           Field vert, std::string& DiagString, std::string& augStr);

}  // namespace velaro
