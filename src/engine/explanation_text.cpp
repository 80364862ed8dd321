/*
 * Writes numbers, fields and cells for the explanation in German style, with decimal comma,
 * typeset minus and units. Signs go through signedText, which puts the minus before digits made
 * from the magnitude.
 */
#include "engine/explanation_text.h"

#include <cmath>
#include <cstdio>

#include "engine/indication_text.h"

namespace velaro {

namespace {

// The minus sign of typeset German text rather than the hyphen.
std::string signedText(std::string digits, bool negative) { return negative ? "−" + digits : digits; }

}  // namespace

std::string val(const char* field, int value) {
  return std::string(field) + " " + signedText(std::to_string(std::abs(value)), value < 0);
}

std::string amount(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4f", std::fabs(value));
  // Four decimals always leave a point in the text, so the stripping of zeros stops there:
  // "20.0000" becomes "20." and then "20".
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  for (char& c : text)
    if (c == '.') c = ',';
  // A negative value that rounds to zero loses its sign: −0.00001 gives "0".
  return signedText(text, value < 0 && text != "0");
}

std::string finishedAmount(float value) { return signedText(formatAmount(value), value < 0); }

std::string yesNo(bool value) { return value ? "ja" : "nein"; }

std::string unitOf(FieldId id) {
  switch (field(id).family) {
    case FieldFamily::Angle:
    case FieldFamily::Cyclo:
    case FieldFamily::Near:
    case FieldFamily::HeadPosture:
      return "°";
    case FieldFamily::Excursion:
    case FieldFamily::Elevation:
    case FieldFamily::AxialLength:
      return " mm";
    default:
      return "";
  }
}

std::string labelled(FieldId id, int value) { return std::string(field(id).label) + " " + amount(value) + unitOf(id); }

std::string cellName(Table table, int muscle, int eye) {
  // Indexed by the value of Table, so the entries must follow the order of its enumerators.
  static constexpr const char* kParts[] = {"", " Vorderrand", " Fadenoperation", " Ansatzverlagerung"};
  return muscleName(muscle, eye) + kParts[static_cast<int>(table)];
}

}  // namespace velaro
