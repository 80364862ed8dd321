#include "engine/condition.h"

#include "engine/explanation_text.h"

namespace velaro {

namespace {

const char* symbol(Op op) {
  static constexpr const char* kSymbols[] = {"<", "≤", ">", "≥"};
  return kSymbols[static_cast<int>(op)];
}

const char* mark(bool holds) { return holds ? " ✓" : " ✗"; }

// The quantity as the explanation writes it; an expression is followed by "=".
std::string leftSide(const Quantity& q) {
  const std::string a(field(q.a).name), b(field(q.b).name);
  switch (q.form) {
    case Quantity::Form::Field:
      return a + " ";
    case Quantity::Form::Difference:
      return a + " − " + b + " = ";
    case Quantity::Form::Magnitude:
      return "|" + a + "| ";
    case Quantity::Form::MagnitudeOfDifference:
      return "|" + a + " − " + b + "| = ";
    case Quantity::Form::Derived:
      break;
  }
  return std::string(q.name) + " = ";
}

}  // namespace

void Condition::describe(std::string& text) const {
  text += leftSide(left) + amount(left.value) + " " + symbol(op) + " " + amount(limit) + mark(holds());
}

void Signs::describe(std::string& text) const {
  text += "Vorzeichen von " + std::string(field(a.a).name) + " " + amount(a.value) + " und " +
          std::string(field(b.a).name) + " " + amount(b.value) + (differ ? " verschieden" : " gleich") + mark(holds());
}

void Dominates::describe(std::string& text) const {
  text += "Mittelwert " + std::string(larger.name) + " " + amount(larger.value) + " > 2 · Mittelwert " + smaller.name +
          " " + amount(smaller.value) + mark(holds());
}

void Fact::describe(std::string& out) const { out += std::string(text) + mark(value); }

}  // namespace velaro
