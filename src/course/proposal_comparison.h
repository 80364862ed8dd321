#pragma once

#include <optional>
#include <string>

#include "engine/operation.h"

namespace velaro::course {

// When an opened examination's stored proposal is not what today's rules propose: the message that
// says so and lists both; empty when they agree.
std::optional<std::string> proposalDifferenceText(const Operations& stored, const Operations& today,
                                                  const std::string& storedVersion);

}  // namespace velaro::course
