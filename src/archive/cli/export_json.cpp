/*
 * Builds the JSON text of one examination by walking the stored values once and writing each part
 * straight into a single string. One small function per nested object opens and closes its own
 * brackets, so the order of calls in examinationJson is the order of the keys in the output.
 * importedFromJson reads the same key names back, so a key renamed or left out here has to change
 * there as well. Absent optional values are written as null and keep their key, because the reader
 * treats a missing key as an error.
 */
#include "archive/cli/export_json.h"

#include "archive/record_codec.h"
#include "casedata/field_catalogue.h"
#include "cli/case_parser.h"
#include "cli/json_writer.h"

namespace velaro::archive::cli {

namespace {

using velaro::cli::Writer;

std::string utf8(const QString& text) { return text.toStdString(); }

void dateValue(Writer& w, const Date& date) { w.string(utf8(isoDate(date))); }

// Having no id gives null, not 0, so that the reader can tell it from a number.
void idOrNull(Writer& w, const std::optional<OperationId>& id) {
  if (id)
    w.raw(std::to_string(id->value));
  else
    w.null();
}

// Serves both proposed and performed operations, which share these fields. The object is left
// open, so that proposedList can add "line" before closing it.
template <typename Operation>
void placeKeys(Writer& w, const Operation& o) {
  w.key("eye");
  w.integer(o.eye);
  w.key("muscle");
  w.integer(o.muscle);
  w.key("kind");
  w.string(std::string(operationKindKey(o.kind)));
  w.key("part");
  w.string(std::string(musclePartKey(o.part)));
  w.key("direction");
  w.string(std::string(shiftDirectionKey(o.direction)));
  w.key("amount");
  if (o.amount)
    w.amount(*o.amount);
  else
    w.null();
}

void proposedList(Writer& w, const Operations& list) {
  w.open('[');
  for (const ProposedOperation& o : list) {
    w.open('{');
    placeKeys(w, o);
    w.key("line");
    w.string(o.line);
    w.close('}');
  }
  w.close(']');
}

// A stored JSON text is written as it is; an empty one was not computed.
void storedOrNull(Writer& w, const char* key, const std::string& stored) {
  w.key(key);
  if (stored.empty())
    w.null();
  else
    w.raw(stored);
}

// "operations" is one list of operations, while "alternatives" is a list of such lists; both go
// through proposedList.
void resultObject(Writer& w, const StoredResult& r) {
  w.open('{');
  w.key("hinweis");
  w.string(r.hinweis);
  w.key("indikation");
  w.string(r.indikation);
  w.key("colour");
  w.string(utf8(colourKey(r.colour)));
  // This text brings its own comma and key, so the member cannot stand first in the object;
  // "colour" before it makes the comma right.
  w.raw(",\"warnings\":" + warningsJson(r));
  w.key("operations");
  proposedList(w, r.proposal);
  w.key("alternatives");
  w.open('[');
  for (const Operations& alternative : r.alternatives) proposedList(w, alternative);
  w.close(']');
  storedOrNull(w, "explanation", r.explanationJson);
  storedOrNull(w, "stability", r.stabilityJson);
  w.close('}');
}

void findingsObject(Writer& w, const CaseRecord& record) {
  w.open('{');
  // The catalogue decides which fields are exported: those that resetByInit() leaves out are
  // skipped. A field is a number when its number member pointer is set, and is otherwise read
  // through its text pointer.
  for (const FieldSpec& spec : fieldCatalogue()) {
    if (!spec.resetByInit()) continue;
    w.key(spec.name);
    if (spec.number)
      w.integer(record.*spec.number);
    else
      w.string(record.*spec.text);
  }
  w.close('}');
}

void patientObject(Writer& w, const Patient& p) {
  w.open('{');
  w.key("name");
  w.string(p.surname);
  w.key("firstname");
  w.string(p.firstName);
  w.key("dobirth");
  dateValue(w, p.birthDate);
  w.key("practiceNumber");
  if (p.practiceNumber)
    w.string(*p.practiceNumber);
  else
    w.null();
  w.close('}');
}

void savedObject(Writer& w, const Saved& saved) {
  w.open('{');
  w.key("by");
  w.string(utf8(saved.by));
  w.key("at");
  w.string(utf8(saved.at.toString(Qt::ISODateWithMs)));
  w.close('}');
}

void operationObject(Writer& w, const StoredOperation& op) {
  w.open('{');
  w.key("operation");
  w.raw(std::to_string(op.operation.value));
  w.key("revision");
  w.integer(op.revisionNo);
  w.key("date");
  dateValue(w, op.date);
  w.key("surgeon");
  w.string(op.surgeon);
  w.key("adjustableSuture");
  w.boolean(op.adjustableSuture);
  w.key("remark");
  w.string(op.remark);
  w.key("performed");
  w.open('[');
  for (const PerformedOperation& p : op.performed) {
    w.open('{');
    placeKeys(w, p);
    w.close('}');
  }
  w.close(']');
  w.key("saved");
  savedObject(w, op.saved);
  w.close('}');
}

}  // namespace

std::string examinationJson(const StoredExamination& e, const std::vector<StoredOperation>& operations) {
  std::string out;
  Writer w(out);
  w.open('{');
  w.key("examination");
  w.raw(std::to_string(e.examination.value));
  w.key("revision");
  w.integer(e.revisionNo);
  w.key("patient");
  patientObject(w, e.patient);
  w.key("doexam");
  // The examination date is dereferenced unchecked, so a caller must pass a record that has one.
  dateValue(w, *e.record.doexam);
  w.key("group");
  w.string(std::string(velaro::cli::groupName(e.record.diagGroup)));
  w.key("findings");
  findingsObject(w, e.record);
  w.key("result");
  resultObject(w, e.result);
  w.key("programVersion");
  w.string(e.programVersion);
  w.key("saved");
  savedObject(w, e.saved);
  w.key("follows");
  // This id belongs to an operation of another entry in the archive's numbering; the examination's
  // own operations follow in the list below.
  idOrNull(w, e.follows);
  w.key("operations");
  w.open('[');
  for (const StoredOperation& op : operations) operationObject(w, op);
  w.close(']');
  w.close('}');
  return out;
}

}  // namespace velaro::archive::cli
