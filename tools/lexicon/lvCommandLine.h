#pragma once
// Parsing one subcommand's arguments: "--name value" options, "--help", positionals.
//   list words.lex --letter c --min 2 --max 5   -> positional {words.lex},
//                                                   options {letter: c, min: 2, max: 5}

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glyphora {

struct TlvCommandLine {
  std::vector<std::string> Positional;
  std::map<std::string, std::string> Options;
  bool Help = false;
  std::string Problem;  // empty when the arguments fit the command

  // `options` are the accepted option names (without "--"), each taking one value;
  // exactly `positionals` positional arguments are expected.
  static TlvCommandLine Parse(const std::vector<std::string>& args,
                              const std::vector<std::string>& options, std::size_t positionals);

  // The option as a number in min..max; sets Problem and returns nullopt otherwise.
  std::optional<int> Number(const std::string& name, int fallback, int min, int max);
};

}  // namespace glyphora
