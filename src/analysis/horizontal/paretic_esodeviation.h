#pragma once

#include "casedata/run_context.h"

namespace velaro {

// Incomitant esodeviation: checks the findings, tells lateral rectus palsy from retraction syndrome
// and calls the dosing routine of the case. Starts the diagnosis lines again from slot 1.
void esopar(RunContext& ctx, Field hdli, Field hdpp, Field hdre, Field vdli, Field vdpp, Field vdre, Field wnd,
            Field raabd, Field raadd, Field laabd, Field laadd, std::string& DiagString, std::string& augStr);

// Severe palsy of both eyes: partial transposition of the vertical recti of both eyes.
void nviba1(RunContext& ctx, std::string& DiagString, std::string& augStr);

// Palsy of both eyes: symmetric dosing, or only the asymmetry when the abductions differ.
void nviba2(RunContext& ctx, Field hdpp, Field raabd, Field laabd, std::string& DiagString, std::string& augStr);

// Palsy of the eye in augStr; a mild one is treated on the other eye (augStr then names that eye).
// npadd is the adduction of the other eye, pabd the abduction of the paretic eye.
void nviea(RunContext& ctx, Field hdpp, Field npadd, Field pabd, std::string& DiagString, std::string& augStr);

// Retraction syndrome with esotropia of both eyes.
void duanetba(RunContext& ctx, Field hdpp, std::string& DiagString, std::string& augStr);

// Retraction syndrome with esotropia of the eye in augStr; hdadd, vdadd and padd belong to its adduction.
void duanetea(RunContext& ctx, Field hdpp, Field hdadd, Field vdpp, Field vdadd, Field padd, Field wnd,
              std::string& DiagString, std::string& augStr);

}  // namespace velaro
