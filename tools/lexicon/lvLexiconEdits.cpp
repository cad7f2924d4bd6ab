// glyphora-lexicon add and delete: one word in or out, through the lexicon's safe rewrite.

#include <ostream>

#include "tools/lexicon/lvCommandLine.h"
#include "tools/lexicon/lvLexiconCommands.h"
#include "tools/lexicon/lvLexiconFileAccess.h"

namespace glyphora {

namespace {

constexpr const char* kAddUsage =
    "usage: glyphora-lexicon add LEX WORD\n"
    "  Adds the word (UTF-8, folded as when building, 2 to 15 tiles). Exit 0 when the\n"
    "  file changed, 1 when the word was there already or cannot be spelt with the tiles,\n"
    "  2 when the file could not be written (it is then left as it was).\n";
constexpr const char* kDeleteUsage =
    "usage: glyphora-lexicon delete LEX WORD\n"
    "  Deletes the word. Exit 0 when the file changed, 1 when the word was not there,\n"
    "  2 when the file could not be written (it is then left as it was).\n";

// Add and delete share one path for arguments, opening and spelling; they differ only in their
// messages and in which lexicon call is made.
int RunEdit(const TlvArgList& args, bool add, std::ostream& out, std::ostream& err) {
  const char* command = add ? "add" : "delete";
  const char* usage = add ? kAddUsage : kDeleteUsage;
  auto line = TlvCommandLine::Parse(args, {}, 2);
  if (line.Help) {
    out << usage;
    return kExitOk;
  }
  if (!line.Problem.empty()) {
    err << "glyphora-lexicon " << command << ": " << line.Problem << "\n" << usage;
    return kExitError;
  }
  auto open = OpenLexicon(line.Positional[0], command, err);
  if (!open) return kExitError;
  const std::string& word = line.Positional[1];
  std::string codes;
  // Encode enforces the 2 to 15 tile rule, so a word that is too short, too long or not spellable
  // exits 1 and the file is never touched.
  TlvSpellResult spelt = open->Spelling->Encode(word, codes);
  if (spelt != TlvSpellResult::Ok) {
    out << word << (spelt == TlvSpellResult::Letters ? ": not spelt with the edition's tiles\n"
                                                     : ": a word must have 2 to 15 tiles\n");
    return kExitNo;
  }
  bool changed = false;
  try {
    // A false result means the word was already present (add) or absent (delete); either way the
    // command exits 1 below.
    changed = add ? open->Lexicon.AddWord(codes) : open->Lexicon.DeleteWord(codes);
  } catch (const std::exception& e) {
    err << "glyphora-lexicon " << command << ": " << e.what() << "\n";
    return kExitError;
  }
  // A write failure reported through LastEditError instead of an exception still exits 2, whatever
  // the changed flag says.
  if (!open->Lexicon.LastEditError.empty()) {
    err << "glyphora-lexicon " << command << ": the dictionary " << line.Positional[0]
        << " could not be written: " << open->Lexicon.LastEditError << "\n";
    return kExitError;
  }
  if (add) out << word << (changed ? ": added\n" : ": exists\n");
  else out << word << (changed ? ": deleted\n" : ": not found\n");
  return changed ? kExitOk : kExitNo;
}

}  // namespace

int RunAdd(const TlvArgList& args, std::ostream& out, std::ostream& err) { return RunEdit(args, true, out, err); }
int RunDelete(const TlvArgList& args, std::ostream& out, std::ostream& err) { return RunEdit(args, false, out, err); }

}  // namespace glyphora
