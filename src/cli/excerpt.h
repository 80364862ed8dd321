#pragma once

#include <string>
#include <string_view>

namespace velaro::cli {

// The user's text in double quotes for a message, cut after its first 80 characters (UTF-8
// sequences kept whole) with "…" marking the cut, so that no message echoes a huge value back.
std::string quotedExcerpt(std::string_view text);

}  // namespace velaro::cli
