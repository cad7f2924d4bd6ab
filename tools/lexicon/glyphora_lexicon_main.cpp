// glyphora-lexicon: builds, inspects and edits ".lex" dictionaries.

#include <iostream>
#include <map>
#include <string>

#include "tools/lexicon/lvLexiconCommands.h"

namespace {

// The command list printed for help and with every argument error.
constexpr const char* kUsage =
    "usage: glyphora-lexicon COMMAND [ARGS]  (COMMAND --help for details)\n"
    "  build --edition CODE --title TEXT --description TEXT WORDS.txt OUT.lex\n"
    "  list LEX [--letter L] [--min N] [--max N]\n"
    "  stats LEX\n"
    "  exists LEX WORD      exit 0 found, 1 not\n"
    "  add LEX WORD         exit 0 changed, 1 not\n"
    "  delete LEX WORD      exit 0 changed, 1 not\n"
    "  check LEX            exit 0 sound, 2 with the problem named\n"
    "Bad arguments exit 2.\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace glyphora;
  using TCommand = int (*)(const TlvArgList&, std::ostream&, std::ostream&);
  // Each handler gets the arguments after the command name and both streams, and returns the
  // process exit code.
  const std::map<std::string, TCommand> commands = {
      {"build", RunBuild}, {"list", RunList}, {"stats", RunStats},   {"exists", RunExists},
      {"add", RunAdd},     {"delete", RunDelete}, {"check", RunCheck}};
  // C and C++ streams are unsynchronised for speed; the flush before returning pushes buffered
  // output out.
  std::ios::sync_with_stdio(false);
  if (argc < 2) {
    std::cerr << kUsage;
    return kExitError;
  }
  std::string name = argv[1];
  // Help asked for goes to standard output with success, while a missing or unknown command goes
  // to standard error with the error code.
  if (name == "--help" || name == "-h" || name == "help") {
    std::cout << kUsage;
    return kExitOk;
  }
  auto command = commands.find(name);
  if (command == commands.end()) {
    std::cerr << "glyphora-lexicon: unknown command " << name << "\n" << kUsage;
    return kExitError;
  }
  // Drops the program and command names.
  TlvArgList args(argv + 2, argv + argc);
  int code = command->second(args, std::cout, std::cerr);
  std::cout.flush();
  return code;
}
