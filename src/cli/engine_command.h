#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace velaro::cli {

// Sizes of the batch input and output path; tests and the fuzz target shrink them to reach
// every boundary with small inputs.
struct IoSizes {
  size_t maxLine = 65536;  // a longer batch line is refused
  size_t readSize = 65536;
  size_t outputBuffer = 65536;
};

// Runs velaro-engine with its arguments (without the program name), reading standard input from
// `in` and writing standard output to `out`; returns the exit status.
int runEngineCommand(std::vector<std::string> args, int in, int out, std::ostream& err, const IoSizes& sizes = {});

}  // namespace velaro::cli
