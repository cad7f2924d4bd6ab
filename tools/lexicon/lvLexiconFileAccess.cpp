/*
 * Opens a ".lex" file for the edit and query subcommands. It first checks the path through
 * RegularFileProblem, then loads the lexicon. The edition named in the file's description then
 * picks the spelling, and that spelling's letter set is handed to the lexicon. Each failure is
 * written to err and returns null.
 */
#include "tools/lexicon/lvLexiconFileAccess.h"

#include "lexicon/lvRegularFile.h"

namespace glyphora {

std::unique_ptr<TlvOpenLexicon> OpenLexicon(const std::string& path, const std::string& command,
                                            std::ostream& err) {
  if (const std::string problem = RegularFileProblem(path); !problem.empty()) {
    err << "glyphora-lexicon " << command << ": " << path << ": " << problem << "\n";
    return nullptr;
  }
  auto open = std::make_unique<TlvOpenLexicon>();
  try {
    open->Lexicon.SetLexFileName(path);
  } catch (const std::exception& e) {
    err << "glyphora-lexicon " << command << ": " << e.what() << "\n";
    return nullptr;
  }
  open->Spelling = std::make_unique<TlvEditionSpelling>(EditionOfDescription(open->Lexicon.LexCopyright));
  open->Lexicon.SetCharSet(open->Spelling->Letters());
  return open;
}

}  // namespace glyphora
