/*
 * Pins the exact bytes of the CSV export. A table function turns AuditFigures into a CsvTable of
 * text cells, and writeCsv then adds the byte order mark, separators, quotes and line ends. Number
 * formatting therefore belongs to the first step and escaping to the second.
 */
#include "audit/audit_csv.h"

#include <gtest/gtest.h>

#include "figures_fixture.h"

namespace velaro::audit::testing {
namespace {

const std::string kBom = "\xEF\xBB\xBF";

TEST(AuditCsv, BomSemicolonsCrLfAndQuotedCells) {
  // The cells cover what forces quotes: the separator, a quote (doubled inside), a line feed and a
  // lone carriage return. The comma in 1,5 needs none because the separator is a semicolon, and an
  // empty cell stays empty.
  const CsvTable table{{"Name", "mit ; darin"},
                       {{"sagt \"ja\"", "1,5"}, {"zwei\nZeilen", "Wagen\rrücklauf"}, {"", "ä"}}};
  EXPECT_EQ(writeCsv(table), kBom +
                                 "Name;\"mit ; darin\"\r\n"
                                 "\"sagt \"\"ja\"\"\";1,5\r\n"
                                 "\"zwei\nZeilen\";\"Wagen\rrücklauf\"\r\n"
                                 ";\xC3\xA4\r\n");
}

// The expected bytes leave out the byte order mark, which the loop puts in front.
struct TableCase {
  const char* what;
  CsvTable (*table)(const AuditFigures&);
  std::string bytes;
};

TEST(AuditCsv, EveryTableOfTheFigures) {
  // Shares are rounded to one decimal, so 5 of 12 gives 41,7. A missing slope leaves three empty
  // cells but keeps its N. The upper edge of a bin is its lower edge plus the width, -2 + 2 = 0.
  // The two cases without follow-up appear in no outcome row.
  const TableCase cases[] = {
      {"agreement", agreementTable,
       "Kennzahl;Anteil (%);Anzahl;N;weniger als 10\r\n"
       "Gleicher Plan;50,0;6;12;nein\r\n"
       "Übereinstimmend;41,7;5;12;nein\r\n"
       "Plan des Vorschlags oder einer Alternative;75,0;9;12;nein\r\n"},
      {"amount differences", amountDifferenceTable,
       "Muskel und Operation;Mittlere absolute Abweichung (mm);N;weniger als 10\r\n"
       "Rect. medialis Rücklagerung;0,42;10;nein\r\n"
       "Obl. inferior Faltung;1,00;3;ja\r\n"},
      {"outcome", outcomeTable,
       "Fälle;Anteil Erfolg (%);Erfolge;N;weniger als 10\r\n"
       "Alle;70,0;7;10;nein\r\n"
       "Begleitschielen;66,7;6;9;ja\r\n"
       "N4-Parese;100,0;1;1;ja\r\n"
       "Wie vorgeschlagen operiert;80,0;4;5;ja\r\n"
       "Anders operiert;60,0;3;5;ja\r\n"},
      {"slopes", doseSlopeTable,
       "Muskel und Operation;Steigung (°/mm);95 % untere Grenze;95 % obere Grenze;N;weniger als 10\r\n"
       "Rect. medialis Rücklagerung;2,900;2,500;3,300;10;nein\r\n"
       "Rect. inferior Rücklagerung;;;;1;ja\r\n"},
      {"residuals", residualTable,
       "Winkel;von (°);bis unter (°);Anzahl\r\n"
       "HD;-2,0;0,0;3\r\n"
       "HD;0,0;2,0;6\r\n"
       "HD;2,0;4,0;1\r\n"
       "VD;0,0;2,0;10\r\n"},
  };
  for (const TableCase& t : cases) EXPECT_EQ(writeCsv(t.table(writerFigures())), kBom + t.bytes) << t.what;
}

TEST(AuditCsv, OneRowPerDosePoint) {
  std::string expected = kBom + "Muskel und Operation;Dosis (mm);Korrektur (°)\r\n";
  // Ten equal points must stay ten rows, since points are neither merged nor averaged. The
  // inferior point below is listed although its group has no slope.
  for (int i = 0; i < 10; ++i) expected += "Rect. medialis Rücklagerung;5,0;14,5\r\n";
  expected += "Rect. inferior Rücklagerung;3,0;5,0\r\n";
  EXPECT_EQ(writeCsv(dosePointTable(writerFigures())), expected);
}

}  // namespace
}  // namespace velaro::audit::testing
