/*
 * Translates the operation enums to their stored keys and back. Both directions use the same three
 * tables, in which a key's position is its enumerator's value, so the two cannot drift apart.
 */
#include "engine/operation.h"

#include <array>

namespace velaro {

namespace {

// The order must follow OperationKind exactly. Inserting an enumerator without its key at the same
// place would give existing keys another meaning.
constexpr std::array<std::string_view, 7> kKindKeys = {"recession", "plication", "posteriorFixation", "shift",
                                                       "tenotomy",  "myotomy",   "transposition"};
constexpr std::array<std::string_view, 3> kPartKeys = {"whole", "posterior", "anterior"};
constexpr std::array<std::string_view, 7> kDirectionKeys = {"none",     "up",       "down",           "nasal",
                                                            "temporal", "toLimbus", "toPosteriorPole"};

// The match is exact and case-sensitive: "shift" at index 3 becomes OperationKind::Shift, while
// "Shift" gives nullopt.
template <typename Enum, std::size_t N>
std::optional<Enum> fromKey(const std::array<std::string_view, N>& keys, std::string_view key) {
  for (std::size_t i = 0; i < N; ++i)
    if (keys[i] == key) return static_cast<Enum>(i);
  return std::nullopt;
}

}  // namespace

// The index is unchecked, so the value must be a declared enumerator.
std::string_view operationKindKey(OperationKind kind) { return kKindKeys[static_cast<std::size_t>(kind)]; }
std::string_view musclePartKey(MusclePart part) { return kPartKeys[static_cast<std::size_t>(part)]; }
std::string_view shiftDirectionKey(ShiftDirection direction) {
  return kDirectionKeys[static_cast<std::size_t>(direction)];
}
std::optional<OperationKind> operationKindFromKey(std::string_view key) {
  return fromKey<OperationKind>(kKindKeys, key);
}
std::optional<MusclePart> musclePartFromKey(std::string_view key) { return fromKey<MusclePart>(kPartKeys, key); }
std::optional<ShiftDirection> shiftDirectionFromKey(std::string_view key) {
  return fromKey<ShiftDirection>(kDirectionKeys, key);
}

}  // namespace velaro
