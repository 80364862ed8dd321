#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>

#include "casedata/case_record.h"
#include "casedata/field_catalogue.h"

namespace velaro {

enum class Op : uint8_t { Less, AtMost, Greater, AtLeast };

// How a description names the fields: by their field names for the command ("hdpp 20"), or by
// their German labels with units for the window and the report ("HD Primärposition 20°").
enum class Naming : uint8_t { Names, Words };

// The operator read with the opposite sign on both sides: < becomes >, ≤ becomes ≥.
constexpr Op mirrored(Op op) {
  switch (op) {
    case Op::Less:
      return Op::Greater;
    case Op::AtMost:
      return Op::AtLeast;
    case Op::Greater:
      return Op::Less;
    case Op::AtLeast:
      break;
  }
  return Op::AtMost;
}

// The fields a gate read, in the order its description names them.
struct FieldReads {
  std::array<FieldId, 24> ids{};
  std::size_t count = 0;
  void add(FieldId id) {
    for (std::size_t i = 0; i < count; ++i)
      if (ids[i] == id) return;
    if (count < ids.size()) ids[count++] = id;
  }
};

// What a condition compares: a field, the difference of two or the magnitude of either, read when
// the condition is made. Small, so that a gate of many conditions costs little to build.
struct Quantity {
  enum class Form : uint8_t { Field, Difference, Magnitude, MagnitudeOfDifference };
  Form form;
  FieldId a, b;
  int value;

  static int number(const CaseRecord& r, FieldId id) { return r.*field(id).number; }
  static Quantity of(const CaseRecord& r, FieldId a) { return {Form::Field, a, a, number(r, a)}; }
  static Quantity difference(const CaseRecord& r, FieldId a, FieldId b) {
    return {Form::Difference, a, b, number(r, a) - number(r, b)};
  }
  static Quantity magnitude(const CaseRecord& r, FieldId a) { return {Form::Magnitude, a, a, std::abs(number(r, a))}; }
  static Quantity magnitudeOfDifference(const CaseRecord& r, FieldId a, FieldId b) {
    return {Form::MagnitudeOfDifference, a, b, std::abs(number(r, a) - number(r, b))};
  }
  void read(FieldReads& reads) const {
    reads.add(a);
    reads.add(b);
  }
};

template <typename Number>
constexpr bool compare(Number value, Op op, Number limit) {
  switch (op) {
    case Op::Less:
      return value < limit;
    case Op::AtMost:
      return value <= limit;
    case Op::Greater:
      return value > limit;
    case Op::AtLeast:
      break;
  }
  return value >= limit;
}

// One comparison of the rules: it decides, and the explanation writes the same test with its values:
// "hdn 25 > 4 ✓", "hdli − hdpp = −20 < 4 ✓".
struct Condition {
  Quantity left;
  Op op;
  int limit;

  bool holds() const { return compare(left.value, op, limit); }
  void describe(std::string& text, Naming naming) const;
  void read(FieldReads& reads) const { left.read(reads); }
  static constexpr bool kComposite = false;
};

// A ratio of two fields the driver computed, compared with a limit; written by its pattern with "#"
// for each field: "# / # gerundet".
struct Ratio {
  const char* pattern;
  double value;
  FieldId a, b;
  Op op;
  int limit;

  bool holds() const { return compare(value, op, static_cast<double>(limit)); }
  void describe(std::string& text, Naming naming) const;
  void read(FieldReads& reads) const {
    reads.add(a);
    reads.add(b);
  }
  static constexpr bool kComposite = false;
};

// A finding of the driver that is no comparison of a field: a diagnosis group chosen, the eye
// designation, two signs that differ. `fields` are the fields it rests on.
struct Fact {
  const char* text;
  bool value;
  std::array<FieldId, 2> fields{};
  std::size_t fieldCount = 0;

  bool holds() const { return value; }
  void describe(std::string& text, Naming naming) const;
  void read(FieldReads& reads) const {
    for (std::size_t i = 0; i < fieldCount; ++i) reads.add(fields[i]);
  }
  static constexpr bool kComposite = false;
};

// Two fields' signs compared: they differ (`differ`) or they are the same.
struct Signs {
  Quantity a, b;
  bool differ;

  static int sign(int v) { return (v > 0) - (v < 0); }
  bool holds() const { return (sign(a.value) != sign(b.value)) == differ; }
  void describe(std::string& text, Naming naming) const;
  void read(FieldReads& reads) const {
    a.read(reads);
    b.read(reads);
  }
  static constexpr bool kComposite = false;
};

// The mean of three fields' sum, as the paresis group weighs the deviations.
struct Mean {
  const char* name;  // "HD", "VD", "ZD"
  double value;
  std::array<FieldId, 3> fields;
};

// One mean more than twice another: the deviation that dominates.
struct Dominates {
  Mean larger, smaller;

  bool holds() const { return larger.value > 2 * smaller.value; }
  void describe(std::string& text, Naming naming) const;
  void read(FieldReads& reads) const {
    for (FieldId id : larger.fields) reads.add(id);
    for (FieldId id : smaller.fields) reads.add(id);
  }
  static constexpr bool kComposite = false;
};

// Conditions joined: every one holds (AllOf) or one of them (AnyOf); a joined part nested in another
// is written in brackets. `separator` is how the parts are written apart (" und ", " oder ", ", ").
template <bool kAll, typename... Parts>
struct Joined {
  const char* separator;
  std::tuple<Parts...> parts;

  bool holds() const {
    return std::apply([](const auto&... p) { return kAll ? (p.holds() && ...) : (p.holds() || ...); }, parts);
  }
  void describe(std::string& text, Naming naming) const {
    bool first = true;
    std::apply([&](const auto&... p) { (describePart(text, naming, p, first), ...); }, parts);
  }
  void read(FieldReads& reads) const {
    std::apply([&](const auto&... p) { (p.read(reads), ...); }, parts);
  }
  static constexpr bool kComposite = true;

 private:
  template <typename Part>
  void describePart(std::string& text, Naming naming, const Part& part, bool& first) const {
    if (!first) text += separator;
    first = false;
    if constexpr (Part::kComposite) text += "(";
    part.describe(text, naming);
    if constexpr (Part::kComposite) text += ")";
  }
};

template <typename... Parts>
Joined<true, Parts...> allOf(Parts... parts) {
  return {" und ", {parts...}};
}
template <typename... Parts>
Joined<false, Parts...> anyOf(Parts... parts) {
  return {" oder ", {parts...}};
}
// Every part holds; written as a list: "|vdpp| 0 ≤ 3 ✓, |vdo| 0 ≤ 3 ✓".
template <typename... Parts>
Joined<true, Parts...> listOf(Parts... parts) {
  return {", ", {parts...}};
}

// The condition does not hold: "nicht (…)".
template <typename Part>
struct Not {
  Part part;
  bool holds() const { return !part.holds(); }
  void describe(std::string& text, Naming naming) const {
    text += "nicht (";
    part.describe(text, naming);
    text += ")";
  }
  void read(FieldReads& reads) const { part.read(reads); }
  static constexpr bool kComposite = false;
};

template <typename Part>
Not<Part> notThat(Part part) {
  return {part};
}

// A part of a gate made only when it is asked: a gate whose first parts fail reads no more fields.
template <typename Make>
struct Later {
  Make make;
  bool holds() const { return make().holds(); }
  void describe(std::string& text, Naming naming) const { make().describe(text, naming); }
  void read(FieldReads& reads) const { make().read(reads); }
  static constexpr bool kComposite = decltype(make())::kComposite;
};

template <typename Make>
Later<Make> later(Make make) {
  return {make};
}

template <typename Gate>
std::string description(const Gate& gate, Naming naming) {
  std::string text;
  gate.describe(text, naming);
  return text;
}

}  // namespace velaro
