#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace velaro::cli {

// Runs velaro-engine with its arguments (without the program name); returns the exit status.
int runEngineCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace velaro::cli
