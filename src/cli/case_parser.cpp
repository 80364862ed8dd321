/*
 * Turns FIELD=VALUE words into a case that starts from the record's defaults. One table of command
 * fields, built from the field catalogue plus the group and the limit warning switch, supplies the
 * names, the accepted values and the assigning functions, so parsing, error messages and help
 * agree. CaseBuilder takes the words one at a time for both the argument list and the batch line,
 * and the first bad word ends the parse with its message.
 */
#include "cli/case_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <optional>

#include "casedata/field_catalogue.h"
#include "cli/excerpt.h"

namespace velaro::cli {

namespace {

// The names of the diagnosis groups, in the order of DiagGroup.
constexpr std::array<std::string_view, 7> kGroupNames = {"none",     "optBegleit", "optLabET",  "optParese",
                                                         "optN4Par", "optN6Par",   "optRetrakt"};

// One field as the command sees it. `assign` returns false for a value it refuses and then leaves
// the case untouched; `accepted` is only the wording for messages and help.
struct CommandField {
  std::string name;
  std::string accepted;
  std::function<bool(std::string_view, ParsedCase&)> assign;
};

// std::from_chars takes no leading plus, so it is removed first, and "+-5" is refused because the
// rest would otherwise parse as -5. At most six characters may remain, a minus included, which
// keeps the value well inside int: "-12345" passes, "-123456" does not. The whole text must be
// consumed, so "12a" fails, although `value` may already have been set.
bool parseWhole(std::string_view text, int& value) {
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    if (text.empty() || text[0] == '-') return false;
  }
  if (text.empty() || text.size() > 6) return false;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Changes ASCII letters only, independent of the locale.
std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// The items joined by `separator`, the last two by " or ".
std::string alternatives(const std::vector<std::string>& items, const std::string& separator) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? " or " : separator) + items[i];
  return text;
}

// Describes the limits in words; the check itself is recordAccepts. Limits of 15 and 30 give "0 or
// 15 … 30 in absolute value (whole number)".
std::string numberAccepted(const FieldLimits& limits) {
  const std::string high = std::to_string(limits.highest);
  if (limits.lowest == 0) return "whole number -" + high + " … " + high;
  return "0 or " + std::to_string(limits.lowest) + " … " + high + " in absolute value (whole number)";
}

// What the record may hold, which is what the window accepts and, for an axial length, 0.
CommandField numberField(const FieldSpec& spec) {
  // The lambda keeps a reference to the spec, so the catalogue entry must live as long as the
  // field table. The cast to int16_t relies on recordAccepts, since parseWhole lets through
  // numbers as large as 999999.
  return {std::string(spec.name), numberAccepted(spec.limits), [&spec](std::string_view text, ParsedCase& c) {
            int v = 0;
            if (!parseWhole(text, v) || !spec.recordAccepts(v)) return false;
            c.record.*spec.number = static_cast<int16_t>(v);
            return true;
          }};
}

CommandField letterField(const FieldSpec& spec) {
  std::vector<std::string> letters;
  for (char l : spec.limits.letters) letters.emplace_back(1, l);
  return {std::string(spec.name), alternatives(letters, " or ") + " (either case)",
          [&spec](std::string_view text, ParsedCase& c) {
            // Converted before the check, so the record holds the capital form whichever case was
            // typed.
            std::string u = upper(text);
            if (!spec.acceptsLetter(u)) return false;
            c.record.*spec.text = u;
            return true;
          }};
}

CommandField groupField() {
  return {std::string(kGroupField),
          alternatives(std::vector<std::string>(kGroupNames.begin(), kGroupNames.end()), ", "),
          [](std::string_view text, ParsedCase& c) {
            const auto it = std::find(kGroupNames.begin(), kGroupNames.end(), text);
            if (it == kGroupNames.end()) return false;
            // The position in kGroupNames is the enum value: "optLabET" is at index 2 and becomes
            // DiagGroup 2. Reordering either list alone would assign wrong groups. The match is
            // case-sensitive.
            c.record.diagGroup = static_cast<DiagGroup>(it - kGroupNames.begin());
            return true;
          }};
}

CommandField hideField() {
  return {std::string(kHideLimitWarningField), "0 or 1", [](std::string_view text, ParsedCase& c) {
            if (text != "0" && text != "1") return false;
            c.hideLimitWarning = text == "1";
            return true;
          }};
}

std::vector<CommandField> buildFields() {
  std::vector<CommandField> all;
  // A spec without a number member is taken as a letter field. This order is also the order in
  // help and error messages.
  for (FieldId id : helpOrder()) all.push_back(field(id).number ? numberField(field(id)) : letterField(field(id)));
  all.push_back(groupField());
  all.push_back(hideField());
  return all;
}

// Built on first use and not changed afterwards, so the pointers from findField and the positions
// derived from them stay valid.
const std::vector<CommandField>& fields() {
  static const std::vector<CommandField> all = buildFields();
  return all;
}

const CommandField* findField(std::string_view name) {
  for (const auto& f : fields())
    if (f.name == name) return &f;
  return nullptr;
}

std::string fieldNameList() {
  std::string list;
  for (const auto& f : fields()) list += (list.empty() ? "" : " ") + f.name;
  return list;
}

// Builds one case word by word, so that a bad word ends the work on its line at once.
class CaseBuilder {
 public:
  CaseBuilder() : seen_(fields().size()) {}

  std::optional<ParseError> take(std::string_view word) {
    // Splits at the first '=', so a further one belongs to the value.
    const auto eq = word.find('=');
    if (eq == std::string_view::npos)
      return ParseError{quotedExcerpt(word) + " is not FIELD=VALUE; fields: " + fieldNameList()};
    const std::string_view name = word.substr(0, eq);
    const std::string_view value = word.substr(eq + 1);
    const CommandField* field = findField(name);
    if (!field) return ParseError{"unknown field " + quotedExcerpt(name) + "; fields: " + fieldNameList()};
    // The pointer's offset in the field table serves as index into seen_, which has one flag per
    // field.
    const size_t position = static_cast<size_t>(field - fields().data());
    if (seen_[position]) return ParseError{"field " + field->name + " is given twice"};
    seen_[position] = true;
    if (!field->assign(value, parsed_))
      return ParseError{"field " + field->name + ": " + quotedExcerpt(value) +
                        " is not accepted; accepted: " + field->accepted};
    return std::nullopt;
  }

  ParsedCase& result() { return parsed_; }

 private:
  ParsedCase parsed_;
  std::vector<bool> seen_;
};

}  // namespace

std::variant<ParsedCase, ParseError> parseCase(const std::vector<std::string>& words) {
  CaseBuilder builder;
  for (const auto& word : words)
    if (auto error = builder.take(word)) return *error;
  return builder.result();
}

// A blank line contains no words and therefore yields the default case, not an error.
std::variant<ParsedCase, ParseError> parseCaseLine(std::string_view line) {
  constexpr std::string_view kBlanks = " \t";
  CaseBuilder builder;
  for (size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;
       start = line.find_first_not_of(kBlanks, start)) {
    // With no blank after the last word find_first_of returns npos, which min turns into the
    // line's length; the next search then finds nothing and ends the loop.
    const size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
    if (auto error = builder.take(line.substr(start, end - start))) return *error;
    start = end;
  }
  return builder.result();
}

std::string_view groupName(DiagGroup group) { return kGroupNames[static_cast<size_t>(group)]; }

std::string fieldHelp() {
  std::string text;
  // The padding is an unsigned difference, so a field name may have at most 18 characters;
  // "hideLimitWarning" has 16 and gets two blanks.
  for (const auto& f : fields()) text += "  " + f.name + std::string(18 - f.name.size(), ' ') + f.accepted + "\n";
  return text;
}

}  // namespace velaro::cli
