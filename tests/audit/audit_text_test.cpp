/*
 * Pins the German text report that writeAuditText builds from AuditFigures. A filled report and an
 * empty one are compared as whole strings, so any change of wording, spacing or rounding shows up.
 * The last test looks only at two lines, for wording and rounding that the other two do not reach.
 */
#include <gtest/gtest.h>

#include "audit/audit.h"
#include "audit/audit_output.h"
#include "figures_fixture.h"

namespace velaro::audit::testing {
namespace {

TEST(AuditText, EveryFigureWithItsNAndTheNoteBelowTen) {
  // Shares and angles have one decimal, amounts and slopes two, all with a decimal comma. The note
  // appears below 10, so N = 10 has none and 6 of 9 has it. It speaks of Operationen for the
  // amount differences, whose N counts operation pairs, and of Fälle elsewhere. The group without
  // a slope is still listed, with its N.
  EXPECT_EQ(writeAuditText(writerFigures()),
            "Auswertung über 12 operierte Untersuchungen\n"
            "\n"
            "Übereinstimmung\n"
            "  Gleicher Plan: 50,0 % (6 von 12)\n"
            "  Übereinstimmend (jede Dosis ±0,5 mm): 41,7 % (5 von 12)\n"
            "  Plan des Vorschlags oder einer Alternative: 75,0 % (9 von 12)\n"
            "  Mittlere absolute Dosisabweichung:\n"
            "    Rect. medialis Rücklagerung: 0,42 mm (N = 10)\n"
            "    Obl. inferior Faltung: 1,00 mm (N = 3, weniger als 10 Operationen)\n"
            "\n"
            "Ergebnis (letzter Verlauf ab 42 Tagen nach der Operation; Erfolg: |HD| ≤ 5,0°, |VD| ≤ 2,0°)\n"
            "  Erfolg: 70,0 % (7 von 10)\n"
            "  Ohne Verlauf: 2\n"
            "  Begleitschielen: 66,7 % (6 von 9, weniger als 10 Fälle)\n"
            "  N4-Parese: 100,0 % (1 von 1, weniger als 10 Fälle)\n"
            "  Wie vorgeschlagen operiert: 80,0 % (4 von 5, weniger als 10 Fälle)\n"
            "  Anders operiert: 60,0 % (3 von 5, weniger als 10 Fälle)\n"
            "\n"
            "Dosis-Wirkung (Korrektur geradeaus je mm)\n"
            "  Rect. medialis Rücklagerung: 2,90 °/mm, 95-%-Intervall 2,50 bis 3,30 (N = 10)\n"
            "  Rect. inferior Rücklagerung: keine Steigung (N = 1, weniger als 10 Fälle)\n"
            "\n"
            "Restwinkel geradeaus (Klassen zu 2,0°; N = 10)\n"
            "  HD -2,0 bis unter 0,0°: 3\n"
            "  HD 0,0 bis unter 2,0°: 6\n"
            "  HD 2,0 bis unter 4,0°: 1\n"
            "  VD 0,0 bis unter 2,0°: 10\n");
}

TEST(AuditText, AnEmptyArchiveSaysThereIsNothing) {
  // Two limits are changed so that the heading must take them from the settings passed to
  // computeAudit: 4,5° and 60 days. The vertical limit, dose tolerance and bin width keep their
  // defaults.
  AuditSettings s;
  s.hdLimitDeg = 4.5;
  s.minFollowUpDays = 60;
  // A share without cases prints a dash instead of 0,0 %. The fixed lines stay, but there are no
  // group lines because no group has a case, and the empty lists say keine or keine Fälle.
  EXPECT_EQ(writeAuditText(computeAudit({}, {}, s)),
            "Auswertung über 0 operierte Untersuchungen\n"
            "\n"
            "Übereinstimmung\n"
            "  Gleicher Plan: – (0 von 0, weniger als 10 Fälle)\n"
            "  Übereinstimmend (jede Dosis ±0,5 mm): – (0 von 0, weniger als 10 Fälle)\n"
            "  Plan des Vorschlags oder einer Alternative: – (0 von 0, weniger als 10 Fälle)\n"
            "  Mittlere absolute Dosisabweichung:\n"
            "    keine\n"
            "\n"
            "Ergebnis (letzter Verlauf ab 60 Tagen nach der Operation; Erfolg: |HD| ≤ 4,5°, |VD| ≤ 2,0°)\n"
            "  Erfolg: – (0 von 0, weniger als 10 Fälle)\n"
            "  Ohne Verlauf: 0\n"
            "  Wie vorgeschlagen operiert: – (0 von 0, weniger als 10 Fälle)\n"
            "  Anders operiert: – (0 von 0, weniger als 10 Fälle)\n"
            "\n"
            "Dosis-Wirkung (Korrektur geradeaus je mm)\n"
            "  keine Fälle\n"
            "\n"
            "Restwinkel geradeaus (Klassen zu 2,0°; N = 0, weniger als 10 Fälle)\n"
            "  keine Fälle\n");
}

TEST(AuditText, OneCaseIsSingularAndASmallNegativeShowsAsZero) {
  AuditFigures f;
  f.cases = 1;
  // Two points with a slope of -0.001 and no interval or intercept. Rounded to two decimals, the
  // slope would normally print with a minus sign in front of zero.
  f.doseResponse = {{{RectLateralis, OperationKind::Plication}, {{4, 1}, {6, 1}}, -0.001, std::nullopt, std::nullopt}};
  const std::string text = writeAuditText(f);
  // Only the heading is compared here, up to the first line break, where a count of 1 takes the
  // singular Untersuchung.
  EXPECT_EQ(text.substr(0, text.find('\n')), "Auswertung über 1 operierte Untersuchung");
  // The line must show 0,00 without a sign, take N = 2 from the number of points, and leave out
  // the interval clause when there is none.
  EXPECT_NE(text.find("  Rect. lateralis Faltung: 0,00 °/mm (N = 2, weniger als 10 Fälle)\n"), std::string::npos);
}

}  // namespace
}  // namespace velaro::audit::testing
