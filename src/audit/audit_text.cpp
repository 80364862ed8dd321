/*
 * Renders finished audit figures as a German plain-text report. writeAuditText opens one string
 * stream and hands it to four section writers in a fixed order, with a blank line before each
 * section. The writers read the figures and append lines; they keep no state, so the order of the
 * calls is the order of the report. Small helpers phrase shares, counts and slopes, so that a
 * missing value appears as a dash or in words instead of as a number.
 */
#include <sstream>

#include "audit/audit_output.h"
#include "audit/audit_words.h"

namespace velaro::audit {

namespace {

// Empty unless fewCases holds, so callers can append it unconditionally. The 10 is fixed text here
// and has to change together with the threshold in fewCases.
std::string fewNote(int n, const char* unit) {
  return fewCases(n) ? std::string(", weniger als 10 ") + unit : std::string();
}

std::string shareText(const Share& s) {
  // Without a value a dash takes the place of the percentage, while the counts still follow. A
  // value of 0.875 from 35 of 40 reads "87,5 % (35 von 40)" when fewNote adds nothing.
  const std::string value = s.value() ? germanDecimal(100 * *s.value(), 1) + " %" : "–";
  return value + " (" + std::to_string(s.hits) + " von " + std::to_string(s.n) + fewNote(s.n, "Fälle") + ")";
}

std::string countText(int n, const char* unit) { return "N = " + std::to_string(n) + fewNote(n, unit); }

void writeAgreement(std::ostream& out, const AuditFigures& f) {
  const Agreement& a = f.agreement;
  out << "Übereinstimmung\n";
  out << "  Gleicher Plan: " << shareText(a.samePlan) << "\n";
  out << "  Übereinstimmend (jede Dosis ±" << germanDecimal(f.settings.amountToleranceMm, 1)
      << " mm): " << shareText(a.agreeing) << "\n";
  out << "  Plan des Vorschlags oder einer Alternative: " << shareText(a.planOrAlternative) << "\n";
  out << "  Mittlere absolute Dosisabweichung:\n";
  if (a.differences.empty()) out << "    keine\n";
  for (const AmountDifference& d : a.differences)
    out << "    " << muscleKindName(d.muscleKind) << ": " << germanDecimal(d.meanAbsoluteMm, 2) << " mm ("
        << countText(d.n, "Operationen") << ")\n";
}

void writeOutcome(std::ostream& out, const AuditFigures& f) {
  const Outcome& o = f.outcome;
  const AuditSettings& s = f.settings;
  // The limits are printed from the settings, so the heading names the criteria that came with
  // these figures.
  out << "Ergebnis (letzter Verlauf ab " << s.minFollowUpDays << " Tagen nach der Operation; Erfolg: |HD| ≤ "
      << germanDecimal(s.hdLimitDeg, 1) << "°, |VD| ≤ " << germanDecimal(s.vdLimitDeg, 1) << "°)\n";
  out << "  Erfolg: " << shareText(o.success) << "\n";
  out << "  Ohne Verlauf: " << o.withoutFollowUp << "\n";
  for (const GroupShare& g : o.byGroup) out << "  " << groupName(g.group) << ": " << shareText(g.success) << "\n";
  out << "  Wie vorgeschlagen operiert: " << shareText(o.asProposed) << "\n";
  out << "  Anders operiert: " << shareText(o.otherwise) << "\n";
}

// Slope and interval can be missing separately: a line through just two points has a slope but no
// interval, and then only the slope is printed.
std::string slopeText(const DoseResponse& d) {
  if (!d.slopeDegPerMm) return "keine Steigung";
  std::string text = germanDecimal(*d.slopeDegPerMm, 2) + " °/mm";
  if (d.slopeInterval)
    text += ", 95-%-Intervall " + germanDecimal(d.slopeInterval->lower, 2) + " bis " +
            germanDecimal(d.slopeInterval->upper, 2);
  return text;
}

void writeDoseResponse(std::ostream& out, const AuditFigures& f) {
  out << "Dosis-Wirkung (Korrektur geradeaus je mm)\n";
  if (f.doseResponse.empty()) out << "  keine Fälle\n";
  for (const DoseResponse& d : f.doseResponse)
    out << "  " << muscleKindName(d.muscleKind) << ": " << slopeText(d) << " (" << countText(d.n(), "Fälle") << ")\n";
}

void writeBins(std::ostream& out, const char* angle, const ResidualHistogram& h,
               const std::vector<HistogramBin>& bins) {
  // A bin stores only its lower edge; the upper one is derived from the common width and is
  // exclusive. With width 2, a bin at 4 reads "4,0 bis unter 6,0°".
  for (const HistogramBin& b : bins)
    out << "  " << angle << " " << germanDecimal(b.lowerDeg, 1) << " bis unter "
        << germanDecimal(b.lowerDeg + h.binWidthDeg, 1) << "°: " << b.count << "\n";
}

void writeResiduals(std::ostream& out, const ResidualHistogram& h) {
  out << "Restwinkel geradeaus (Klassen zu " << germanDecimal(h.binWidthDeg, 1) << "°; " << countText(h.n, "Fälle")
      << ")\n";
  if (h.n == 0) out << "  keine Fälle\n";
  writeBins(out, "HD", h, h.hd);
  writeBins(out, "VD", h, h.vd);
}

}  // namespace

std::string writeAuditText(const AuditFigures& f) {
  std::ostringstream out;
  // Only exactly one case takes the singular; zero takes the plural.
  out << "Auswertung über " << f.cases << (f.cases == 1 ? " operierte Untersuchung\n" : " operierte Untersuchungen\n");
  out << "\n";
  writeAgreement(out, f);
  out << "\n";
  writeOutcome(out, f);
  out << "\n";
  writeDoseResponse(out, f);
  out << "\n";
  writeResiduals(out, f.residuals);
  return out.str();
}

}  // namespace velaro::audit
