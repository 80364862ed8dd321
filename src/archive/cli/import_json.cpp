/*
 * Turns one exported line back into drafts that an archive can save. The line is parsed into a
 * JSON tree, and small readers walk it from the examination down to its operations, each checking
 * the presence and type of a value before taking it. The first problem is thrown as Bad and caught
 * in importedFromJson, so the readers need no error returns and a half-filled draft is dropped.
 * Findings and warnings are turned back into JSON text, because the record codec reads them in
 * that form.
 */
#include "archive/cli/import_json.h"

#include <nlohmann/json.hpp>

#include "archive/record_codec.h"

namespace velaro::archive::cli {

namespace {

// The keys keep their order, so that a stored JSON text is written back as it was read.
using Json = nlohmann::ordered_json;

// A missing or mistyped key, named by its path.
struct Bad {
  QString reason;
};

// The returned reference points into the parsed tree and is valid as long as that tree lives. A
// key whose value is null counts as present; callers that allow null test for it themselves.
const Json& member(const Json& object, const char* key) {
  if (!object.is_object() || !object.contains(key))
    throw Bad{QStringLiteral("Es fehlt „%1“").arg(QString::fromLatin1(key))};
  return object.at(key);
}

std::string text(const Json& object, const char* key) {
  const Json& value = member(object, key);
  if (!value.is_string()) throw Bad{QStringLiteral("„%1“ ist kein Text").arg(QString::fromLatin1(key))};
  return value.get<std::string>();
}

Date date(const Json& object, const char* key) {
  const std::optional<Date> d = dateFromIso(QString::fromStdString(text(object, key)));
  if (!d) throw Bad{QStringLiteral("„%1“ ist kein Datum JJJJ-MM-TT").arg(QString::fromLatin1(key))};
  return *d;
}

// Null means that there is no id, while a missing key is an error. A fraction such as 3.0 is
// refused, because the parser holds it as a floating-point number.
std::optional<OperationId> optionalId(const Json& object, const char* key) {
  const Json& value = member(object, key);
  if (value.is_null()) return std::nullopt;
  if (!value.is_number_integer()) throw Bad{QStringLiteral("„%1“ ist keine Nummer").arg(QString::fromLatin1(key))};
  return OperationId{value.get<int64_t>()};
}

// Reads what placeKeys writes, for proposed and performed operations alike. All values are fetched
// before the shared check, so a missing key is reported by its name and an unknown or mistyped
// value by the general message.
template <typename Operation>
Operation place(const Json& o) {
  const auto kind = operationKindFromKey(text(o, "kind"));
  const auto part = musclePartFromKey(text(o, "part"));
  const auto direction = shiftDirectionFromKey(text(o, "direction"));
  const Json& eye = member(o, "eye");
  const Json& muscle = member(o, "muscle");
  const Json& amount = member(o, "amount");
  if (!kind || !part || !direction || !eye.is_number_integer() || !muscle.is_number_integer() ||
      !(amount.is_null() || amount.is_number()))
    throw Bad{QStringLiteral("Eine Operation ist unlesbar")};
  Operation out;
  out.eye = eye.get<int>();
  out.muscle = muscle.get<int>();
  out.kind = *kind;
  out.part = *part;
  out.direction = *direction;
  // A null amount leaves the field as the new object has it. Whole numbers are accepted too, so 5
  // is read as 5.0.
  if (!amount.is_null()) out.amount = amount.get<float>();
  return out;
}

Operations proposed(const Json& list) {
  if (!list.is_array()) throw Bad{QStringLiteral("Eine Liste der Operationen ist unlesbar")};
  Operations out;
  for (const Json& o : list) {
    ProposedOperation p = place<ProposedOperation>(o);
    p.line = text(o, "line");
    out.push_back(std::move(p));
  }
  return out;
}

// The counterpart of storedOrNull in the export: null becomes the empty text that stands for "not
// computed", and any other value becomes compact JSON text again.
std::string storedOrEmpty(const Json& object, const char* key) {
  const Json& value = member(object, key);
  return value.is_null() ? std::string() : value.dump();
}

StoredResult result(const Json& r) {
  StoredResult out;
  out.hinweis = text(r, "hinweis");
  out.indikation = text(r, "indikation");
  const std::optional<TextColour> colour = colourFromKey(QString::fromStdString(text(r, "colour")));
  if (!colour) throw Bad{QStringLiteral("„colour“ ist unbekannt")};
  out.colour = *colour;
  // readWarnings fills `out` itself and returns a reason only on failure; that reason is passed on
  // as it is.
  if (std::optional<QString> bad = readWarnings(member(r, "warnings").dump(), out)) throw Bad{*bad};
  out.proposal = proposed(member(r, "operations"));
  const Json& alternatives = member(r, "alternatives");
  if (!alternatives.is_array()) throw Bad{QStringLiteral("„alternatives“ ist keine Liste")};
  for (const Json& a : alternatives) out.alternatives.push_back(proposed(a));
  out.explanationJson = storedOrEmpty(r, "explanation");
  out.stabilityJson = storedOrEmpty(r, "stability");
  return out;
}

// The id from the line is returned beside the draft, as the draft does not hold it. It must be a
// number here, although optionalId lets null through.
std::pair<OperationId, OperationDraft> operation(const Json& o) {
  OperationDraft d;
  d.date = date(o, "date");
  d.surgeon = text(o, "surgeon");
  d.remark = text(o, "remark");
  const Json& adjustable = member(o, "adjustableSuture");
  if (!adjustable.is_boolean()) throw Bad{QStringLiteral("„adjustableSuture“ ist nicht true oder false")};
  d.adjustableSuture = adjustable.get<bool>();
  const Json& performed = member(o, "performed");
  if (!performed.is_array()) throw Bad{QStringLiteral("„performed“ ist keine Liste")};
  for (const Json& p : performed) d.performed.push_back(place<PerformedOperation>(p));
  const std::optional<OperationId> id = optionalId(o, "operation");
  if (!id) throw Bad{QStringLiteral("Einer Operation fehlt ihre Nummer")};
  return {*id, d};
}

ImportedExamination examination(const Json& line) {
  ImportedExamination out;
  ExaminationDraft& d = out.examination;
  const Json& patient = member(line, "patient");
  d.record.name = text(patient, "name");
  d.record.firstname = text(patient, "firstname");
  d.record.dobirth = date(patient, "dobirth");
  // The key itself must be present; a null value leaves the practice number unset.
  if (!member(patient, "practiceNumber").is_null()) d.practiceNumber = text(patient, "practiceNumber");
  d.record.doexam = date(line, "doexam");
  const std::optional<DiagGroup> group = groupFromKey(QString::fromStdString(text(line, "group")));
  if (!group) throw Bad{QStringLiteral("„group“ ist unbekannt")};
  d.record.diagGroup = *group;
  if (std::optional<QString> bad = readFindings(member(line, "findings").dump(), d.record)) throw Bad{*bad};
  d.result = result(member(line, "result"));
  d.programVersion = text(line, "programVersion");
  // Taken over as the line states it, in the same numbering as the operation ids read below, so
  // both have to be translated together when new ids are given.
  d.follows = optionalId(line, "follows");
  const Json& operations = member(line, "operations");
  if (!operations.is_array()) throw Bad{QStringLiteral("„operations“ ist keine Liste")};
  for (const Json& o : operations) out.operations.push_back(operation(o));
  return out;
}

}  // namespace

std::variant<ImportedExamination, QString> importedFromJson(const std::string& line) {
  // With exceptions turned off, the parser marks broken text as discarded instead of throwing. A
  // valid array or a lone number is refused by the second test.
  const Json parsed = Json::parse(line, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return QStringLiteral("Die Zeile ist kein JSON-Objekt");
  try {
    return examination(parsed);
  } catch (const Bad& bad) {
    return bad.reason;
  }
}

}  // namespace velaro::archive::cli
