#pragma once
// glyphora-solve as a function, so that tests can run it without a process.

#include <ostream>
#include <string>
#include <vector>

namespace glyphora {

// Runs the tool on the arguments (without the program name), printing results to `out`
// and errors to `err`. Returns the exit status: 0 done, 1 no puzzle found, 2 bad input.
int RunSolveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace glyphora
