/*
 * Turns the bytes of a GDT file into a Record, or into the first ReadError met. readRecord checks
 * the size, cuts the bytes into raw lines by their length prefixes, checks the frame on those
 * undecoded lines, settles the character set and only then decodes field by field. The order
 * matters: declared lengths count bytes as they stand in the file, and the line naming the
 * character set may come after fields it governs. Raw lines are views into the caller's bytes,
 * while the returned Record owns its contents.
 */
#include "gdt/reader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "gdt/charset.h"
#include "gdt/gdt_date.h"

namespace velaro::gdt {

namespace {

// Length and field id, then the content, then CR LF.
constexpr std::size_t kHeadBytes = 7;
// Also the amount by which a line's length exceeds that of its content; a line with empty content
// has exactly this length.
constexpr std::size_t kShortestLine = kHeadBytes + 2;

// The content is a view in the file's own character set, valid only as long as the caller's bytes;
// the number is 1-based.
struct RawLine {
  int number = 0;
  int id = 0;
  std::string_view content;
};

// Takes digits alone, so a sign, a space or an empty text gives nullopt. Callers let at most five
// digits through, which fit an int, so the result of from_chars needs no check.
std::optional<int> digitsValue(std::string_view text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string quoted(std::string_view text) { return "„" + std::string(text) + "“"; }

ReadError notGdt() { return {1, 0, "Die Datei ist keine GDT-Datei: Sie beginnt nicht mit dem Feld 8000 (Satzart)."}; }

// Cuts out the line starting at `at`, which must lie inside the bytes. The prefix counts the whole
// line, itself and CR LF included: in 01380006310 plus CR LF, 013 means 13 bytes, which leaves 13
// - 9 = 4 for the content 6310.
std::variant<RawLine, ReadError> lineAt(std::string_view bytes, std::size_t at, int number) {
  const std::string_view head = bytes.substr(at, kHeadBytes);
  const std::optional<int> length = digitsValue(head.substr(0, 3));
  // Where the file ends inside the head, the view is shorter than seven bytes and counts as having
  // no id.
  const std::optional<int> id = head.size() == kHeadBytes ? digitsValue(head.substr(3)) : std::nullopt;
  if (!length || !id)
    return ReadError{number, 0, "Die Zeile beginnt nicht mit Zeilenlänge und Feldkennung (7 Ziffern)."};
  const auto size = static_cast<std::size_t>(*length);
  // The tests guard one another from left to right: the minimum keeps the subtractions from
  // wrapping below zero, and the end-of-file test keeps the substr calls in range. The last one
  // refuses a CR or LF inside the content, as when a prefix that is too large spans two lines.
  if (size < kShortestLine || at + size > bytes.size() || bytes.substr(at + size - 2, 2) != "\r\n" ||
      bytes.substr(at + kHeadBytes, size - kShortestLine).find_first_of("\r\n") != std::string_view::npos)
    return ReadError{
        number, *id,
        "Die Zeilenlänge " + std::string(head.substr(0, 3)) + " passt nicht zur Zeile, die mit CR LF enden muss."};
  return RawLine{number, *id, bytes.substr(at + kHeadBytes, size - kShortestLine)};
}

std::variant<std::vector<RawLine>, ReadError> splitLines(std::string_view bytes) {
  // An empty or very short file stops here, so a successful split holds at least one line and its
  // first is 8000; checkFrame relies on that when it takes lines.front().
  if (bytes.size() < kHeadBytes || bytes.substr(3, 4) != "8000" || !digitsValue(bytes.substr(0, 3))) return notGdt();
  std::vector<RawLine> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    auto line = lineAt(bytes, at, static_cast<int>(lines.size()) + 1);
    if (auto* error = std::get_if<ReadError>(&line)) return *error;
    const RawLine& raw = std::get<RawLine>(line);
    if (raw.id == field::kRecordType && !lines.empty())
      return ReadError{raw.number, raw.id, "Die Datei enthält mehr als einen Satz."};
    lines.push_back(raw);
    // Content plus frame is the length prefix again, so this lands just behind the line's CR LF.
    at += raw.content.size() + kShortestLine;
  }
  return lines;
}

// The first line with the id wins where a field repeats; the pointer is into `lines`.
const RawLine* findRaw(const std::vector<RawLine>& lines, int id) {
  const auto found = std::find_if(lines.begin(), lines.end(), [id](const RawLine& l) { return l.id == id; });
  return found == lines.end() ? nullptr : &*found;
}

// Doubles as the list of known record types, since an empty result means unknown. Each non-empty
// list must contain kRecordLength, because checkFrame dereferences that line without a null test.
// The order decides which of several missing fields is reported.
std::vector<int> mandatoryFields(std::string_view satzart) {
  using namespace field;
  if (satzart == satzart::kMasterData || satzart == satzart::kNewExam)
    return {kRecordLength, kVersion, kPatientNumber, kName, kFirstName, kBirthDate};
  if (satzart == satzart::kShowExam) return {kRecordLength, kVersion, kPatientNumber};
  if (satzart == satzart::kExamResult) return {kRecordLength, kVersion, kPatientNumber, kProcedureCode};
  return {};
}

std::optional<ReadError> checkFrame(const std::vector<RawLine>& lines, std::size_t fileBytes) {
  const RawLine& type = lines.front();
  const std::vector<int> mandatory = mandatoryFields(type.content);
  if (mandatory.empty()) return ReadError{1, type.id, "Die Satzart " + quoted(type.content) + " ist unbekannt."};
  for (int id : mandatory)
    if (!findRaw(lines, id))
      return ReadError{0, id, "Das Pflichtfeld fehlt im Satz " + std::string(type.content) + "."};
  const RawLine& length = *findRaw(lines, field::kRecordLength);
  // The length must have exactly five digits: a file of 120 bytes declares 00120, and 120 alone is
  // refused.
  const std::optional<int> declared = length.content.size() == 5 ? digitsValue(length.content) : std::nullopt;
  if (!declared || static_cast<std::size_t>(*declared) != fileBytes)
    return ReadError{length.number, length.id,
                     "Die Satzlänge " + quoted(length.content) + " stimmt nicht mit der Länge des Satzes (" +
                         std::to_string(fileBytes) + " Bytes) überein."};
  return std::nullopt;
}

// The charset line is looked up raw, as nothing can be decoded before its value is known. A file
// without the field is read as Cp437.
std::variant<Charset, ReadError> declaredCharset(const std::vector<RawLine>& lines) {
  const RawLine* declared = findRaw(lines, field::kCharset);
  if (!declared) return Charset::Cp437;
  if (std::optional<Charset> charset = charsetNamed(declared->content)) return *charset;
  return ReadError{declared->number, declared->id,
                   "Der Zeichensatz " + quoted(declared->content) + " ist unbekannt (erlaubt sind 1, 2 und 3)."};
}

std::string hexByte(unsigned char byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0x0F];
}

// Decoding comes first because the checks after it work on UTF-8 text. The line number is carried
// along so that later refusals can still name it.
std::variant<Field, ReadError> decodedField(const RawLine& raw, Charset charset) {
  auto decoded = decode(raw.content, charset);
  if (const auto* bad = std::get_if<UndecodableByte>(&decoded))
    return ReadError{raw.number, raw.id,
                     "Das Byte " + hexByte(bad->byte) + " ist im Zeichensatz " + std::string(charsetTitle(charset)) +
                         " kein Zeichen."};
  std::string& content = std::get<std::string>(decoded);
  const std::size_t maximum = contentMaximum(raw.id);
  // Limits count characters, not bytes, so an umlaut takes one place although UTF-8 needs two
  // bytes for it.
  const std::size_t count = characterCount(content);
  if (maximum > 0 && count > maximum)
    return ReadError{raw.number, raw.id,
                     "Der Inhalt ist mit " + std::to_string(count) + " Zeichen länger als die " +
                         std::to_string(maximum) + " Zeichen, die das Feld erlaubt."};
  // A birth or examination date that is present must be readable, and empty content fails too. A
  // caller that later gets nullopt for one of these fields can therefore take it as absent.
  if ((raw.id == field::kBirthDate || raw.id == field::kExamDate) && !dateFromGdt(content))
    return ReadError{raw.number, raw.id,
                     std::string(raw.id == field::kBirthDate ? "Das Geburtsdatum " : "Das Untersuchungsdatum ") +
                         quoted(content) + " ist kein gültiges Datum (TTMMJJJJ)."};
  return Field{raw.id, std::move(content), raw.number};
}

}  // namespace

std::string ReadError::message() const {
  std::string where;
  if (line > 0) where = "Zeile " + std::to_string(line);
  if (field > 0) where += (where.empty() ? "Feld " : ", Feld ") + std::to_string(field);
  return where.empty() ? reason : where + ": " + reason;
}

std::variant<Record, ReadError> readRecord(std::string_view bytes) {
  if (bytes.size() > kMaxFileBytes) return ReadError{0, 0, "Die Datei ist größer als 1 MB."};
  auto split = splitLines(bytes);
  if (auto* error = std::get_if<ReadError>(&split)) return *error;
  const auto& lines = std::get<std::vector<RawLine>>(split);
  if (std::optional<ReadError> error = checkFrame(lines, bytes.size())) return *error;
  const auto charset = declaredCharset(lines);
  if (auto* error = std::get_if<ReadError>(&charset)) return *error;
  Record record;
  for (const RawLine& raw : lines) {
    auto decoded = decodedField(raw, std::get<Charset>(charset));
    if (auto* error = std::get_if<ReadError>(&decoded)) return *error;
    record.fields.push_back(std::move(std::get<Field>(decoded)));
  }
  return record;
}

}  // namespace velaro::gdt
