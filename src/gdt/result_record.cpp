/*
 * Builds the record that reports an examination, field by field in the order the writer will put
 * them out. The record type must stay first, and the record length is left out, because
 * writeRecord inserts it behind the first line.
 */
#include "gdt/result_record.h"

#include "gdt/gdt_date.h"
#include "gdt/word_wrap.h"

namespace velaro::gdt {

namespace {

// Must not exceed contentMaximum for kFinding, or the writer refuses the pieces.
constexpr std::size_t kFindingWidth = 60;

// The enumerator's numeric value is what goes into the file.
std::string charsetNumber(Charset charset) { return std::to_string(static_cast<int>(charset)); }

// Adds one field per wrapped piece, so an empty text adds none.
void addFindings(Record& record, std::string_view text) {
  for (std::string& piece : wrapWords(text, kFindingWidth))
    record.fields.push_back({field::kFinding, std::move(piece)});
}

}  // namespace

Record resultRecord(const ExamResult& result, const Exchange& exchange) {
  using namespace field;
  const GdtPatient& patient = result.patient;
  Record record{{
      {kRecordType, std::string(satzart::kExamResult)},
      {kReceiverId, exchange.practiceId},
      {kSenderId, exchange.programId},
      {kVersion, std::string(kVersionText)},
      {kCharset, charsetNumber(exchange.charset)},
      {kPatientNumber, patient.number},
      {kName, patient.name},
      {kFirstName, patient.firstName},
  }};
  // Without a birth date the field is left out rather than written empty.
  if (patient.birthDate) record.fields.push_back({kBirthDate, gdtDate(*patient.birthDate)});
  record.fields.push_back({kProcedureCode, exchange.procedureCode});
  record.fields.push_back({kExamDate, gdtDate(result.examDate)});
  record.fields.push_back({kExamTime, gdtTime(result.hour, result.minute, result.second)});
  addFindings(record, result.hinweis);
  addFindings(record, result.indikation);
  record.fields.push_back({kComment, std::string(kGuidanceComment)});
  return record;
}

}  // namespace velaro::gdt
