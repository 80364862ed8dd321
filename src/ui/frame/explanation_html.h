#pragma once

#include <QString>
#include <optional>

#include "casedata/explanation.h"
#include "engine/stability.h"

namespace velaro::ui {

// The text shown before any "Indikation" and after "Neue Daten".
inline const QString kNoExplanationYet = QStringLiteral("Noch kein Indikationsvorschlag berechnet.");

// The explanation as a readable German page: each proposal line with its routine, decision and
// findings; each amount as a small table with its derivation; then the finishing's decisions.
// With the stability, a last section lists the other proposals within the measurement tolerance.
// A stale explanation says so first.
QString explanationHtml(const Explanation* explanation, const std::optional<Stability>& stability, bool stale);

}  // namespace velaro::ui
