#pragma once

#include <string>

namespace velaro {

enum class Op { Less, AtMost, Greater, AtLeast };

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

// One comparison of the rules, kept together so that the decision and its explanation are the same
// test: the left side as the explanation names it, the whole-number value compared and the limit.
struct Comparison {
  const char* left;
  int value;
  Op op;
  int limit;

  bool holds() const {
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
};

template <typename Comparisons>
bool allHold(const Comparisons& comparisons) {
  for (const Comparison& c : comparisons)
    if (!c.holds()) return false;
  return true;
}

template <typename Comparisons>
bool anyHolds(const Comparisons& comparisons) {
  for (const Comparison& c : comparisons)
    if (c.holds()) return true;
  return false;
}

// The comparison as the explanation writes it, with whether it holds: "hdn 25 > 4 ✓",
// "hdli − hdpp = −20 < 4 ✓" (a left side with a blank is an expression and gets "=").
std::string describe(const Comparison& comparison);

// Several comparisons described, separated by `separator` (", ", " und ", " oder ").
template <typename Comparisons>
std::string describeAll(const Comparisons& comparisons, const char* separator) {
  std::string text;
  for (const Comparison& c : comparisons) text += (text.empty() ? "" : separator) + describe(c);
  return text;
}

}  // namespace velaro
