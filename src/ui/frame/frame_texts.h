#pragma once

#include <QString>

namespace velaro::ui {

// The fixed texts of the auxiliary windows; every line ends with CR LF.
QString disclaimerText();
// The disclaimer's main sentences as one paragraph, for the foot of every report page.
QString reportDisclaimer();
QString rulesText();
QString limitWarningText();
QString labETWarningText();
// Once a finding changed after "Indikation": the status bar's line and the Begründung's first one.
QString staleProposalText();

}  // namespace velaro::ui
