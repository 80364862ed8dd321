#pragma once

#include <string>

#include "engine/stability.h"

namespace velaro::cli {

// The stability of a case as one compact JSON object.
std::string stabilityJson(const Stability& stability);

// The compact JSON object `object` with one more key at its end.
std::string withKey(const std::string& object, const std::string& key, const std::string& value);

}  // namespace velaro::cli
