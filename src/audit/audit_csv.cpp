/*
 * Lays out the audit figures as tables of text cells and writes a table as CSV. Each table
 * function fixes its header and fills rows in the same column order, so a new column has to be
 * added in both places. Cells stay unquoted until writeCsv, which is where separators and quotes
 * are handled.
 */
#include "audit/audit_csv.h"

#include "audit/audit_words.h"

namespace velaro::audit {

namespace {

// The 10 is spelled out here and has to change together with kFewCases.
constexpr const char* kFewHeader = "weniger als 10";

// A cell a;b becomes "a;b", and 5" becomes "5""". Going byte by byte is fine for UTF-8, as its
// multi-byte characters contain none of these ASCII bytes.
std::string quoted(const std::string& cell) {
  if (cell.find_first_of(";\"\r\n") == std::string::npos) return cell;
  std::string out = "\"";
  for (char c : cell) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

void appendRow(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? ";" : "") + quoted(cells[i]);
  out += "\r\n";
}

std::string yesNo(bool few) { return few ? "ja" : "nein"; }

// 3 hits of 8 give a share of 37.5 percent, with "ja" in the last column. With n = 0 the share
// cell is empty, not 0, since there is nothing to divide by.
std::vector<std::string> shareRow(const std::string& label, const Share& s) {
  return {label, s.value() ? germanDecimal(100 * *s.value(), 1) : "", std::to_string(s.hits), std::to_string(s.n),
          yesNo(s.few())};
}

std::string optionalDecimal(const std::optional<double>& value, int decimals) {
  return value ? germanDecimal(*value, decimals) : "";
}

}  // namespace

std::string writeCsv(const CsvTable& table) {
  std::string out = "\xEF\xBB\xBF";
  appendRow(out, table.header);
  for (const auto& row : table.rows) appendRow(out, row);
  return out;
}

CsvTable agreementTable(const AuditFigures& f) {
  const Agreement& a = f.agreement;
  return {{"Kennzahl", "Anteil (%)", "Anzahl", "N", kFewHeader},
          {shareRow("Gleicher Plan", a.samePlan), shareRow("Übereinstimmend", a.agreeing),
           shareRow("Plan des Vorschlags oder einer Alternative", a.planOrAlternative)}};
}

CsvTable amountDifferenceTable(const AuditFigures& f) {
  CsvTable t{{"Muskel und Operation", "Mittlere absolute Abweichung (mm)", "N", kFewHeader}, {}};
  for (const AmountDifference& d : f.agreement.differences)
    t.rows.push_back(
        {muscleKindName(d.muscleKind), germanDecimal(d.meanAbsoluteMm, 2), std::to_string(d.n), yesNo(d.few())});
  return t;
}

// The group rows split "Alle" by diagnosis and the last two rows split it again by agreement, so
// each set of N adds up to the first. Cases lacking a counted follow-up are in none of them.
CsvTable outcomeTable(const AuditFigures& f) {
  const Outcome& o = f.outcome;
  CsvTable t{{"Fälle", "Anteil Erfolg (%)", "Erfolge", "N", kFewHeader}, {shareRow("Alle", o.success)}};
  for (const GroupShare& g : o.byGroup) t.rows.push_back(shareRow(groupName(g.group), g.success));
  t.rows.push_back(shareRow("Wie vorgeschlagen operiert", o.asProposed));
  t.rows.push_back(shareRow("Anders operiert", o.otherwise));
  return t;
}

CsvTable doseSlopeTable(const AuditFigures& f) {
  CsvTable t{{"Muskel und Operation", "Steigung (°/mm)", "95 % untere Grenze", "95 % obere Grenze", "N", kFewHeader},
             {}};
  // A missing slope or interval leaves its cells empty while N is still written; two points of
  // different amounts, for example, give a slope but no limits.
  for (const DoseResponse& d : f.doseResponse) {
    const auto lower = d.slopeInterval ? std::optional<double>(d.slopeInterval->lower) : std::nullopt;
    const auto upper = d.slopeInterval ? std::optional<double>(d.slopeInterval->upper) : std::nullopt;
    t.rows.push_back({muscleKindName(d.muscleKind), optionalDecimal(d.slopeDegPerMm, 3), optionalDecimal(lower, 3),
                      optionalDecimal(upper, 3), std::to_string(d.n()), yesNo(d.few())});
  }
  return t;
}

CsvTable dosePointTable(const AuditFigures& f) {
  CsvTable t{{"Muskel und Operation", "Dosis (mm)", "Korrektur (°)"}, {}};
  for (const DoseResponse& d : f.doseResponse)
    for (const DosePoint& p : d.points)
      t.rows.push_back({muscleKindName(d.muscleKind), germanDecimal(p.amountMm, 1), germanDecimal(p.correctionDeg, 1)});
  return t;
}

CsvTable residualTable(const AuditFigures& f) {
  const ResidualHistogram& h = f.residuals;
  CsvTable t{{"Winkel", "von (°)", "bis unter (°)", "Anzahl"}, {}};
  // The pairs hold pointers, so the bins are not copied. The upper edge is derived: a bin from 4
  // with width 2 ends below 6.
  for (const auto& [angle, bins] : {std::pair{"HD", &h.hd}, std::pair{"VD", &h.vd}})
    for (const HistogramBin& b : *bins)
      t.rows.push_back(
          {angle, germanDecimal(b.lowerDeg, 1), germanDecimal(b.lowerDeg + h.binWidthDeg, 1), std::to_string(b.count)});
  return t;
}

}  // namespace velaro::audit
