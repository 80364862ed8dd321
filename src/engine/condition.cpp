/*
 * Words each kind of rule condition for the explanation, ending in a mark that shows whether it
 * holds. Every describe appends to the caller's text, so several conditions can be written into
 * one string. The mark comes from the condition's own result, not from the printed numbers, and
 * the Naming argument selects between a field's short name and its label.
 */
#include "engine/condition.h"

#include "engine/explanation_text.h"

namespace velaro {

namespace {

const char* symbol(Op op) {
  // Indexed by the numeric value of Op, so the order must match the enumeration: Less, AtMost,
  // Greater, AtLeast.
  static constexpr const char* kSymbols[] = {"<", "≤", ">", "≥"};
  return kSymbols[static_cast<int>(op)];
}

const char* mark(bool holds) { return holds ? " ✓" : " ✗"; }

std::string nameOf(FieldId id, Naming naming) {
  return std::string(naming == Naming::Names ? field(id).name : field(id).label);
}

// The quantity as the explanation writes it; an expression is followed by "=".
std::string leftSide(const Quantity& q, Naming naming) {
  // Both names are looked up before the form is known, so b must be a valid field id even where
  // only a is printed.
  const std::string a = nameOf(q.a, naming), b = nameOf(q.b, naming);
  switch (q.form) {
    case Quantity::Form::Field:
      return a + " ";
    case Quantity::Form::Difference:
      return a + " − " + b + " = ";
    case Quantity::Form::Magnitude:
      return "|" + a + "| ";
    case Quantity::Form::MagnitudeOfDifference:
      break;
  }
  return "|" + a + " − " + b + "| = ";
}

// A field's value with its unit, in words only: "20°", "4 mm".
std::string valueText(double value, FieldId id, Naming naming) {
  return naming == Naming::Names ? amount(value) : amount(value) + unitOf(id);
}

}  // namespace

void Condition::describe(std::string& text, Naming naming) const {
  // The limit takes the unit of the left side's first field. With names, a plain field of value 7
  // tested as Less against 3 gives its name followed by 7 < 3 ✗.
  text += leftSide(left, naming) + valueText(left.value, left.a, naming) + " " + symbol(op) + " " +
          valueText(limit, left.a, naming) + mark(holds());
}

void Ratio::describe(std::string& text, Naming naming) const {
  bool first = true;
  for (const char* c = pattern; *c; ++c) {
    // The first # stands for a and any later one for b; other characters are copied, so the
    // pattern # : # puts a colon between the two names.
    if (*c == '#') {
      text += nameOf(first ? a : b, naming);
      first = false;
    } else {
      text += *c;
    }
  }
  text += " = " + amount(value) + " " + symbol(op) + " " + amount(limit) + mark(holds());
}

// Only the first field of each quantity is named, whatever its form.
void Signs::describe(std::string& text, Naming naming) const {
  text += "Vorzeichen von " + nameOf(a.a, naming) + " " + valueText(a.value, a.a, naming) + " und " +
          nameOf(b.a, naming) + " " + valueText(b.value, b.a, naming) + (differ ? " verschieden" : " gleich") +
          mark(holds());
}

void Dominates::describe(std::string& text, Naming) const {
  // The factor 2 is fixed wording here, while the test itself lies in holds().
  text += "Mittelwert " + std::string(larger.name) + " " + amount(larger.value) + " > 2 · Mittelwert " + smaller.name +
          " " + amount(smaller.value) + mark(holds());
}

void Fact::describe(std::string& out, Naming) const { out += std::string(text) + mark(value); }

}  // namespace velaro
