/*
 * Checks that each proposed operation becomes a mark with the eye, muscle, kind and label that its
 * line of the indication text stands for. Hand-filled dose tables go through buildOperationLines
 * and composeIndikation and are compared with marks written out in full. Random records then run
 * through the whole engine, where the marks are held against both the text and the nonzero table
 * cells. Both tests cut the text at its line ends and pair line and operation by index, so order
 * counts as much as content.
 */
#include "engine/operation_marks.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <vector>

#include "case_builder.h"
#include "casedata/field_catalogue.h"
#include "engine/indication_text.h"

using namespace velaro;

namespace {

using K = MarkKind;

// Splits at "\r\n" only. An empty line between two breaks is kept, but nothing is added after a
// closing break: "a\r\n\r\nb\r\n" gives "a", "" and "b", and an empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    // Steps over both characters of the break; otherwise the next line would start with "\n".
    start = end + 2;
  }
  // Keeps a last line that has no break. After a closing break start equals the size, and an extra
  // empty line here would upset the comparison with the number of operations.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::vector<OperationMark> marksOf(const Operations& operations) {
  std::vector<OperationMark> marks;
  for (const ProposedOperation& operation : operations) marks.push_back(operationMark(operation));
  return marks;
}

// The expected marks stand in the order of the text: by muscle, the right eye before the left, and
// within one cell pair the main amount before the anterior part or the suture.
struct LineForm {
  const char* name;
  // Writes finished amounts straight into the tables, so a form can be tested without a record
  // whose findings lead to it.
  std::function<void(ResultStore&)> tables;
  std::vector<OperationMark> expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineForm; a failure then shows the name instead of the bytes of the struct.
void PrintTo(const LineForm& c, std::ostream* os) { *os << c.name; }

class EveryLineForm : public testing::TestWithParam<LineForm> {};

// Each line the text writer makes from a finished table cell: the sign of a main amount says
// recession (-) or plication (+); suture, shifts, transpositions, tenotomy and myotomy are drawn by
// their name alone.
TEST_P(EveryLineForm, BecomesTheMarkOfItsEyeAndMuscle) {
  // The expected lists cover only the cells a case writes, so the other doses of a new store have
  // to be zero.
  ResultStore store;
  GetParam().tables(store);
  const Operations operations = buildOperationLines(store);
  EXPECT_EQ(marksOf(operations), GetParam().expected);
  // Each mark's words stand in its own line of the text.
  const std::vector<std::string> lines = linesOf(composeIndikation(store));
  // Has to stop the test on a mismatch, since the loop below indexes lines by the number of
  // operations.
  ASSERT_EQ(lines.size(), operations.size());
  for (std::size_t i = 0; i < operations.size(); ++i)
    EXPECT_NE(lines[i].find(" " + marksOf(operations)[i].label), std::string::npos) << lines[i];
}

constexpr auto R = RightEye;
constexpr auto L = LeftEye;

// The case names contain spaces and commas, which googletest does not allow in test names, so the
// cases are numbered and the name appears only through PrintTo.
INSTANTIATE_TEST_SUITE_P(
    Forms, EveryLineForm,
    testing::Values(LineForm{"recti recessed",
                             [](ResultStore& s) {
                               // The sign goes into the kind and the label keeps the size, with a
                               // decimal comma and one decimal: -6.5 gives Recession and "6,5 mm".
                               s.doses.doseMain(RectLateralis, R) = -6.5f;
                               s.doses.doseMain(RectMedialis, L) = -5;
                               s.doses.doseMain(RectSuperior, R) = -4;
                               s.doses.doseMain(RectInferior, L) = -3;
                             },
                             {{R, RectLateralis, K::Recession, "Rücklagerung 6,5 mm"},
                              {L, RectMedialis, K::Recession, "Rücklagerung 5,0 mm"},
                              {R, RectSuperior, K::Recession, "Rücklagerung 4,0 mm"},
                              {L, RectInferior, K::Recession, "Rücklagerung 3,0 mm"}}},
                    LineForm{"recti plicated",
                             [](ResultStore& s) {
                               s.doses.doseMain(RectLateralis, L) = 5;
                               s.doses.doseMain(RectMedialis, R) = 4;
                               s.doses.doseMain(RectSuperior, L) = 3;
                               s.doses.doseMain(RectInferior, R) = 2.5f;
                             },
                             {{L, RectLateralis, K::Plication, "Faltung 5,0 mm"},
                              {R, RectMedialis, K::Plication, "Faltung 4,0 mm"},
                              {L, RectSuperior, K::Plication, "Faltung 3,0 mm"},
                              {R, RectInferior, K::Plication, "Faltung 2,5 mm"}}},
                    LineForm{"recti with suture, one beside a recession",
                             [](ResultStore& s) {
                               // The 18 does not come back in the expected label: a suture mark
                               // carries the name of the operation without its amount.
                               s.doses.doseFaden(RectLateralis, R) = 18;
                               // This amount and the suture in the same muscle and eye are two
                               // operations and give two marks, the recession first.
                               s.doses.doseMain(RectMedialis, L) = -3;
                               s.doses.doseFaden(RectMedialis, L) = 14;
                               s.doses.doseFaden(RectSuperior, R) = 10;
                               s.doses.doseFaden(RectInferior, L) = 9;
                             },
                             {{R, RectLateralis, K::Special, "Fadenoperation"},
                              {L, RectMedialis, K::Recession, "Rücklagerung 3,0 mm"},
                              {L, RectMedialis, K::Special, "Fadenoperation"},
                              {R, RectSuperior, K::Special, "Fadenoperation"},
                              {L, RectInferior, K::Special, "Fadenoperation"}}},
                    LineForm{"shifts one way",
                             [](ResultStore& s) {
                               // The same positive amount means a different direction for each
                               // muscle: 2 moves the lateral rectus up but the medial rectus down.
                               for (int muscle = 1; muscle <= kMuscles; ++muscle) s.doses.doseShift(muscle, R) = 2;
                             },
                             {{R, RectLateralis, K::Special, "Ansatz nach oben"},
                              {R, RectMedialis, K::Special, "Ansatz nach unten"},
                              {R, RectSuperior, K::Special, "Ansatz nach nasal"},
                              {R, RectInferior, K::Special, "Ansatz nach temporal"},
                              {R, OblSuperior, K::Special, "Ansatz zum Limbus"},
                              {R, OblInferior, K::Special, "Ansatz zum hinteren Pol"}}},
                    LineForm{"shifts the other way",
                             [](ResultStore& s) {
                               for (int muscle = 1; muscle <= kMuscles; ++muscle) s.doses.doseShift(muscle, L) = -2;
                             },
                             {{L, RectLateralis, K::Special, "Ansatz nach unten"},
                              {L, RectMedialis, K::Special, "Ansatz nach oben"},
                              {L, RectSuperior, K::Special, "Ansatz nach temporal"},
                              {L, RectInferior, K::Special, "Ansatz nach nasal"},
                              {L, OblSuperior, K::Special, "Ansatz zum hinteren Pol"},
                              {L, OblInferior, K::Special, "Ansatz zum Limbus"}}},
                    LineForm{"transpositions, and 99 as the medial rectus' amount",
                             [](ResultStore& s) {
                               // 99 selects the transposition for four of these muscles. The
                               // medial rectus has none, so there it reads as a positive shift and
                               // gives the same label as 2 does.
                               for (int muscle : {RectLateralis, RectMedialis, RectSuperior, RectInferior, OblSuperior})
                                 s.doses.doseShift(muscle, R) = 99;
                             },
                             {{R, RectLateralis, K::Special, "Splitting und Transposition"},
                              {R, RectMedialis, K::Special, "Ansatz nach unten"},
                              {R, RectSuperior, K::Special, "Teiltransposition nach Hummelsheim"},
                              {R, RectInferior, K::Special, "Teiltransposition nach Hummelsheim"},
                              {R, OblSuperior, K::Special, "Sehnensplitting und Transposition"}}},
                    LineForm{"tenotomy and myotomy",
                             [](ResultStore& s) {
                               // 99 is positive, but it must not pass for a plication of 99 mm: in
                               // the main cell of an oblique it selects tenotomy or myotomy and
                               // the kind Special.
                               s.doses.doseMain(OblSuperior, R) = 99;
                               s.doses.doseMain(OblInferior, L) = 99;
                             },
                             {{R, OblSuperior, K::Special, "Hinterrand Tenotomie"},
                              {L, OblInferior, K::Special, "Hinterrand Myotomie"}}},
                    LineForm{"whole obliques",
                             [](ResultStore& s) {
                               // Equal main and anterior amounts merge into one line for the whole
                               // muscle, without "Hinterrand" or "Vorderrand".
                               s.doses.doseMain(OblSuperior, R) = s.doses.doseAnterior(OblSuperior, R) = -5;
                               // A main amount of 2 beside an empty anterior cell also gives a
                               // single line that names no part.
                               s.doses.doseMain(OblSuperior, L) = 2;
                               s.doses.doseMain(OblInferior, R) = s.doses.doseAnterior(OblInferior, R) = -8;
                               s.doses.doseMain(OblInferior, L) = 3;
                             },
                             {{R, OblSuperior, K::Recession, "Rücklagerung 5,0 mm"},
                              {L, OblSuperior, K::Plication, "Faltung 2,0 mm"},
                              {R, OblInferior, K::Recession, "Rücklagerung 8,0 mm"},
                              {L, OblInferior, K::Plication, "Faltung 3,0 mm"}}},
                    LineForm{"posterior and anterior parts",
                             [](ResultStore& s) {
                               for (int muscle : {OblSuperior, OblInferior}) {
                                 // Main -10 and anterior -4 differ, so the muscle is split into
                                 // two lines, the main amount as "Hinterrand" first and the
                                 // anterior one as "Vorderrand" after it.
                                 s.doses.doseMain(muscle, R) = -10;
                                 s.doses.doseAnterior(muscle, R) = -4;
                                 s.doses.doseMain(muscle, L) = 10;
                                 s.doses.doseAnterior(muscle, L) = 4;
                               }
                             },
                             {{R, OblSuperior, K::Recession, "Hinterrand Rücklagerung 10,0 mm"},
                              {R, OblSuperior, K::Recession, "Vorderrand Rücklagerung 4,0 mm"},
                              {L, OblSuperior, K::Plication, "Hinterrand Faltung 10,0 mm"},
                              {L, OblSuperior, K::Plication, "Vorderrand Faltung 4,0 mm"},
                              {R, OblInferior, K::Recession, "Hinterrand Rücklagerung 10,0 mm"},
                              {R, OblInferior, K::Recession, "Vorderrand Rücklagerung 4,0 mm"},
                              {L, OblInferior, K::Plication, "Hinterrand Faltung 10,0 mm"},
                              {L, OblInferior, K::Plication, "Vorderrand Faltung 4,0 mm"}}}));

// Reads the tables alone, never the text or the operations, and so gives the random test an
// independent answer. A nonzero value of either sign counts, and so does the marker 99.
bool operated(const ResultStore& s, int muscle, int eye) {
  return s.doses.doseMain(muscle, eye) != 0 || s.doses.doseAnterior(muscle, eye) != 0 ||
         s.doses.doseFaden(muscle, eye) != 0 || s.doses.doseShift(muscle, eye) != 0;
}

// Over whole records: each operation stands as its line of the indication text, in order, and the
// marked muscles are exactly the ones the finished tables operate on.
TEST(OperationMark, MarksExactlyTheOperatedMusclesOfWholeRecords) {
  // The fixed seed starts the generator alike in each run, so a failing record comes up again.
  std::mt19937 random(2007);
  std::set<std::string> forms;  // muscle and label up to the amount
  for (int i = 0; i < 20000; ++i) {
    CaseRun run(randomRecord(random));
    // Muscles count from 1, hence the extra row. The array is cleared for each record, so no mark
    // carries over from the one before.
    bool drawn[kMuscles + 1][kEyes + 1] = {};
    std::vector<std::string> lines = linesOf(run.out.indikation);
    // Empty lines belong to no operation; left in, they would spoil the count and shift the
    // pairing by index.
    std::erase(lines, std::string());
    ASSERT_EQ(lines.size(), run.out.operations.size()) << run.out.indikation;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      ASSERT_EQ(run.out.operations[k].line, lines[k]);
      const OperationMark mark = operationMark(run.out.operations[k]);
      ASSERT_NE(lines[k].find(" " + mark.label), std::string::npos) << lines[k];
      // A flag and not a count: a recession and a suture on one muscle set the same cell twice.
      drawn[mark.muscle][mark.eye] = true;
      // Cutting at the first digit lets "Rücklagerung 6,5 mm" and "Rücklagerung 5,0 mm" count as
      // one form per muscle. A label without digits is kept whole, as find_first_of then returns
      // npos. The eye is left out, so both sides share a form.
      forms.insert(std::to_string(mark.muscle) + " " + mark.label.substr(0, mark.label.find_first_of("0123456789")));
    }
    // Works in both directions: a mark on a muscle with empty cells fails, and so does a dosed
    // muscle that is missing from text and operations alike, which the comparison line by line
    // cannot notice.
    for (int muscle = 1; muscle <= kMuscles; ++muscle)
      for (int eye = RightEye; eye <= LeftEye; ++eye)
        ASSERT_EQ(drawn[muscle][eye], operated(run.store, muscle, eye)) << run.out.indikation;
  }
  // Worth its time only if the records reach most line forms. The engine writes 42: recession,
  // plication and suture of each rectus (12), two shifts of each muscle (12), the transpositions of
  // lateral, superior and inferior rectus and superior oblique (4), and of each oblique the whole and
  // the posterior and anterior part recessed or plicated (12), tenotomy and myotomy (2). The
  // literal table above has every one of them; the records reach more than half.
  EXPECT_GT(forms.size(), 21u);
}

}  // namespace
