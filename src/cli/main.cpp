/*
 * Connects the engine command to the process's standard streams and returns its status.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/engine_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return velaro::cli::runEngineCommand(args, STDIN_FILENO, STDOUT_FILENO, std::cerr);
}
