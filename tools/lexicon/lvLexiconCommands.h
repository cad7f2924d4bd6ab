#pragma once
// The subcommands of glyphora-lexicon. Each takes the arguments after its name and
// returns the process exit code: 0 done (found, changed), 1 not found / not changed,
// 2 bad arguments (with a usage message) or a damaged or unreadable file.

#include <iosfwd>
#include <string>
#include <vector>

namespace glyphora {

constexpr int kExitOk = 0;
constexpr int kExitNo = 1;
constexpr int kExitError = 2;

using TlvArgList = std::vector<std::string>;

int RunBuild(const TlvArgList& args, std::ostream& out, std::ostream& err);
int RunList(const TlvArgList& args, std::ostream& out, std::ostream& err);
int RunStats(const TlvArgList& args, std::ostream& out, std::ostream& err);
int RunExists(const TlvArgList& args, std::ostream& out, std::ostream& err);
int RunAdd(const TlvArgList& args, std::ostream& out, std::ostream& err);
int RunDelete(const TlvArgList& args, std::ostream& out, std::ostream& err);
int RunCheck(const TlvArgList& args, std::ostream& out, std::ostream& err);

}  // namespace glyphora
