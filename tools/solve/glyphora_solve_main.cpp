// glyphora-solve: the word engine on the command line (run with --help).
#include <iostream>
#include <string>
#include <vector>

#include "tools/solve/lvSolveTool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return glyphora::RunSolveTool(args, std::cout, std::cerr);
}
