#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "casedata/case_record.h"

namespace velaro {

// The 41 input fields of one examination, in the record's declared order.
// clang-format off
enum class FieldId : uint8_t {
  hdlio, vdlio, hdo, vdo, cdo, hdreo, vdreo,
  hdli, vdli, hdpp, vdpp, cdpp, hdre, vdre,
  hdliu, vdliu, hdu, vdu, cdu, hdreu, vdreu,
  hdn, alra, alla, nrc, sqe,
  raauf, laauf, raabw, laabw, raabd, raadd, laabd, laadd,
  zhorz, zneig, zvert,
  name, firstname, dobirth, doexam,
};
// clang-format on

constexpr std::size_t kFieldCount = static_cast<std::size_t>(FieldId::doexam) + 1;

// Fields of one family share their key, leave, default and focus rules in the working window.
enum class FieldFamily {
  Angle,        // HD and VD grid
  Cyclo,        // ZD column
  Near,         // HD at near
  HeadPosture,  // turn, chin, tilt
  Excursion,    // abduction, adduction, depression
  Elevation,
  AxialLength,
  Nrc,
  Sqe,
  Surname,
  FirstName,
  Date,
};

constexpr bool isGridFamily(FieldFamily f) { return f == FieldFamily::Angle || f == FieldFamily::Cyclo; }
constexpr bool isMeasurementFamily(FieldFamily f) {
  return f != FieldFamily::Surname && f != FieldFamily::FirstName && f != FieldFamily::Date;
}
constexpr bool isLetterFamily(FieldFamily f) { return f == FieldFamily::Nrc || f == FieldFamily::Sqe; }
constexpr bool isNumericFamily(FieldFamily f) { return isMeasurementFamily(f) && !isLetterFamily(f); }

// Shown when the text of a numeric box is not a number.
inline constexpr std::string_view kNotANumberMessage = "Bitte nur Zahlen eingeben!";
// The text a date box holds until a date is typed.
inline constexpr std::string_view kDatePrompt = "TT.MM.JJJJ";

// How much a measurement ordinarily differs between two examinations; it decides how far the
// stability check varies the field.
enum class ToleranceKind { None, Angle, Excursion, AxialLength };

constexpr int toleranceAmount(ToleranceKind kind) {
  switch (kind) {
    case ToleranceKind::Angle:
      return 2;
    case ToleranceKind::Excursion:
    case ToleranceKind::AxialLength:
      return 1;
    case ToleranceKind::None:
      break;
  }
  return 0;
}

struct FieldLimits {
  int lowest = 0;                 // numbers: smallest accepted absolute value
  int highest = 0;                // numbers: largest accepted absolute value
  int keyLength = 0;              // characters a box holds before the next key empties it; 0: no limit
  int textLength = 0;             // texts: most characters accepted when the box is left; 0: no limit
  std::string_view letters = {};  // letter fields: the accepted upper-case letters
  ToleranceKind tolerance = ToleranceKind::None;
};

struct FieldSpec {
  FieldId id;
  std::string_view name;     // the record's field name, as the command line writes it
  std::string_view boxName;  // the working window's box
  std::string_view label;    // the field in German words, as the window's tooltip names it
  FieldFamily family;
  FieldLimits limits;
  std::string_view defaultText;           // the box's text at load and after "Neue Daten"
  int16_t defaultValue;                   // numbers: the value initCaseData stores
  std::string_view refusal;               // the message for a value outside the limits (or an invalid date)
  int16_t CaseRecord::*number = nullptr;  // exactly one of these three is set
  std::string CaseRecord::*text = nullptr;
  std::optional<Date> CaseRecord::*date = nullptr;

  // Whether initCaseData puts the field back to its default; the patient data stay.
  constexpr bool resetByInit() const { return isMeasurementFamily(family); }
  // Whether a box left empty takes the default text; a date box has no such rule.
  constexpr bool emptyTakesDefault() const { return family != FieldFamily::Date; }
  // The window's leave check on a number.
  constexpr bool windowAccepts(int value) const {
    const int magnitude = value < 0 ? -value : value;
    return magnitude >= limits.lowest && magnitude <= limits.highest;
  }
  // What the record may hold: what the window accepts, and 0, which the engine reads as a missing
  // axial length.
  constexpr bool recordAccepts(int value) const { return value == 0 || windowAccepts(value); }
  // Letter fields: exactly one of the accepted letters, upper case.
  constexpr bool acceptsLetter(std::string_view value) const {
    return value.size() == 1 && limits.letters.find(value[0]) != std::string_view::npos;
  }
};

namespace detail {

using R = CaseRecord;
using F = FieldFamily;
using I = FieldId;
using T = ToleranceKind;

inline constexpr std::string_view kAngleRefusal = "Nur Zahlen von -50 bis +50 [°] zulässig!";
inline constexpr std::string_view kCycloRefusal = "Nur Zahlen von -50 to +50 [°]zulässig!";
inline constexpr std::string_view kExcursionRefusal = "Nur Zahlen von -11 bis +11 [mm] zulässig!";
inline constexpr std::string_view kElevationRefusal = "Nur Zahlen von -8 bis +8 [mm] zulässig!";
inline constexpr std::string_view kAxialRefusal = "Nur Zahlen von 17 bis 35 [mm]zulässig!";
inline constexpr std::string_view kDateRefusal = "Bitte korrektes Datum als TT.MM.JJJJ eingeben!";

// The limits, default and refusal that a numeric family gives each of its fields.
struct NumberRules {
  FieldLimits limits;
  std::string_view defaultText;
  int16_t defaultValue;
  std::string_view refusal;
};

constexpr NumberRules numberRules(F family) {
  switch (family) {
    case F::Cyclo:
      return {{.highest = 50, .keyLength = 3, .tolerance = T::Angle}, "0", 0, kCycloRefusal};
    case F::Excursion:
      return {{.highest = 11, .keyLength = 3, .tolerance = T::Excursion}, "10", 10, kExcursionRefusal};
    case F::Elevation:
      return {{.highest = 8, .keyLength = 3, .tolerance = T::Excursion}, "7", 7, kElevationRefusal};
    case F::AxialLength:
      return {{.lowest = 17, .highest = 35, .keyLength = 2, .tolerance = T::AxialLength}, "24", 24, kAxialRefusal};
    default:  // angles, near angle, head posture
      return {{.highest = 50, .keyLength = 3, .tolerance = T::Angle}, "0", 0, kAngleRefusal};
  }
}

using Words = std::string_view;

constexpr FieldSpec number(I id, Words name, Words box, Words label, F family, int16_t R::*member) {
  const NumberRules rules = numberRules(family);
  return {id, name, box, label, family, rules.limits, rules.defaultText, rules.defaultValue, rules.refusal, member};
}

constexpr FieldSpec letter(I id, Words name, Words box, Words label, F family, Words letters, Words defaultText,
                           Words refusal, std::string R::*member) {
  return {id, name, box, label, family, {.keyLength = 1, .letters = letters}, defaultText, 0, refusal, nullptr, member};
}

constexpr FieldSpec patient(I id, Words name, Words box, Words label, F family, int textLength, Words defaultText,
                            Words refusal, std::string R::*member) {
  return {id, name, box, label, family, {.textLength = textLength}, defaultText, 0, refusal, nullptr, member};
}

constexpr FieldSpec date(I id, Words name, Words box, Words label, std::optional<Date> R::*member) {
  return {id, name, box, label, F::Date, {}, kDatePrompt, 0, kDateRefusal, nullptr, nullptr, member};
}

inline constexpr std::array<FieldSpec, kFieldCount> kFieldTable = {{
    number(I::hdlio, "hdlio", "txtHDLIO", "HD Linksaufblick", F::Angle, &R::hdlio),
    number(I::vdlio, "vdlio", "txtVDLIO", "VD Linksaufblick", F::Angle, &R::vdlio),
    number(I::hdo, "hdo", "txtHDO", "HD Aufblick", F::Angle, &R::hdo),
    number(I::vdo, "vdo", "txtVDO", "VD Aufblick", F::Angle, &R::vdo),
    number(I::cdo, "cdo", "txtCDO", "ZD Aufblick", F::Cyclo, &R::cdo),
    number(I::hdreo, "hdreo", "txtHDREO", "HD Rechtsaufblick", F::Angle, &R::hdreo),
    number(I::vdreo, "vdreo", "txtVDREO", "VD Rechtsaufblick", F::Angle, &R::vdreo),
    number(I::hdli, "hdli", "txtHDLI", "HD Linksblick", F::Angle, &R::hdli),
    number(I::vdli, "vdli", "txtVDLI", "VD Linksblick", F::Angle, &R::vdli),
    number(I::hdpp, "hdpp", "txtHDPP", "HD Primärposition", F::Angle, &R::hdpp),
    number(I::vdpp, "vdpp", "txtVDPP", "VD Primärposition", F::Angle, &R::vdpp),
    number(I::cdpp, "cdpp", "txtCDPP", "ZD Primärposition", F::Cyclo, &R::cdpp),
    number(I::hdre, "hdre", "txtHDRE", "HD Rechtsblick", F::Angle, &R::hdre),
    number(I::vdre, "vdre", "txtVDRE", "VD Rechtsblick", F::Angle, &R::vdre),
    number(I::hdliu, "hdliu", "txtHDLIU", "HD Linksabblick", F::Angle, &R::hdliu),
    number(I::vdliu, "vdliu", "txtVDLIU", "VD Linksabblick", F::Angle, &R::vdliu),
    number(I::hdu, "hdu", "txtHDU", "HD Abblick", F::Angle, &R::hdu),
    number(I::vdu, "vdu", "txtVDU", "VD Abblick", F::Angle, &R::vdu),
    number(I::cdu, "cdu", "txtCDU", "ZD Abblick", F::Cyclo, &R::cdu),
    number(I::hdreu, "hdreu", "txtHDREU", "HD Rechtsabblick", F::Angle, &R::hdreu),
    number(I::vdreu, "vdreu", "txtVDREU", "VD Rechtsabblick", F::Angle, &R::vdreu),
    number(I::hdn, "hdn", "txtHDN", "HD Nähe", F::Near, &R::hdn),
    number(I::alra, "alra", "txtALRA", "Achsenlänge rechtes Auge", F::AxialLength, &R::alra),
    number(I::alla, "alla", "txtALLA", "Achsenlänge linkes Auge", F::AxialLength, &R::alla),
    letter(I::nrc, "nrc", "txtNRC", "NRK", F::Nrc, "JN", "N", "Bitte nur (J)a oder (N)ein eingeben!", &R::nrc),
    letter(I::sqe, "sqe", "txtSQE", "Schielauge", F::Sqe, "RLB", "R",
           "Bitte nur (R)echts, (L)inks oder (B)eide eingeben!", &R::sqe),
    number(I::raauf, "raauf", "txtRAAUF", "Hebung rechtes Auge", F::Elevation, &R::raauf),
    number(I::laauf, "laauf", "txtLAAUF", "Hebung linkes Auge", F::Elevation, &R::laauf),
    number(I::raabw, "raabw", "txtRAABW", "Senkung rechtes Auge", F::Excursion, &R::raabw),
    number(I::laabw, "laabw", "txtLAABW", "Senkung linkes Auge", F::Excursion, &R::laabw),
    number(I::raabd, "raabd", "txtRAABD", "Abduktion rechtes Auge", F::Excursion, &R::raabd),
    number(I::raadd, "raadd", "txtRAADD", "Adduktion rechtes Auge", F::Excursion, &R::raadd),
    number(I::laabd, "laabd", "txtLAABD", "Abduktion linkes Auge", F::Excursion, &R::laabd),
    number(I::laadd, "laadd", "txtLAADD", "Adduktion linkes Auge", F::Excursion, &R::laadd),
    number(I::zhorz, "zhorz", "txtZHORZ", "Kopfdrehung", F::HeadPosture, &R::zhorz),
    number(I::zneig, "zneig", "txtZNEIG", "Kopfneigung", F::HeadPosture, &R::zneig),
    number(I::zvert, "zvert", "txtZVERT", "Kinnhebung/-senkung", F::HeadPosture, &R::zvert),
    patient(I::name, "name", "txtName", "Patientenname", F::Surname, 30, "Name", "Input must not exceed 30 characters!",
            &R::name),
    patient(I::firstname, "firstname", "txtFirstname", "Patientenvorname", F::FirstName, 20, "Vorname",
            "Bitte nicht mehr als 20 Zeichen eingeben!", &R::firstname),
    date(I::dobirth, "dobirth", "txtDoBirth", "Geburtsdatum", &R::dobirth),
    date(I::doexam, "doexam", "txtDoExam", "Untersuchungsdatum", &R::doexam),
}};

constexpr bool inIdOrder() {
  for (std::size_t i = 0; i < kFieldTable.size(); ++i)
    if (static_cast<std::size_t>(kFieldTable[i].id) != i) return false;
  return true;
}
static_assert(inIdOrder(), "every field sits at the position of its id");

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool nameIsLowerCaseBoxName(const FieldSpec& spec) {
  std::string_view box = spec.boxName.substr(3);
  if (!spec.boxName.starts_with("txt") || box.size() != spec.name.size()) return false;
  for (std::size_t i = 0; i < box.size(); ++i)
    if (lower(box[i]) != spec.name[i]) return false;
  return true;
}

constexpr bool namesFollowBoxNames() {
  for (const FieldSpec& spec : kFieldTable)
    if (!nameIsLowerCaseBoxName(spec)) return false;
  return true;
}
static_assert(namesFollowBoxNames(), "a field's name is its box name without \"txt\", in lower case");

constexpr bool namesUnique() {
  for (std::size_t i = 0; i < kFieldTable.size(); ++i)
    for (std::size_t j = i + 1; j < kFieldTable.size(); ++j)
      if (kFieldTable[i].name == kFieldTable[j].name || kFieldTable[i].boxName == kFieldTable[j].boxName) return false;
  return true;
}
static_assert(namesUnique(), "names and box names are unique");

// The order in which the command's --help and messages have always listed the measurements; the
// stability check lists its changes in it too.
inline constexpr std::array kHelpOrder = {
    I::hdlio, I::vdlio, I::hdo,   I::vdo,   I::cdo,   I::hdreo, I::vdreo, I::hdli,  I::vdli,  I::hdpp,
    I::vdpp,  I::cdpp,  I::hdre,  I::vdre,  I::hdliu, I::vdliu, I::hdu,   I::vdu,   I::cdu,   I::hdreu,
    I::vdreu, I::hdn,   I::zhorz, I::zvert, I::zneig, I::raabd, I::raadd, I::laabd, I::laadd, I::raabw,
    I::laabw, I::raauf, I::laauf, I::alra,  I::alla,  I::nrc,   I::sqe};

constexpr bool helpOrderHoldsEveryMeasurement() {
  std::size_t measurements = 0;
  for (const FieldSpec& spec : kFieldTable) measurements += isMeasurementFamily(spec.family) ? 1 : 0;
  if (measurements != kHelpOrder.size()) return false;
  for (std::size_t i = 0; i < kHelpOrder.size(); ++i) {
    if (!isMeasurementFamily(kFieldTable[static_cast<std::size_t>(kHelpOrder[i])].family)) return false;
    for (std::size_t j = i + 1; j < kHelpOrder.size(); ++j)
      if (kHelpOrder[i] == kHelpOrder[j]) return false;
  }
  return true;
}
static_assert(helpOrderHoldsEveryMeasurement(),
              "the help order lists every measurement of the catalogue, and only those");

}  // namespace detail

// The measurements in the order of the command's --help.
constexpr std::span<const FieldId, detail::kHelpOrder.size()> helpOrder() { return detail::kHelpOrder; }

// All fields in the record's declared order; a field's position is its id.
constexpr std::span<const FieldSpec, kFieldCount> fieldCatalogue() { return detail::kFieldTable; }

constexpr const FieldSpec& field(FieldId id) { return detail::kFieldTable[static_cast<std::size_t>(id)]; }

// The field of that record name or box name; nullptr when there is none.
constexpr const FieldSpec* fieldByName(std::string_view name) {
  for (const FieldSpec& spec : detail::kFieldTable)
    if (spec.name == name) return &spec;
  return nullptr;
}
constexpr const FieldSpec* fieldByBoxName(std::string_view boxName) {
  for (const FieldSpec& spec : detail::kFieldTable)
    if (spec.boxName == boxName) return &spec;
  return nullptr;
}

}  // namespace velaro
