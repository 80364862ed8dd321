#pragma once

#include <QString>
#include <optional>

#include "casedata/explanation.h"

namespace velaro::ui {

// The text shown before any "Indikation" and after "Neue Daten".
inline const QString kNoExplanationYet = QStringLiteral("Noch kein Indikationsvorschlag berechnet.");

// The explanation as a readable German page: each proposal line with its routine, decision and
// findings; each amount as a small table with its derivation; then the finishing's decisions.
QString explanationHtml(const std::optional<Explanation>& explanation);

}  // namespace velaro::ui
