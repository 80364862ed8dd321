// The box texts of the working window as its users know them: keys, leaving, defaults, what is
// stored, how values spread, what a group presets, the load, and what "Indikation" computes with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "form/box_text.h"
#include "form/form_model.h"
#include "form_test_names.h"
#include "refusal_texts.h"

using namespace velaro;
using namespace velaro::form;
using namespace velaro::refusal;

namespace {

using I = FieldId;
using G = DiagGroup;
using M = FillMode;

// A freshly loaded window: its own record, result and model.
struct Window {
  CaseRecord record;
  FormModel model{record};
};

std::string boxName(FieldId id) { return std::string(field(id).boxName); }

// The value a box's field holds in the record, as text: numbers, letters and names alike.
std::string stored(const CaseRecord& record, FieldId id) {
  const FieldSpec& spec = field(id);
  if (spec.number) return std::to_string(record.*spec.number);
  if (spec.text) return record.*spec.text;
  const std::optional<Date>& date = record.*spec.date;
  if (!date) return "unset";
  return std::to_string(date->day) + "." + std::to_string(date->month) + "." + std::to_string(date->year);
}

// Stands in for a line edit: the model judges each key first; a key that lands is added (Backspace
// takes the last character away) unless the box is full, and the box reports its new text. With
// `overWhole` the first key replaces the whole text, as typing over a selection does. Returns the
// messages the keys told.
std::vector<std::string> type(FormModel& model, FieldId id, std::u16string_view keys, bool overWhole = false) {
  std::vector<std::string> messages;
  const int keyLength = field(id).limits.keyLength;
  for (char16_t key : keys) {
    const KeyVerdict verdict = model.keyTyped(id, key);
    if (!verdict.message.empty()) messages.emplace_back(verdict.message);
    if (!verdict.lands) continue;
    std::u16string text = overWhole ? std::u16string() : model.text(id);
    overWhole = false;
    if (key == kBackspace) {
      if (!text.empty()) text.pop_back();
    } else if (keyLength == 0 || text.size() < static_cast<size_t>(keyLength)) {
      text += key;
    }
    model.textEdited(id, text);
  }
  return messages;
}

// Focuses the box and types over its whole text.
void enter(FormModel& model, FieldId id, std::u16string_view keys) {
  ASSERT_TRUE(model.boxEnabled(id)) << boxName(id);
  model.boxFocused(id);
  type(model, id, keys, true);
}

// Leaves the box as the window does: a refusal is shown, then the box takes its after-refusal text.
std::string leave(FormModel& model, FieldId id) {
  const std::string refusal(model.leaveBox(id));
  if (!refusal.empty()) model.refusalShown(id);
  return refusal;
}

TEST(FormModelTexts, KeysEmptyOrReplaceBeforeTheyLand) {
  struct Row {
    const char* tag;
    FieldId box;
    std::u16string_view start, keys, text;
    std::string_view stored;
  };
  const Row kRows[] = {
      {"minus empties the angle", I::hdpp, u"12", u"-", u"-", "0"},
      {"negative angle typed in full", I::hdpp, u"12", u"-12", u"-12", "-12"},
      {"plus empties the angle", I::vdo, u"3", u"+7", u"+7", "7"},
      {"full angle box empties", I::hdpp, u"+10", u"5", u"5", "5"},  // three characters fill it
      {"digit appends below three", I::cdpp, u"12", u"3", u"123", "123"},
      {"backspace empties the angle", I::hdn, u"12", u"\b", u"", "0"},
      {"minus empties the excursion", I::laauf, u"7", u"-3", u"-3", "-3"},
      {"full head posture box empties", I::zhorz, u"-10", u"4", u"4", "4"},
      {"full axial length empties", I::alra, u"24", u"22", u"22", "22"},  // two characters fill it
      {"axial digit appends below two", I::alla, u"2", u"5", u"25", "25"},
      {"axial minus does not empty", I::alla, u"2", u"-", u"2-", "2"},  // the number before the minus
      {"backspace empties the axial length", I::alla, u"24", u"\b", u"", "0"},
      {"lower-case j becomes J", I::nrc, u"N", u"j", u"J", "J"},
      {"N replaces J", I::nrc, u"J", u"N", u"N", "N"},
      {"squinting eye l becomes L", I::sqe, u"R", u"l", u"L", "L"},
      {"squinting eye b becomes B", I::sqe, u"R", u"b", u"B", "B"},
      {"backspace empties the surname", I::name, u"Meier", u"\b", u"", ""},
      {"surname typed", I::name, u"", u"Müller", u"Müller", "Müller"},
      {"first name longer than 20 while typing", I::firstname, u"", u"Maximilian-Alexander-Jo",
       u"Maximilian-Alexander-Jo", "Maximilian-Alexander-Jo"},
      {"backspace empties the date", I::doexam, u"TT.MM.JJJJ", u"\b", u"", "unset"},
      {"date stored once valid", I::dobirth, u"", u"3.10.1990", u"3.10.1990", "3.10.1990"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.tag);
    Window window;
    window.model.textEdited(row.box, row.start);
    window.model.boxFocused(row.box);
    EXPECT_TRUE(type(window.model, row.box, row.keys).empty());
    EXPECT_EQ(window.model.text(row.box), row.text);
    EXPECT_EQ(stored(window.record, row.box), row.stored);
  }
}

TEST(FormModelTexts, WrongLettersAreToldButNotBlocked) {
  struct Row {
    const char* tag;
    FieldId box;
    std::u16string_view start, key, text;
    std::string_view stored, message;
  };
  const Row kRows[] = {
      {"NRK backspace", I::nrc, u"N", u"\b", u"", "", kNrc},
      {"NRK wrong letter into a full box", I::nrc, u"N", u"x", u"N", "N", kNrc},  // one letter fills it
      {"NRK wrong letter lands in an empty box", I::nrc, u"", u"y", u"Y", "Y", kNrc},
      {"squinting eye wrong letter", I::sqe, u"R", u"x", u"R", "R", kSqe},
      {"squinting eye backspace", I::sqe, u"L", u"\b", u"", "", kSqe},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.tag);
    Window window;
    window.model.textEdited(row.box, row.start);
    window.model.boxFocused(row.box);
    EXPECT_EQ(type(window.model, row.box, row.key), std::vector<std::string>{std::string(row.message)});
    EXPECT_EQ(window.model.text(row.box), row.text);
    EXPECT_EQ(stored(window.record, row.box), row.stored);
  }
}

// A refused box stays the one the user is in; an accepted one is left.
TEST(FormModelTexts, LeavingRestoresDefaultsOrRefuses) {
  struct Row {
    const char* tag;
    FieldId box;
    std::u16string entered;
    std::string_view message;
    std::u16string text;
    std::string stored;
  };
  const std::u16string thirty(30, u'a');
  const std::u16string twenty(20, u'b');
  const std::string thirtyStored(30, 'a');
  const std::string twentyStored(20, 'b');
  const Row kRows[] = {
      {"angle 50", I::hdpp, u"50", "", u"50", "50"},
      {"angle -50", I::vdreu, u"-50", "", u"-50", "-50"},
      {"angle 51", I::hdpp, u"51", kAngle, u"51", "51"},
      {"angle -51", I::vdli, u"-51", kAngle, u"-51", "-51"},
      {"angle 2.5 ties to even", I::hdpp, u"2.5", "", u"2.5", "2"},
      {"angle 3.5 ties to even", I::hdpp, u"3.5", "", u"3.5", "4"},
      {"bare fraction", I::hdo, u".5", "", u".5", "0"},  // 0.5 ties to the even 0
      {"angle with letters", I::hdpp, u"12a", kNotANumber, u"12a", "12"},
      {"lone sign", I::hdu, u"-", kNotANumber, u"-", "0"},
      {"decimal comma", I::vdpp, u"2,5", kNotANumber, u"2,5", "2"},  // the number ends at the comma
      {"exponent in range", I::hdpp, u"5e0", "", u"5e0", "5"},
      {"exponent beyond 16 bits", I::hdpp, u"1e5", kAngle, u"1e5", "32767"},  // 100000 clamped to 2^15 - 1
      {"empty angle", I::hdlio, u"", "", u"0", "0"},
      {"near angle 51", I::hdn, u"51", kAngle, u"51", "51"},
      {"head posture 51", I::zneig, u"51", kAngle, u"51", "51"},
      {"empty head posture", I::zvert, u"", "", u"0", "0"},
      {"cyclo 51", I::cdu, u"51", kCyclo, u"51", "51"},
      {"cyclo -50", I::cdo, u"-50", "", u"-50", "-50"},
      {"empty cyclo", I::cdpp, u"", "", u"0", "0"},
      {"excursion 11", I::laabd, u"11", "", u"11", "11"},
      {"excursion -12", I::raadd, u"-12", kExcursion, u"-12", "-12"},
      {"excursion letters", I::raabw, u"ab", kNotANumber, u"ab", "0"},
      {"empty excursion", I::laabw, u"", "", u"10", "10"},
      {"elevation -8", I::raauf, u"-8", "", u"-8", "-8"},
      {"elevation 9", I::laauf, u"9", kElevation, u"9", "9"},
      {"empty elevation", I::raauf, u"", "", u"7", "7"},
      {"axial 17", I::alra, u"17", "", u"17", "17"},
      {"axial 35", I::alla, u"35", "", u"35", "35"},
      {"axial 16", I::alra, u"16", kAxialLength, u"16", "16"},
      {"axial 36", I::alla, u"36", kAxialLength, u"36", "36"},
      {"axial negative", I::alla, u"-2", kAxialLength, u"-2", "-2"},
      {"empty axial", I::alra, u"", "", u"24", "24"},
      {"NRK J", I::nrc, u"J", "", u"J", "J"},
      {"NRK wrong letter", I::nrc, u"x", kNrc, u"X", "X"},
      {"empty NRK", I::nrc, u"", "", u"N", "N"},
      {"squinting eye B", I::sqe, u"b", "", u"B", "B"},
      {"squinting eye wrong letter", I::sqe, u"q", kSqe, u"Q", "Q"},
      {"empty squinting eye", I::sqe, u"", "", u"R", "R"},
      {"surname of 30", I::name, thirty, "", thirty, thirtyStored},
      {"surname of 31", I::name, thirty + u"a", kSurname, thirty + u"a", thirtyStored + "a"},
      {"empty surname", I::name, u"", "", u"Name", "Name"},
      {"first name of 20", I::firstname, twenty, "", twenty, twentyStored},
      {"first name of 21", I::firstname, twenty + u"b", kFirstName, twenty + u"b", twentyStored + "b"},
      {"empty first name", I::firstname, u"", "", u"Vorname", "Vorname"},
      {"leap day", I::dobirth, u"29.02.2000", "", u"29.02.2000", "29.2.2000"},
      {"date prompt kept", I::doexam, u"TT.MM.JJJJ", "", u"TT.MM.JJJJ", "unset"},
      {"impossible date", I::dobirth, u"31.02.2000", kDate, u"TT.MM.JJJJ", "unset"},
      {"two-digit year", I::doexam, u"1.2.99", kDate, u"TT.MM.JJJJ", "unset"},
      {"empty date", I::doexam, u"", kDate, u"TT.MM.JJJJ", "unset"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.tag);
    Window window;
    window.model.boxFocused(row.box);
    window.model.textEdited(row.box, row.entered);
    EXPECT_EQ(leave(window.model, row.box), row.message);
    EXPECT_EQ(window.model.text(row.box), row.text);
    EXPECT_EQ(stored(window.record, row.box), row.stored);
    const std::optional<FieldId> stays = row.message.empty() ? std::nullopt : std::optional(row.box);
    EXPECT_EQ(window.model.activeBox(), stays);
  }
}

// What a box shows is what is stored and what its leave check judges; a text longer than the box
// is cut to what the box holds before it is read.
TEST(FormModelTexts, TheTextShownIsTheValueStoredAndChecked) {
  struct Row {
    FieldId box;
    std::u16string_view entered, shown;
    int16_t stored;
    std::string_view message;
  };
  const Row kRows[] = {
      {I::hdpp, u"2.5", u"2.5", 2, ""},   // ties to the even 2
      {I::hdpp, u"3.5", u"3.5", 4, ""},   // ties to the even 4
      {I::hdpp, u"-0.5", u"-0.", 0, ""},  // cut to three characters: -0
      {I::hdpp, u" 5", u" 5", 5, ""},
      {I::hdpp, u"12a", u"12a", 12, kNotANumber},
      {I::hdpp, u"2 0", u"2 0", 2, kNotANumber},
      {I::hdpp, u"1e5", u"1e5", 32767, kAngle},  // 100000 clamped to 2^15 - 1
      {I::hdpp, u"1e1", u"1e1", 10, ""},
      {I::hdpp, u"-", u"-", 0, kNotANumber},
      {I::hdpp, u"  ", u"  ", 0, kNotANumber},
      {I::hdpp, u"ä5", u"ä5", 0, kNotANumber},
      {I::hdpp, u"1234", u"123", 123, kAngle},
      {I::hdpp, u"50", u"50", 50, ""},
      {I::hdpp, u"-51", u"-51", -51, kAngle},
      {I::alra, u"16.5", u"16", 16, kAxialLength},  // cut to two characters
      {I::alra, u"17", u"17", 17, ""},
      {I::alla, u"35", u"35", 35, ""},
      {I::alla, u"36", u"36", 36, kAxialLength},
      {I::raauf, u"8.5", u"8.5", 8, ""},           // ties to the even 8, the highest elevation
      {I::raauf, u"9.5", u"9.5", 10, kElevation},  // ties to the even 10
      {I::laabd, u"-11", u"-11", -11, ""},
      {I::laabd, u"11.", u"11.", 11, ""},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(boxName(row.box) + " \"" + utf8(row.entered) + "\"");
    Window window;
    window.model.boxFocused(row.box);
    window.model.textEdited(row.box, row.entered);
    EXPECT_EQ(window.model.text(row.box), row.shown);
    EXPECT_EQ(window.record.*field(row.box).number, row.stored);
    EXPECT_EQ(window.record.*field(row.box).number, readBoxNumber(window.model.text(row.box)).value);
    EXPECT_EQ(window.model.leaveBox(row.box), row.message);
  }
}

// An empty box left takes its default as if it were typed: under "alle gleich" the default spreads.
TEST(FormModelTexts, TheDefaultOfAnEmptiedBoxRunsTheChangeHandling) {
  Window window;
  window.model.fillModeSelected(M::All);
  enter(window.model, I::hdu, u"5");
  type(window.model, I::hdu, u"\b");  // Backspace empties the box, and every HD box with it
  ASSERT_EQ(window.model.text(I::hdlio), u"");
  window.model.textEdited(I::vdpp, u"3");  // a later box, so that the default must count as changed last
  ASSERT_NE(window.model.lastChanged(), I::hdn);
  EXPECT_EQ(window.model.leaveBox(I::hdu), "");
  for (FieldId id : {I::hdlio, I::hdli, I::hdliu, I::hdo, I::hdpp, I::hdu, I::hdreo, I::hdre, I::hdreu, I::hdn})
    EXPECT_EQ(window.model.text(id), u"0") << boxName(id);
  EXPECT_EQ(window.model.lastChanged(), I::hdn);  // the near angle closes every HD box's copying order
}

TEST(FormModelTexts, AShownRefusalPutsOnlyTheDatePromptBack) {
  Window window;
  window.model.boxFocused(I::dobirth);
  window.model.textEdited(I::dobirth, u"3.10.1990");
  ASSERT_EQ(window.model.leaveBox(I::dobirth), "");
  window.model.boxFocused(I::dobirth);
  window.model.textEdited(I::dobirth, u"31.02.2000");
  EXPECT_EQ(leave(window.model, I::dobirth), kDate);
  EXPECT_EQ(window.model.text(I::dobirth), u"TT.MM.JJJJ");
  // The record keeps a date until a valid one is typed, the prompt included.
  EXPECT_EQ(window.record.dobirth, (Date{1990, 10, 3}));
  EXPECT_EQ(window.model.activeBox(), I::dobirth);
  EXPECT_EQ(window.model.leaveBox(I::dobirth), "");  // the prompt may be left at once

  window.model.boxFocused(I::hdpp);
  window.model.textEdited(I::hdpp, u"51");
  EXPECT_EQ(leave(window.model, I::hdpp), kAngle);
  EXPECT_EQ(window.model.text(I::hdpp), u"51");
  EXPECT_EQ(window.record.hdpp, 51);
  EXPECT_EQ(window.model.activeBox(), I::hdpp);
}

// The load's texts run the change handling, so the record's patient names follow them; the record
// keeps a date the prompt does not replace.
TEST(FormModelTexts, LoadPutsEveryTextAndValueBack) {
  Window window;
  FormModel& model = window.model;
  model.textEdited(I::name, u"Meier");
  model.textEdited(I::firstname, u"Hans");
  model.textEdited(I::doexam, u"1.2.2007");
  enter(model, I::zneig, u"12");
  model.doubleClicked(I::laauf);
  model.fillModeSelected(M::All);
  enter(model, I::hdpp, u"20");
  enter(model, I::cdu, u"-7");
  model.groupSelected(G::optN6Par);  // presets NRK "J"
  enter(model, I::alra, u"22");
  enter(model, I::sqe, u"l");
  enter(model, I::raabd, u"-3");
  model.load();
  for (const FieldSpec& spec : fieldCatalogue()) EXPECT_EQ(utf8(model.text(spec.id)), spec.defaultText) << spec.boxName;
  CaseRecord expected;  // a record's own starting values are the measurement defaults
  expected.name = "Name";
  expected.firstname = "Vorname";
  expected.doexam = Date{2007, 2, 1};
  for (const FieldSpec& spec : fieldCatalogue())
    EXPECT_EQ(stored(window.record, spec.id), stored(expected, spec.id)) << spec.boxName;
  EXPECT_EQ(window.record.diagGroup, G::None);
}

// The window's first load shows "Name" and "Vorname"; the record, which starts without names, must
// hold them too.
TEST(FormModelTexts, TheFirstLoadStoresThePatientNamesShown) {
  Window window;
  window.model.load();
  EXPECT_EQ(window.record.name, "Name");
  EXPECT_EQ(window.record.firstname, "Vorname");
  EXPECT_EQ(window.model.lastChanged(), std::nullopt);  // the grid already showed its "0"
}

const std::vector<FieldId> kAllHd = {I::hdlio, I::hdli,  I::hdliu, I::hdo,   I::hdpp,
                                     I::hdu,   I::hdreo, I::hdre,  I::hdreu, I::hdn};
const std::vector<FieldId> kAllVd = {I::vdlio, I::vdli, I::vdliu, I::vdo, I::vdpp, I::vdu, I::vdreo, I::vdre, I::vdreu};
const std::vector<FieldId> kAllCd = {I::cdo, I::cdpp, I::cdu};

std::vector<FieldId> joined(std::initializer_list<std::vector<FieldId>> parts) {
  std::vector<FieldId> all;
  for (const std::vector<FieldId>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

bool contains(const std::vector<FieldId>& boxes, FieldId id) { return std::ranges::find(boxes, id) != boxes.end(); }

// Every angle box shows `value` and stores `number` when listed, else keeps its load text "0".
void expectGrid(const Window& window, const std::vector<FieldId>& changed, std::u16string_view value, int16_t number) {
  for (FieldId id : joined({kAllHd, kAllVd, kAllCd})) {
    const bool reached = contains(changed, id);
    EXPECT_EQ(window.model.text(id), reached ? value : u"0") << boxName(id);
    EXPECT_EQ(window.record.*field(id).number, reached ? number : 0) << boxName(id);
  }
}

using Option = std::variant<FillMode, DiagGroup>;

void select(FormModel& model, Option option) {
  if (const FillMode* mode = std::get_if<FillMode>(&option))
    model.fillModeSelected(*mode);
  else
    model.groupSelected(std::get<DiagGroup>(option));
}

TEST(FormModelTexts, ValueReachesItsBoxes) {
  struct Row {
    const char* tag;
    std::vector<Option> before;  // options selected before typing
    std::optional<FieldId> source;
    std::u16string_view typed;
    int16_t number;                 // the typed text's value
    std::optional<FillMode> after;  // option selected after typing
    std::vector<FieldId> changed;
    std::optional<FieldId> last;  // the box changed last
  };
  const Row kRows[] = {
      {"alle gleich", {M::All}, I::hdpp, u"8", 8, {}, kAllHd, I::hdn},
      {"alle gleich from VDU", {M::All}, I::vdu, u"3", 3, {}, kAllVd, I::vdreu},
      {"alle gleich leaves ZD to its column", {M::All}, I::cdo, u"2", 2, {}, kAllCd, I::cdu},
      {"Zeile gleich reaches HDN through HDLI",
       {M::Row},
       I::hdpp,
       u"8",
       8,
       {},
       {I::hdpp, I::hdli, I::hdre, I::hdn},
       I::hdn},
      {"Zeile gleich keeps ZD alone", {M::Row}, I::cdu, u"3", 3, {}, {I::cdu}, I::cdu},
      {"Spalte gleich", {M::Column}, I::hdliu, u"-5", -5, {}, {I::hdliu, I::hdlio, I::hdli}, I::hdli},
      {"Spalte gleich in ZD", {M::Column}, I::cdu, u"3", 3, {}, kAllCd, I::cdo},
      {"Spalte gleich middle column reaches HDN",
       {M::Column},
       I::hdu,
       u"6",
       6,
       {},
       {I::hdu, I::hdo, I::hdpp, I::hdn},
       I::hdn},
      {"Einzelwerte", {}, I::hdpp, u"8", 8, {}, {I::hdpp}, I::hdpp},
      {"Begleitschielen VD column", {G::optBegleit}, I::vdpp, u"5", 5, {}, {I::vdpp, I::vdo, I::vdu}, I::vdu},
      {"Begleitschielen HD row without HDN",
       {G::optBegleit},
       I::hdpp,
       u"5",
       5,
       {},
       {I::hdpp, I::hdli, I::hdre},
       I::hdre},
      {"N4-Parese HD row", {G::optN4Par}, I::hdo, u"4", 4, {}, {I::hdo, I::hdlio, I::hdreo}, I::hdreo},
      {"N6-Parese HD column", {G::optN6Par}, I::hdpp, u"20", 20, {}, {I::hdpp, I::hdo, I::hdu, I::hdn}, I::hdn},
      {"Retraktion HD column", {G::optRetrakt}, I::hdre, u"3", 3, {}, {I::hdre, I::hdreo, I::hdreu}, I::hdreu},
      {"Labile Esotropie keeps alle gleich", {M::All, G::optLabET}, I::hdpp, u"6", 6, {}, kAllHd, I::hdn},
      {"alle gleich after the start copies nothing", {}, {}, u"", 0, M::All, {}, {}},
      {"alle gleich copies the last box", {}, I::hdpp, u"4", 4, M::All, kAllHd, I::hdn},
      {"Zeile gleich copies into HDN", {}, I::hdre, u"9", 9, M::Row, {I::hdre, I::hdli, I::hdpp, I::hdn}, I::hdn},
      {"Spalte gleich after HDN copies nothing",
       {M::Row},
       I::hdpp,
       u"8",
       8,
       M::Column,
       {I::hdpp, I::hdli, I::hdre, I::hdn},
       I::hdn},
      {"alle gleich after ZD copies nothing", {}, I::cdo, u"5", 5, M::All, {I::cdo}, I::cdo},
      {"Spalte gleich after ZD", {}, I::cdu, u"5", 5, M::Column, kAllCd, I::cdpp},
      {"alle gleich from VDU in fixed order", {}, I::vdu, u"3", 3, M::All, kAllVd, I::vdreu},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.tag);
    Window window;
    for (Option option : row.before) select(window.model, option);
    if (row.source) enter(window.model, *row.source, row.typed);
    if (row.after) window.model.fillModeSelected(*row.after);
    expectGrid(window, row.changed, row.typed, row.number);
    EXPECT_EQ(window.model.lastChanged(), row.last);
  }
}

TEST(FormModelTexts, EmptyingSpreadsTheEmptyText) {
  Window window;
  window.model.fillModeSelected(M::All);
  enter(window.model, I::hdpp, u"5");
  window.model.doubleClicked(I::hdu);
  expectGrid(window, kAllHd, u"", 0);
}

// A group tailors the window once: a second click on it leaves a changed NRK as it is.
TEST(FormModelTexts, GroupTailorsTheWindow) {
  struct Row {
    DiagGroup group;
    std::u16string_view nrc;
    std::vector<FieldId> enabled;  // the measurement boxes still enabled
  };
  std::vector<FieldId> all;
  for (const FieldSpec& spec : fieldCatalogue())
    if (isMeasurementFamily(spec.family)) all.push_back(spec.id);
  const std::vector<FieldId> concomitant = {I::hdo,  I::hdpp, I::hdu,  I::hdn, I::vdli, I::vdpp,
                                            I::vdre, I::alra, I::alla, I::nrc, I::sqe};
  const std::vector<FieldId> abducens = {I::hdpp, I::hdn,   I::hdli,  I::hdre,  I::alra,  I::alla, I::nrc,
                                         I::sqe,  I::laabd, I::laadd, I::raabd, I::raadd, I::zhorz};
  const std::vector<FieldId> trochlear =
      joined({kAllVd,
              kAllCd,
              {I::hdpp, I::hdn, I::hdo, I::hdu, I::alra, I::alla, I::nrc, I::sqe, I::zhorz, I::zvert, I::zneig}});
  const Row kRows[] = {
      {G::optBegleit, u"N", concomitant}, {G::optLabET, u"N", concomitant}, {G::optParese, u"J", all},
      {G::optN4Par, u"J", trochlear},     {G::optN6Par, u"J", abducens},    {G::optRetrakt, u"J", abducens},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(testing::PrintToString(row.group));
    Window window;
    const std::u16string other = row.nrc == u"J" ? u"N" : u"J";
    window.model.textEdited(I::nrc, other);  // the preset must really change it
    EXPECT_TRUE(window.model.groupSelected(row.group).acted);
    for (const FieldSpec& spec : fieldCatalogue()) {
      const bool expected = contains(row.enabled, spec.id) || !isMeasurementFamily(spec.family);
      EXPECT_EQ(window.model.boxEnabled(spec.id), expected) << spec.boxName;
    }
    EXPECT_EQ(window.model.text(I::nrc), row.nrc);
    EXPECT_EQ(window.record.nrc, utf8(row.nrc));
    EXPECT_EQ(window.record.diagGroup, row.group);

    window.model.boxFocused(I::nrc);
    type(window.model, I::nrc, other == u"J" ? u"j" : u"n");
    EXPECT_FALSE(window.model.groupSelected(row.group).acted);
    EXPECT_EQ(window.model.text(I::nrc), other);
    EXPECT_EQ(window.record.nrc, utf8(other));
  }
}

TEST(FormModelTexts, ARefusedEntryStopsTheIndication) {
  Window window;
  window.model.boxFocused(I::hdpp);
  window.model.textEdited(I::hdpp, u"51");
  const IndicationOutcome outcome = window.model.indication(false);
  ASSERT_TRUE(outcome.refusal);
  EXPECT_EQ(outcome.refusal->box, I::hdpp);
  EXPECT_EQ(outcome.refusal->message, kAngle);
  EXPECT_FALSE(outcome.output);
}

// The focus stays in the box through "Indikation": what is typed there next is checked again.
TEST(FormModelTexts, APassingCheckIsNotLeaving) {
  Window window;
  window.model.boxFocused(I::hdpp);
  window.model.textEdited(I::hdpp, u"12");
  const IndicationOutcome passed = window.model.indication(false);
  EXPECT_FALSE(passed.refusal);
  EXPECT_TRUE(passed.output);
  EXPECT_EQ(window.model.activeBox(), I::hdpp);
  type(window.model, I::hdpp, u"\b51");
  ASSERT_EQ(window.model.text(I::hdpp), u"51");
  const IndicationOutcome refused = window.model.indication(false);
  ASSERT_TRUE(refused.refusal);
  EXPECT_EQ(refused.refusal->box, I::hdpp);
  EXPECT_EQ(refused.refusal->message, kAngle);
  EXPECT_FALSE(refused.output);
}

// The engine computes with what the boxes show: the same result as a record written by hand.
TEST(FormModelTexts, TheIndicationComputesWithTheValuesShown) {
  Window window;
  FormModel& model = window.model;
  enter(model, I::hdpp, u"25");
  enter(model, I::hdn, u"30");
  enter(model, I::vdpp, u"-4");
  enter(model, I::alla, u"22");
  enter(model, I::sqe, u"l");
  enter(model, I::hdo, u"2.5");  // still the box the user is in, and accepted
  const IndicationOutcome outcome = model.indication(false);
  ASSERT_FALSE(outcome.refusal);
  ASSERT_TRUE(outcome.output);

  CaseRecord byHand;
  byHand.hdpp = 25;
  byHand.hdn = 30;
  byHand.vdpp = -4;
  byHand.alla = 22;
  byHand.sqe = "L";
  byHand.hdo = 2;  // 2.5 ties to the even 2
  const IndicationResult expected = Indication(byHand, false);
  EXPECT_FALSE(expected.indikation.empty());  // a case that proposes an operation
  EXPECT_EQ(outcome.output->indikation, expected.indikation);
  EXPECT_EQ(outcome.output->hinweis, expected.hinweis);
}

// A result belongs to the findings it was computed with: changing a finding or the group makes
// it stale until the findings are those again or the next "Indikation"; the patient's name and
// dates are no findings.
TEST(FormModelTexts, AResultIsStaleOnceAFindingDiffersFromItsRun) {
  struct Row {
    FieldId box;
    std::u16string_view text;
    bool stale;
  };
  const Row rows[] = {
      {I::name, u"Muster", false},
      {I::firstname, u"Eva", false},
      {I::dobirth, u"01.02.2000", false},
      {I::doexam, u"03.02.2026", false},
      {I::hdpp, u"21", true},
      {I::hdn, u"-5", true},
      {I::alla, u"23", true},  // the run put 24 in place of the missing axial length
      {I::sqe, u"L", true},
      {I::nrc, u"J", true},
      {I::zneig, u"3", true},
  };
  for (const Row& row : rows) {
    Window window;
    enter(window.model, I::hdpp, u"20");
    EXPECT_FALSE(window.model.resultStale()) << "before any Indikation";
    ASSERT_TRUE(window.model.indication(false).output);
    EXPECT_FALSE(window.model.resultStale());
    const std::u16string before = window.model.text(row.box);
    enter(window.model, row.box, row.text);
    EXPECT_EQ(window.model.resultStale(), row.stale) << boxName(row.box);
    enter(window.model, row.box, before);
    if (row.box != I::alla) {
      EXPECT_FALSE(window.model.resultStale()) << boxName(row.box) << " back as it was";
    }
    enter(window.model, row.box, row.text);
    ASSERT_TRUE(window.model.indication(false).output);
    EXPECT_FALSE(window.model.resultStale()) << boxName(row.box) << " after the next Indikation";
  }
}

TEST(FormModelTexts, AChosenGroupMakesTheResultStaleAndTheLoadLeavesNone) {
  Window window;
  ASSERT_TRUE(window.model.indication(false).output);
  EXPECT_TRUE(window.model.groupSelected(G::optParese).acted);
  EXPECT_TRUE(window.model.resultStale());
  window.model.load();
  EXPECT_FALSE(window.model.resultStale());
}

}  // namespace
