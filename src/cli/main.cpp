#include <iostream>
#include <string>
#include <vector>

#include "cli/engine_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);  // no flush of the output before every input line
  std::vector<std::string> args(argv + 1, argv + argc);
  return velaro::cli::runEngineCommand(args, std::cin, std::cout, std::cerr);
}
