/*
 * Writes a record as GDT bytes, or reports the first field that cannot be written. Each field is
 * encoded and framed in turn, and the length line goes in last, once the size of everything else
 * is known.
 */
#include "gdt/writer.h"

#include <cstdio>

namespace velaro::gdt {

namespace {

// Length, field id and CR LF around the content.
constexpr std::size_t kFrameBytes = 9;
// The length prefix has three digits.
constexpr std::size_t kLongestLine = 999;
constexpr std::size_t kLengthDigits = 5;

// The prefix counts the frame too: four bytes of content under id 8000 give 4 + 9 = 13, so the
// head is 0138000. Callers keep the total within kLongestLine.
std::string line(int id, std::string_view bytes) {
  char head[8];
  std::snprintf(head, sizeof head, "%03zu%04d", bytes.size() + kFrameBytes, id);
  return head + std::string(bytes) + "\r\n";
}

std::variant<std::string, WriteError> encodedLine(const Field& f, Charset charset) {
  auto encoded = encode(f.content, charset);
  if (const auto* bad = std::get_if<UnencodableCharacter>(&encoded))
    return WriteError{f.id, "Das Zeichen „" + bad->character + "“ ist im Zeichensatz " +
                                std::string(charsetTitle(charset)) + " nicht darstellbar."};
  const std::string& bytes = std::get<std::string>(encoded);
  const std::size_t maximum = contentMaximum(f.id);
  // Two limits apply: characters for the field, encoded bytes for the whole line.
  if ((maximum > 0 && characterCount(f.content) > maximum) || bytes.size() + kFrameBytes > kLongestLine)
    return WriteError{f.id, "Der Inhalt ist länger, als das Feld erlaubt."};
  return line(f.id, bytes);
}

std::string lengthLine(std::size_t recordBytes) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%05zu", recordBytes);
  return line(field::kRecordLength, digits);
}

}  // namespace

std::string WriteError::message() const { return "Feld " + std::to_string(field) + ": " + reason; }

std::variant<std::string, WriteError> writeRecord(const Record& record, Charset charset) {
  // Holds the line of the first field, which must be the record type; the record must not carry a
  // length field of its own.
  std::string first;
  std::string rest;
  for (const Field& f : record.fields) {
    auto encoded = encodedLine(f, charset);
    if (auto* error = std::get_if<WriteError>(&encoded)) return *error;
    (first.empty() ? first : rest) += std::get<std::string>(encoded);
  }
  // The length line counts itself, 9 + 5 = 14 bytes: lines of 13 and 22 bytes give 49, written as
  // 00049.
  const std::size_t total = first.size() + rest.size() + kFrameBytes + kLengthDigits;
  return first + lengthLine(total) + rest;
}

}  // namespace velaro::gdt
