/*
 * Looks up a record's fields by id, and the length limits that reader and writer both apply.
 */
#include "gdt/record.h"

#include <algorithm>
#include <utility>

namespace velaro::gdt {

// The pointer is into `fields`, so adding or removing fields can leave it dangling.
const Field* Record::find(int id) const {
  const auto found = std::find_if(fields.begin(), fields.end(), [id](const Field& f) { return f.id == id; });
  return found == fields.end() ? nullptr : &*found;
}

// Fields missing from the table yield 0, which callers must test before comparing, or every
// non-empty content would count as too long.
std::size_t contentMaximum(int id) {
  static constexpr std::pair<int, std::size_t> kMaxima[] = {
      {field::kPatientNumber, 10}, {field::kName, 28},         {field::kFirstName, 28},
      {field::kBirthDate, 8},      {field::kSex, 1},           {field::kExamDate, 8},
      {field::kExamTime, 6},       {field::kFinding, 60},      {field::kComment, 60},
      {field::kRecordType, 4},     {field::kRecordLength, 5},  {field::kReceiverId, 8},
      {field::kSenderId, 8},       {field::kProcedureCode, 6}, {field::kCharset, 1},
      {field::kVersion, 5},
  };
  for (const auto& [fieldId, maximum] : kMaxima)
    if (fieldId == id) return maximum;
  return 0;
}

}  // namespace velaro::gdt
