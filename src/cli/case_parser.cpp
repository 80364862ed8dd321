#include "cli/case_parser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

#include "cli/excerpt.h"

namespace velaro::cli {

namespace {

struct IntRange {
  int lo;
  int hi;
  bool axial = false;  // 0, or lo..hi in absolute value

  bool accepts(int v) const {
    return axial ? (v == 0 || (std::abs(v) >= lo && std::abs(v) <= hi)) : v >= lo && v <= hi;
  }
  std::string describe() const {
    std::string range = std::to_string(lo) + " … " + std::to_string(hi);
    return axial ? "0 or " + range + " in absolute value (whole number)" : "whole number " + range;
  }
};

struct FieldSpec {
  std::string name;
  std::string accepted;
  std::function<bool(std::string_view, ParsedCase&)> assign;
};

bool parseWhole(std::string_view text, int& value) {
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    if (text.empty() || text[0] == '-') return false;
  }
  if (text.empty() || text.size() > 6) return false;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

FieldSpec intField(const std::string& name, int16_t CaseRecord::*member, IntRange range) {
  return {name, range.describe(), [member, range](std::string_view text, ParsedCase& c) {
            int v = 0;
            if (!parseWhole(text, v) || !range.accepts(v)) return false;
            c.record.*member = static_cast<int16_t>(v);
            return true;
          }};
}

FieldSpec letterField(const std::string& name, std::string CaseRecord::*member, const std::string& letters) {
  std::string accepted;
  for (char l : letters) accepted += (accepted.empty() ? "" : " or ") + std::string(1, l);
  return {name, accepted + " (either case)", [member, letters](std::string_view text, ParsedCase& c) {
            std::string u = upper(text);
            if (u.size() != 1 || letters.find(u[0]) == std::string::npos) return false;
            c.record.*member = u;
            return true;
          }};
}

const std::map<std::string, DiagGroup>& groupNames() {
  static const std::map<std::string, DiagGroup> names = {{"none", DiagGroup::None},
                                                         {"optBegleit", DiagGroup::optBegleit},
                                                         {"optLabET", DiagGroup::optLabET},
                                                         {"optParese", DiagGroup::optParese},
                                                         {"optN4Par", DiagGroup::optN4Par},
                                                         {"optN6Par", DiagGroup::optN6Par},
                                                         {"optRetrakt", DiagGroup::optRetrakt}};
  return names;
}

FieldSpec groupField() {
  return {"group", "none, optBegleit, optLabET, optParese, optN4Par, optN6Par or optRetrakt",
          [](std::string_view text, ParsedCase& c) {
            auto it = groupNames().find(std::string(text));
            if (it == groupNames().end()) return false;
            c.record.diagGroup = it->second;
            return true;
          }};
}

FieldSpec hideField() {
  return {"hideLimitWarning", "0 or 1", [](std::string_view text, ParsedCase& c) {
            if (text != "0" && text != "1") return false;
            c.hideLimitWarning = text == "1";
            return true;
          }};
}

std::vector<FieldSpec> buildFields() {
  using R = CaseRecord;
  const IntRange angle{-50, 50}, excursion{-11, 11}, elevation{-8, 8}, axial{17, 35, true};
  std::vector<FieldSpec> f = {intField("hdlio", &R::hdlio, angle),
                              intField("vdlio", &R::vdlio, angle),
                              intField("hdo", &R::hdo, angle),
                              intField("vdo", &R::vdo, angle),
                              intField("cdo", &R::cdo, angle),
                              intField("hdreo", &R::hdreo, angle),
                              intField("vdreo", &R::vdreo, angle),
                              intField("hdli", &R::hdli, angle),
                              intField("vdli", &R::vdli, angle),
                              intField("hdpp", &R::hdpp, angle),
                              intField("vdpp", &R::vdpp, angle),
                              intField("cdpp", &R::cdpp, angle),
                              intField("hdre", &R::hdre, angle),
                              intField("vdre", &R::vdre, angle),
                              intField("hdliu", &R::hdliu, angle),
                              intField("vdliu", &R::vdliu, angle),
                              intField("hdu", &R::hdu, angle),
                              intField("vdu", &R::vdu, angle),
                              intField("cdu", &R::cdu, angle),
                              intField("hdreu", &R::hdreu, angle),
                              intField("vdreu", &R::vdreu, angle),
                              intField("hdn", &R::hdn, angle),
                              intField("zhorz", &R::zhorz, angle),
                              intField("zvert", &R::zvert, angle),
                              intField("zneig", &R::zneig, angle),
                              intField("raabd", &R::raabd, excursion),
                              intField("raadd", &R::raadd, excursion),
                              intField("laabd", &R::laabd, excursion),
                              intField("laadd", &R::laadd, excursion),
                              intField("raabw", &R::raabw, excursion),
                              intField("laabw", &R::laabw, excursion),
                              intField("raauf", &R::raauf, elevation),
                              intField("laauf", &R::laauf, elevation),
                              intField("alra", &R::alra, axial),
                              intField("alla", &R::alla, axial),
                              letterField("nrc", &R::nrc, "JN"),
                              letterField("sqe", &R::sqe, "RLB"),
                              groupField(),
                              hideField()};
  return f;
}

const std::vector<FieldSpec>& fields() {
  static const std::vector<FieldSpec> all = buildFields();
  return all;
}

const FieldSpec* findField(std::string_view name) {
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
    const auto eq = word.find('=');
    if (eq == std::string_view::npos)
      return ParseError{quotedExcerpt(word) + " is not FIELD=VALUE; fields: " + fieldNameList()};
    const std::string_view name = word.substr(0, eq);
    const std::string_view value = word.substr(eq + 1);
    const FieldSpec* field = findField(name);
    if (!field) return ParseError{"unknown field " + quotedExcerpt(name) + "; fields: " + fieldNameList()};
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

std::variant<ParsedCase, ParseError> parseCaseLine(std::string_view line) {
  constexpr std::string_view kBlanks = " \t";
  CaseBuilder builder;
  for (size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;
       start = line.find_first_not_of(kBlanks, start)) {
    const size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
    if (auto error = builder.take(line.substr(start, end - start))) return *error;
    start = end;
  }
  return builder.result();
}

std::string fieldHelp() {
  std::string text;
  for (const auto& f : fields()) text += "  " + f.name + std::string(18 - f.name.size(), ' ') + f.accepted + "\n";
  return text;
}

}  // namespace velaro::cli
