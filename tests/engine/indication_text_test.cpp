/*
 * Fills a ResultStore by hand, without running the engine, and compares the text composed from it
 * with expected strings. For operations the dose tables come first, buildOperationLines turns them
 * into line slots and composeIndikation joins the slots, so the three steps depend on that order.
 * For hints composeHinweis joins the diagnosis lines and then names the deviations left
 * unconsidered. Two tests push the line lists past their capacity.
 */
#include "engine/indication_text.h"

#include <gtest/gtest.h>

#include <functional>

#include "case_builder.h"

using namespace velaro;

namespace {

struct Lines {
  const char* name;
  // Writes the doses of one case into an empty store; std::function lets lambdas of different
  // types share one table.
  std::function<void(ResultStore&)> setup;
  std::string expected;  // operation text, lines ended by CR LF
};

// Found by argument-dependent lookup when GoogleTest prints a case; without it the bytes of the
// struct would be shown.
void PrintTo(const Lines& c, std::ostream* os) { *os << c.name; }

class OperationLines : public testing::TestWithParam<Lines> {};

TEST_P(OperationLines, AreComposedFromTheFinishedTables) {
  ResultStore store;
  GetParam().setup(store);
  // Must run after the setup and before the text is composed, since the text is joined from the
  // slots it fills.
  buildOperationLines(store);
  EXPECT_EQ(composeIndikation(store), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, OperationLines,
    testing::Values(
        Lines{"recession", [](ResultStore& s) { s.doses.doseMain(RectLateralis, RightEye) = -6.5f; },
              "RA Rect. lateralis Rücklagerung 6,5 mm\r\n"},
        Lines{"plication", [](ResultStore& s) { s.doses.doseMain(RectLateralis, RightEye) = 5; },
              "RA Rect. lateralis Faltung 5,0 mm\r\n"},
        Lines{"suture", [](ResultStore& s) { s.doses.doseFaden(RectMedialis, LeftEye) = 14; },
              "LA Rect. medialis Fadenoperation 14,0 mm\r\n"},
        Lines{"lateral transposition", [](ResultStore& s) { s.doses.doseShift(RectLateralis, RightEye) = 99; },
              "RA Rect. lateralis Splitting und Transposition\r\n"},
        Lines{"lateral shift up", [](ResultStore& s) { s.doses.doseShift(RectLateralis, RightEye) = 3; },
              "RA Rect. lateralis Ansatz nach oben 3,0 mm\r\n"},
        Lines{"medial shift", [](ResultStore& s) { s.doses.doseShift(RectMedialis, RightEye) = 3; },
              "RA Rect. medialis Ansatz nach unten 3,0 mm\r\n"},
        Lines{"medial 99 is an amount", [](ResultStore& s) { s.doses.doseShift(RectMedialis, LeftEye) = 99; },
              "LA Rect. medialis Ansatz nach unten 99,0 mm\r\n"},
        Lines{"vertical shifts",
              [](ResultStore& s) {
                // One sign has two meanings: minus moves the superior rectus towards temporal and
                // the inferior rectus towards nasal.
                s.doses.doseShift(RectSuperior, RightEye) = -2;
                s.doses.doseShift(RectInferior, RightEye) = -2;
              },
              "RA Rect. superior Ansatz nach temporal 2,0 mm\r\nRA Rect. inferior Ansatz nach nasal 2,0 mm\r\n"},
        Lines{"Hummelsheim, superior first",
              [](ResultStore& s) {
                // Set in reverse of the expected lines, so the muscle order and not the order of
                // writing decides. On the vertical recti 99 names an operation, while the medial
                // rectus prints it as 99,0 mm.
                s.doses.doseShift(RectInferior, LeftEye) = 99;
                s.doses.doseShift(RectSuperior, LeftEye) = 99;
              },
              "LA Rect. superior Teiltransposition nach Hummelsheim\r\n"
              "LA Rect. inferior Teiltransposition nach Hummelsheim\r\n"},
        Lines{"tenotomy", [](ResultStore& s) { s.doses.doseMain(OblSuperior, RightEye) = 99; },
              "RA Obl. superior Hinterrand Tenotomie\r\n"},
        Lines{"myotomy", [](ResultStore& s) { s.doses.doseMain(OblInferior, LeftEye) = 99; },
              "LA Obl. inferior Hinterrand Myotomie\r\n"},
        Lines{"whole inferior oblique",
              [](ResultStore& s) {
                s.doses.doseMain(OblInferior, RightEye) = -8;
                // Equal amounts behind and in front merge into one line for the whole muscle,
                // without Hinterrand or Vorderrand.
                s.doses.doseAnterior(OblInferior, RightEye) = -8;
              },
              "RA Obl. inferior Rücklagerung 8,0 mm\r\n"},
        Lines{
            "posterior and anterior part",
            [](ResultStore& s) {
              // Different amounts stay apart, the posterior part first. The small plication below,
              // with only 2 in the main table, is still written as the whole muscle.
              s.doses.doseMain(OblInferior, RightEye) = -10;
              s.doses.doseAnterior(OblInferior, RightEye) = -5;
            },
            "RA Obl. inferior Hinterrand Rücklagerung 10,0 mm\r\nRA Obl. inferior Vorderrand Rücklagerung 5,0 mm\r\n"},
        Lines{"small plication is whole muscle", [](ResultStore& s) { s.doses.doseMain(OblSuperior, LeftEye) = 2; },
              "LA Obl. superior Faltung 2,0 mm\r\n"},
        Lines{"anterior part alone", [](ResultStore& s) { s.doses.doseAnterior(OblSuperior, RightEye) = 4; },
              "RA Obl. superior Vorderrand Faltung 4,0 mm\r\n"},
        Lines{
            "oblique shifts",
            [](ResultStore& s) {
              s.doses.doseShift(OblSuperior, RightEye) = 99;
              // Minus moves the superior oblique towards the posterior pole and the inferior
              // oblique towards the limbus; 99 gives a named operation without an amount.
              s.doses.doseShift(OblSuperior, LeftEye) = -3;
              s.doses.doseShift(OblInferior, RightEye) = -2.5f;
            },
            "RA Obl. superior Sehnensplitting und Transposition\r\nLA Obl. superior Ansatz zum hinteren Pol 3,0 mm\r\n"
            "RA Obl. inferior Ansatz zum Limbus 2,5 mm\r\n"},
        Lines{"muscle order, right eye first, main then suture then shift",
              [](ResultStore& s) {
                s.doses.doseShift(RectMedialis, RightEye) = -2;
                s.doses.doseFaden(RectMedialis, RightEye) = 12;
                s.doses.doseMain(RectMedialis, LeftEye) = -4;
                s.doses.doseMain(RectMedialis, RightEye) = -4;
                s.doses.doseMain(RectLateralis, LeftEye) = 5;
              },
              "LA Rect. lateralis Faltung 5,0 mm\r\nRA Rect. medialis Rücklagerung 4,0 mm\r\n"
              "RA Rect. medialis Fadenoperation 12,0 mm\r\nRA Rect. medialis Ansatz nach oben 2,0 mm\r\n"
              "LA Rect. medialis Rücklagerung 4,0 mm\r\n"},
        Lines{"nothing", [](ResultStore&) {}, ""}));

TEST(OperationLines, NeverPassTwentySlots) {
  ResultStore store;
  for (int m = 1; m <= kMuscles; ++m)
    for (int e = RightEye; e <= LeftEye; ++e) {
      // Three doses for both eyes make six lines per muscle, more in total than the slots can
      // take.
      store.doses.doseMain(m, e) = 20;
      store.doses.doseFaden(m, e) = 20;
      store.doses.doseShift(m, e) = 20;
    }
  buildOperationLines(store);
  EXPECT_EQ(store.indicationLines.next(), kLineSlots + 1);
  // Lateral, medial and superior rectus use 3 * 6 = 18 slots; the right inferior rectus fills 19
  // with its main dose and 20 with the suture, and its shift is dropped.
  EXPECT_EQ(store.indicationLines.slot(kLineSlots), "RA Rect. inferior Fadenoperation 20,0 mm");
  std::string text = composeIndikation(store);
  // The last line has its line end too, even with the slots full.
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

struct Hint {
  // True means the deviation was considered; false puts its name in the hint. Two names share one
  // ending, as in "Horizontal- und Vertikaldeviation".
  bool horizontal, vertical, cyclo;
  // Only the part behind the diagnosis lines; it ends without CR LF.
  const char* expected;
};

void PrintTo(const Hint& c, std::ostream* os) {
  *os << "considered H " << c.horizontal << " V " << c.vertical << " Z " << c.cyclo;
}

class NotConsidered : public testing::TestWithParam<Hint> {};

TEST_P(NotConsidered, HintFollowsTheDiagnosisLines) {
  const Hint& c = GetParam();
  ResultStore store;
  store.diagnosisLines.add("Zeile 1");
  store.diagnosisLines.add("Zeile 2");
  store.horizontalConsidered = c.horizontal;
  store.verticalConsidered = c.vertical;
  store.cycloConsidered = c.cyclo;
  EXPECT_EQ(composeHinweis(store), std::string("Zeile 1\r\nZeile 2\r\n") + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotConsidered,
    testing::Values(
        Hint{true, true, true, ""},
        Hint{false, true, true, "Nicht berücksichtigt: Horizontaldeviation, erff. mit weiterem Eingriff korrigieren!"},
        Hint{true, false, true, "Nicht berücksichtigt: Vertikaldeviation, erff. mit weiterem Eingriff korrigieren!"},
        Hint{true, true, false, "Nicht berücksichtigt: Zyklodeviation, erff. mit weiterem Eingriff korrigieren!"},
        Hint{false, false, true,
             "Nicht berücksichtigt: Horizontal- und Vertikaldeviation, erff. mit weiterem Eingriff korrigieren!"},
        Hint{false, true, false,
             "Nicht berücksichtigt: Horizontal- und Zyklodeviation, erff. mit weiterem Eingriff korrigieren!"},
        Hint{true, false, false,
             "Nicht berücksichtigt: Vertikal- und Zyklodeviation, erff. mit weiterem Eingriff korrigieren!"}));

TEST(Hinweis, AnOperationWithoutDiagnosisLinesStillListsTheEmptySlots) {
  ResultStore store;
  store.diagnosisLines.add("");
  store.anyOperation = true;
  EXPECT_EQ(composeHinweis(store), "\r\n");
}

TEST(Hinweis, TwentyOneLinesKeepTheFirstTwenty) {
  ResultStore store;
  // The twenty-first add is dropped and leaves the earlier lines in place, so next() stays one
  // past the last slot.
  for (int i = 1; i <= 21; ++i) store.diagnosisLines.add("Zeile " + std::to_string(i));
  EXPECT_EQ(store.diagnosisLines.next(), kLineSlots + 1);
  std::string text = composeHinweis(store);
  EXPECT_NE(text.find("Zeile 20\r\n"), std::string::npos);
  EXPECT_EQ(text.find("Zeile 21"), std::string::npos);
}

}  // namespace
