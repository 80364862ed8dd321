/*
 * Turns numbers, muscle kinds and diagnosis groups into the words the audit prints. Names are
 * looked up by enum value in fixed tables, so the order of each table must follow the order of its
 * enum.
 */
#include "audit/audit_words.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/indication_text.h"

namespace velaro::audit {

namespace {

constexpr std::array<std::string_view, 7> kKindNames = {
    kRecessionWord, kPlicationWord, "Fadenoperation", "Ansatzverlagerung", "Tenotomie", "Myotomie", "Transposition"};
constexpr std::array<std::string_view, 7> kGroupNames = {
    "ohne Diagnosegruppe", "Begleitschielen", "Labile Esotropie",   "Parese",
    "N4-Parese",           "N6-Parese",       "Retraktions-Syndrom"};
constexpr std::array<std::string_view, 7> kGroupKeys = {"none",     "optBegleit", "optLabET",  "optParese",
                                                        "optN4Par", "optN6Par",   "optRetrakt"};

}  // namespace

std::string germanDecimal(double value, int decimals) {
  // Whatever would round to zero is set to zero first, which also removes its sign: with one
  // decimal, -0.04 lies below 0.05 and prints as "0,0".
  if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string out = text;
  for (char& c : out)
    if (c == '.') c = ',';
  return out;
}

std::string muscleKindName(const MuscleKind& mk) {
  // Muscles are numbered from 1, the name table from 0.
  return std::string(kMuscleNames[mk.muscle - 1]) + " " + std::string(kKindNames[std::size_t(mk.kind)]);
}

std::string groupName(DiagGroup group) { return std::string(kGroupNames[std::size_t(group)]); }
std::string groupKey(DiagGroup group) { return std::string(kGroupKeys[std::size_t(group)]); }

}  // namespace velaro::audit
