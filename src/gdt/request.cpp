/*
 * Turns a request file into a Request by narrowing what readRecord accepts. A result record passes
 * the reader but is refused here, because kindOf knows only the three record types that ask
 * something of the program. Names must also fit the working window's boxes before the values are
 * copied out.
 */
#include "gdt/request.h"

#include "casedata/field_catalogue.h"
#include "gdt/charset.h"
#include "gdt/gdt_date.h"

namespace velaro::gdt {

namespace {

// A missing field and one with empty content look the same to the caller.
std::string contentOf(const Record& record, int id) {
  const Field* found = record.find(id);
  return found ? found->content : std::string();
}

// A name the working window's box would cut is refused rather than taken in part.
std::optional<ReadError> longerThanBox(const Record& record, int id, FieldId box) {
  // An absent name passes, since the reader has already insisted on names for the record types
  // that need them.
  const Field* found = record.find(id);
  const auto boxLength = static_cast<std::size_t>(velaro::field(box).limits.textLength);
  if (!found || characterCount(found->content) <= boxLength) return std::nullopt;
  return ReadError{found->line, id,
                   "Der Inhalt ist länger als die " + std::to_string(boxLength) + " Zeichen des Feldes „" +
                       std::string(velaro::field(box).defaultText) + "“ im Arbeitsfenster."};
}

std::optional<Request::Kind> kindOf(std::string_view satzart) {
  // The parameter does not get in the way of the namespace here: a name before :: is looked up
  // only among namespaces, types and templates.
  if (satzart == satzart::kMasterData) return Request::Kind::MasterData;
  if (satzart == satzart::kNewExam) return Request::Kind::NewExam;
  if (satzart == satzart::kShowExam) return Request::Kind::ShowExam;
  return std::nullopt;
}

}  // namespace

std::variant<Request, ReadError> readRequest(std::string_view bytes) {
  auto read = readRecord(bytes);
  if (auto* error = std::get_if<ReadError>(&read)) return *error;
  const Record& record = std::get<Record>(read);
  const std::string satzart = contentOf(record, field::kRecordType);
  const std::optional<Request::Kind> kind = kindOf(satzart);
  if (!kind)
    return ReadError{1, field::kRecordType, "Die Satzart " + satzart + " ist keine Anforderung an das Programm."};
  for (auto [id, box] : {std::pair{field::kName, FieldId::name}, std::pair{field::kFirstName, FieldId::firstname}})
    if (std::optional<ReadError> error = longerThanBox(record, id, box)) return *error;
  // An absent date gives empty content and so nullopt; a malformed one was already refused by
  // readRecord.
  Request request{*kind,
                  {contentOf(record, field::kPatientNumber), contentOf(record, field::kName),
                   contentOf(record, field::kFirstName), dateFromGdt(contentOf(record, field::kBirthDate))},
                  dateFromGdt(contentOf(record, field::kExamDate))};
  return request;
}

}  // namespace velaro::gdt
