/*
 * Checks the field catalogue, the table that describes each field of a CaseRecord by name, member
 * pointer, limits, texts and defaults. The tests walk the catalogue and compare it with lists
 * written out by hand here, so a wrong row cannot confirm itself. Two helpers carry the pointer
 * checks: writeMarker stores a recognisable value through a row's member pointer, and valuesByName
 * reads the record back without using the catalogue. The remaining tests look up single rows by id
 * and pin their family, limits, refusal texts, labels and permitted letters.
 */
#include "casedata/field_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "casedata/result_store.h"
#include "refusal_texts.h"

using namespace velaro;

namespace {

// Every field of the record under its name, written out by hand so that a catalogue row pointing at
// the wrong member shows up as a change under another name.
std::map<std::string, std::string> valuesByName(const CaseRecord& r) {
  // An absent date reads as "unset", so writing one is visible as a change. Month and day are not
  // padded with zeros, and the marker text that writeMarker returns for dates has to keep the same
  // form.
  auto date = [](const std::optional<Date>& d) {
    return d ? std::to_string(d->year) + "-" + std::to_string(d->month) + "-" + std::to_string(d->day) : "unset";
  };
  auto n = [](int16_t v) { return std::to_string(v); };
  // The keys must be spelled as the catalogue's names are, because the tests look them up with
  // at(), which throws on a missing key. A field added to the record needs an entry here too, or a
  // stray write to it would go unnoticed.
  return {{"hdlio", n(r.hdlio)},
          {"vdlio", n(r.vdlio)},
          {"hdo", n(r.hdo)},
          {"vdo", n(r.vdo)},
          {"cdo", n(r.cdo)},
          {"hdreo", n(r.hdreo)},
          {"vdreo", n(r.vdreo)},
          {"hdli", n(r.hdli)},
          {"vdli", n(r.vdli)},
          {"hdpp", n(r.hdpp)},
          {"vdpp", n(r.vdpp)},
          {"cdpp", n(r.cdpp)},
          {"hdre", n(r.hdre)},
          {"vdre", n(r.vdre)},
          {"hdliu", n(r.hdliu)},
          {"vdliu", n(r.vdliu)},
          {"hdu", n(r.hdu)},
          {"vdu", n(r.vdu)},
          {"cdu", n(r.cdu)},
          {"hdreu", n(r.hdreu)},
          {"vdreu", n(r.vdreu)},
          {"hdn", n(r.hdn)},
          {"alra", n(r.alra)},
          {"alla", n(r.alla)},
          {"nrc", r.nrc},
          {"sqe", r.sqe},
          {"raauf", n(r.raauf)},
          {"laauf", n(r.laauf)},
          {"raabw", n(r.raabw)},
          {"laabw", n(r.laabw)},
          {"raabd", n(r.raabd)},
          {"raadd", n(r.raadd)},
          {"laabd", n(r.laabd)},
          {"laadd", n(r.laadd)},
          {"zhorz", n(r.zhorz)},
          {"zneig", n(r.zneig)},
          {"zvert", n(r.zvert)},
          {"name", r.name},
          {"firstname", r.firstname},
          {"dobirth", date(r.dobirth)},
          {"doexam", date(r.doexam)}};
}

// Writes a value through the catalogue's member pointer that no field holds by default.
std::string writeMarker(CaseRecord& r, const FieldSpec& spec) {
  // The assignment yields the member after the store, so the returned text is what the int16_t
  // field really holds. Adding the id gives each row its own number: id 9 writes 1009, far outside
  // the accepted ranges and small enough for the type.
  if (spec.number) return std::to_string(r.*spec.number = 1000 + static_cast<int16_t>(spec.id));
  if (spec.text) return r.*spec.text = "marker " + std::string(spec.name);
  // Reached when the row has neither a number nor a text pointer, so the date pointer must be set;
  // the first test asserts that exactly one of the three is. The id goes into the year, so id 39
  // gives 1939-1-2 and the two dates stay distinguishable.
  r.*spec.date = Date{1900 + static_cast<int>(spec.id), 1, 2};
  return std::to_string(1900 + static_cast<int>(spec.id)) + "-1-2";
}

// Each row starts from a fresh record, writes one marker and compares the whole map. If the row
// named hdo pointed at vdo, the marker 1002 would turn up under vdo while hdo kept its default,
// and both entries would differ from the expected map.
TEST(FieldCatalogue, EveryMemberPointerReachesTheFieldOfItsName) {
  const auto untouched = valuesByName(CaseRecord{});
  for (const FieldSpec& spec : fieldCatalogue()) {
    // Stops the test before writeMarker could follow a null pointer, or silently pick the first of
    // several.
    const int pointers = (spec.number != nullptr) + (spec.text != nullptr) + (spec.date != nullptr);
    ASSERT_EQ(pointers, 1) << spec.name;
    CaseRecord r;
    const std::string marker = writeMarker(r, spec);
    auto expected = untouched;
    expected.at(std::string(spec.name)) = marker;
    EXPECT_EQ(valuesByName(r), expected) << spec.name;
  }
}

TEST(FieldCatalogue, CoversTheWholeRecordInItsDeclaredOrder) {
  // The record's declaration, as the window's 41 boxes.
  const char* declared[] = {"hdlio", "vdlio", "hdo",       "vdo",     "cdo",   "hdreo", "vdreo", "hdli",  "vdli",
                            "hdpp",  "vdpp",  "cdpp",      "hdre",    "vdre",  "hdliu", "vdliu", "hdu",   "vdu",
                            "cdu",   "hdreu", "vdreu",     "hdn",     "alra",  "alla",  "nrc",   "sqe",   "raauf",
                            "laauf", "raabw", "laabw",     "raabd",   "raadd", "laabd", "laadd", "zhorz", "zneig",
                            "zvert", "name",  "firstname", "dobirth", "doexam"};
  // An assertion and not an expectation, since the loop below indexes the catalogue by the
  // positions of the declared list.
  ASSERT_EQ(fieldCatalogue().size(), std::size(declared));
  for (std::size_t i = 0; i < std::size(declared); ++i) {
    const FieldSpec& spec = fieldCatalogue()[i];
    EXPECT_EQ(spec.name, declared[i]);
    // Addresses are compared, not contents: the three lookups must return the catalogue's own row,
    // so a copy with equal values would fail.
    EXPECT_EQ(&field(spec.id), &spec);
    EXPECT_EQ(fieldByName(spec.name), &spec);
    EXPECT_EQ(fieldByBoxName(spec.boxName), &spec);
  }
  // Unknown names give a null pointer. Lookup is case-sensitive, and field names and box names are
  // separate sets: hdpp is found as a field name but not as a box name.
  EXPECT_EQ(fieldByName("group"), nullptr);
  EXPECT_EQ(fieldByName("HDPP"), nullptr);
  EXPECT_EQ(fieldByBoxName("hdpp"), nullptr);
  EXPECT_EQ(fieldByBoxName("txtIndikation"), nullptr);
}

TEST(FieldCatalogue, FamiliesFollowTheGridAndThePatientData) {
  // The record declares the 21 grid fields first and the four patient fields last.
  for (const FieldSpec& spec : fieldCatalogue()) {
    // The enumerator's value serves as the zero-based position in the record: vdreu is 20, the
    // last grid field, and zvert is 36, the last one before the patient data.
    const auto position = static_cast<std::size_t>(spec.id);
    EXPECT_EQ(isGridFamily(spec.family), position < 21) << spec.name;
    EXPECT_EQ(isMeasurementFamily(spec.family), position < 37) << spec.name;
    // The number pointer is part of the condition because nrc and sqe, at 24 and 25, lie within
    // the measurements but hold letters.
    EXPECT_EQ(isNumericFamily(spec.family), position < 37 && spec.number != nullptr) << spec.name;
  }
  for (FieldId id : {FieldId::cdo, FieldId::cdpp, FieldId::cdu}) EXPECT_EQ(field(id).family, FieldFamily::Cyclo);
  EXPECT_EQ(field(FieldId::hdn).family, FieldFamily::Near);
  EXPECT_EQ(field(FieldId::zvert).family, FieldFamily::HeadPosture);
  EXPECT_EQ(field(FieldId::raauf).family, FieldFamily::Elevation);
  EXPECT_EQ(field(FieldId::laabw).family, FieldFamily::Excursion);
}

TEST(FieldCatalogue, DefaultsAreWhatInitCaseDataRestores) {
  CaseRecord r;
  // Fills the record with values that differ from the defaults; on a fresh record a reset that did
  // nothing would pass as well.
  for (const FieldSpec& spec : fieldCatalogue()) writeMarker(r, spec);
  const CaseRecord before = r;
  initCaseData(r);
  for (const FieldSpec& spec : fieldCatalogue()) {
    // Fields outside the reset must still hold their marker. The last branch reads through the
    // text pointer, so a row that is reset must have either a number or a text; a date row has to
    // be among those kept.
    if (!spec.resetByInit()) {
      EXPECT_EQ(valuesByName(r).at(std::string(spec.name)), valuesByName(before).at(std::string(spec.name)))
          << spec.name;
    } else if (spec.number) {
      EXPECT_EQ(r.*spec.number, spec.defaultValue) << spec.name;
      // The default is stored twice, as text and as number, and reading the text must give that
      // same number.
      EXPECT_EQ(captureValue(spec.defaultText), spec.defaultValue) << spec.name;
    } else {
      EXPECT_EQ(r.*spec.text, spec.defaultText) << spec.name;
    }
  }
}

// The two verdicts are kept apart because they can differ: an axial length of 0 is refused by the
// window, yet the record may hold it as a missing value.
struct LimitCase {
  FieldId id;
  int value;
  bool window;  // the window's leave check passes
  bool record;  // the record may hold it
};

class FieldLimitsTest : public testing::TestWithParam<LimitCase> {};

// The cases mostly sit on a limit or one step past it, with both signs represented, so a
// comparison that is off by one fails: 50 passes for hdpp and 51 does not.
TEST_P(FieldLimitsTest, AcceptsUpToTheLimitAndNotBeyond) {
  const LimitCase& c = GetParam();
  const FieldSpec& spec = field(c.id);
  EXPECT_EQ(spec.windowAccepts(c.value), c.window) << spec.name << " = " << c.value;
  EXPECT_EQ(spec.recordAccepts(c.value), c.record) << spec.name << " = " << c.value;
}

// Angles, cyclodeviation, near angle and head posture: |value| up to 50; abduction, adduction and
// depression up to 11; elevation up to 8; axial length 17 to 35, and 0 for a missing one.
INSTANTIATE_TEST_SUITE_P(
    FromTheMeasurementForm, FieldLimitsTest,
    testing::Values(LimitCase{FieldId::hdpp, 50, true, true}, LimitCase{FieldId::hdpp, 51, false, false},
                    LimitCase{FieldId::vdlio, -50, true, true}, LimitCase{FieldId::vdlio, -51, false, false},
                    LimitCase{FieldId::cdu, -50, true, true}, LimitCase{FieldId::cdu, 51, false, false},
                    LimitCase{FieldId::hdn, -51, false, false}, LimitCase{FieldId::zvert, 50, true, true},
                    LimitCase{FieldId::zneig, -51, false, false}, LimitCase{FieldId::raabd, -11, true, true},
                    LimitCase{FieldId::laabw, 12, false, false}, LimitCase{FieldId::laadd, 0, true, true},
                    LimitCase{FieldId::raauf, 8, true, true}, LimitCase{FieldId::laauf, -9, false, false},
                    LimitCase{FieldId::alra, 17, true, true}, LimitCase{FieldId::alra, 16, false, false},
                    LimitCase{FieldId::alla, -35, true, true}, LimitCase{FieldId::alla, 36, false, false},
                    LimitCase{FieldId::alla, 0, false, true}));

TEST(FieldCatalogue, KeepsTheWindowsExactTexts) {
  EXPECT_EQ(field(FieldId::hdpp).refusal, refusal::kAngle);
  EXPECT_EQ(field(FieldId::cdpp).refusal, refusal::kCyclo);
  // Head posture is compared with the angle's row, which ties the two to one shared text.
  EXPECT_EQ(field(FieldId::zhorz).refusal, field(FieldId::hdpp).refusal);
  EXPECT_EQ(field(FieldId::raadd).refusal, refusal::kExcursion);
  EXPECT_EQ(field(FieldId::laauf).refusal, refusal::kElevation);
  EXPECT_EQ(field(FieldId::alla).refusal, refusal::kAxialLength);
  EXPECT_EQ(field(FieldId::nrc).refusal, refusal::kNrc);
  EXPECT_EQ(field(FieldId::sqe).refusal, refusal::kSqe);
  EXPECT_EQ(field(FieldId::name).refusal, refusal::kSurname);
  EXPECT_EQ(field(FieldId::firstname).refusal, refusal::kFirstName);
  EXPECT_EQ(field(FieldId::doexam).refusal, refusal::kDate);
  EXPECT_EQ(field(FieldId::dobirth).defaultText, "TT.MM.JJJJ");
  EXPECT_EQ(field(FieldId::firstname).defaultText, "Vorname");
}

// The labels follow the tooltips of the working window's boxes: a grid box by its deviation and gaze.
TEST(FieldCatalogue, LabelsAreTheTooltipsWords) {
  const std::vector<std::pair<FieldId, std::string_view>> cases = {{FieldId::hdlio, "HD Linksaufblick"},
                                                                   {FieldId::cdo, "ZD Aufblick"},
                                                                   {FieldId::vdreo, "VD Rechtsaufblick"},
                                                                   {FieldId::vdli, "VD Linksblick"},
                                                                   {FieldId::hdpp, "HD Primärposition"},
                                                                   {FieldId::hdre, "HD Rechtsblick"},
                                                                   {FieldId::hdliu, "HD Linksabblick"},
                                                                   {FieldId::vdu, "VD Abblick"},
                                                                   {FieldId::hdn, "HD Nähe"},
                                                                   {FieldId::alra, "Achsenlänge rechtes Auge"},
                                                                   {FieldId::laabd, "Abduktion linkes Auge"},
                                                                   {FieldId::raauf, "Hebung rechtes Auge"},
                                                                   {FieldId::laabw, "Senkung linkes Auge"},
                                                                   {FieldId::alla, "Achsenlänge linkes Auge"},
                                                                   {FieldId::raabd, "Abduktion rechtes Auge"},
                                                                   {FieldId::raadd, "Adduktion rechtes Auge"},
                                                                   {FieldId::laadd, "Adduktion linkes Auge"},
                                                                   {FieldId::laauf, "Hebung linkes Auge"},
                                                                   {FieldId::raabw, "Senkung rechtes Auge"},
                                                                   {FieldId::zhorz, "Kopfdrehung"},
                                                                   {FieldId::zvert, "Kinnhebung/-senkung"},
                                                                   {FieldId::zneig, "Kopfneigung"}};
  // The field's name is added to the message because the label alone would not show which row is
  // wrong.
  for (const auto& [id, label] : cases) EXPECT_EQ(field(id).label, label) << field(id).name;
}

// A letter is accepted only as exactly one upper-case character from the field's own set, so J
// passes for nrc and fails for sqe, while the empty string and "JN" fail.
TEST(FieldCatalogue, LetterAndLengthLimits) {
  const FieldSpec& nrc = field(FieldId::nrc);
  const FieldSpec& sqe = field(FieldId::sqe);
  EXPECT_TRUE(nrc.acceptsLetter("J"));
  EXPECT_TRUE(nrc.acceptsLetter("N"));
  EXPECT_FALSE(nrc.acceptsLetter("R"));
  EXPECT_FALSE(nrc.acceptsLetter("j"));  // the window stores upper case
  EXPECT_FALSE(nrc.acceptsLetter(""));
  EXPECT_FALSE(nrc.acceptsLetter("JN"));
  EXPECT_TRUE(sqe.acceptsLetter("B"));
  EXPECT_FALSE(sqe.acceptsLetter("J"));
  // Max. length 3 for the numeric boxes, 2 for the axial lengths, 1 for the letters; 30 and 20
  // characters for the names.
  EXPECT_EQ(field(FieldId::vdreu).limits.keyLength, 3);
  // Three characters leave room for a sign and two digits, as in -11.
  EXPECT_EQ(field(FieldId::raabw).limits.keyLength, 3);
  EXPECT_EQ(field(FieldId::alra).limits.keyLength, 2);
  EXPECT_EQ(sqe.limits.keyLength, 1);
  // The names are limited through textLength, a different member from the keyLength checked for
  // the boxes above.
  EXPECT_EQ(field(FieldId::name).limits.textLength, 30);
  EXPECT_EQ(field(FieldId::firstname).limits.textLength, 20);
}

}  // namespace
