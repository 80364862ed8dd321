#pragma once

#include "casedata/run_context.h"

namespace velaro {

// Vertical deviation that is neither an up- nor a downshoot in adduction: classification, and the
// bilateral limitation of elevation or depression.
void vrvd(RunContext& ctx, Field vdo, Field vdpp, Field vdu, Field zdpp, Field raauf, Field raabw, Field laauf,
          Field laabw, Field zwh, std::string& DiagString, std::string& augStr);

// Comitant vertical deviation, dosed on the vertical recti of one eye.
void assvd(RunContext& ctx, Field avdo, Field avd, Field avdu, std::string& DiagString, std::string& augStr);

// Palsy or pseudo-palsy of a vertical rectus of the eye named by augStr; pheb/psenk are its elevation and
// depression excursions, npheb/npsenk those of the fellow eye.
void niiipv(RunContext& ctx, Field vdo, Field vdpp, Field vdu, Field zdpp, Field pheb, Field npheb, Field psenk,
            Field npsenk, std::string& DiagString, std::string& augStr);

// Deviation that changes sign between up and down gaze.
void blowout(RunContext& ctx, Field vdo, Field vdpp, Field vdu, Field zdpp, Field pheb, Field npheb, Field psenk,
             Field npsenk, std::string& DiagString, std::string& augStr);

// Deviation of one sign in up and down gaze.
void niiipeo(RunContext& ctx, Field vdo, Field vdpp, Field vdu, Field zdpp, Field pheb, Field npheb, Field psenk,
             Field npsenk, std::string& DiagString, std::string& augStr);

}  // namespace velaro
