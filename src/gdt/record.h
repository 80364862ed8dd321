#pragma once

#include <string>
#include <string_view>
#include <vector>

// One GDT record as values: its fields in file order, contents as UTF-8.
namespace velaro::gdt {

// The field ids the program reads or writes.
namespace field {
inline constexpr int kPatientNumber = 3000;
inline constexpr int kName = 3101;
inline constexpr int kFirstName = 3102;
inline constexpr int kBirthDate = 3103;
inline constexpr int kSex = 3110;
inline constexpr int kExamDate = 6200;
inline constexpr int kExamTime = 6201;
inline constexpr int kFinding = 6220;
inline constexpr int kComment = 6227;
inline constexpr int kRecordType = 8000;
inline constexpr int kRecordLength = 8100;
inline constexpr int kReceiverId = 8315;
inline constexpr int kSenderId = 8316;
inline constexpr int kProcedureCode = 8402;
inline constexpr int kCharset = 9206;
inline constexpr int kVersion = 9218;
}  // namespace field

// The record types (Satzarten) of an examination program.
namespace satzart {
inline constexpr std::string_view kMasterData = "6301";  // Stammdaten übermitteln
inline constexpr std::string_view kNewExam = "6302";     // Neue Untersuchung anfordern
inline constexpr std::string_view kExamResult = "6310";  // Daten einer Untersuchung übermitteln
inline constexpr std::string_view kShowExam = "6311";    // Daten einer Untersuchung zeigen
}  // namespace satzart

inline constexpr std::string_view kVersionText = "02.10";

struct Field {
  int id = 0;
  std::string content;
  int line = 0;  // 1-based line of the file it came from; 0 for a field not yet written
};

struct Record {
  std::vector<Field> fields;

  // The first field with the id; null when there is none.
  const Field* find(int id) const;
};

// The most characters a field's content may hold; 0 where the program sets no limit.
std::size_t contentMaximum(int id);

}  // namespace velaro::gdt
