#pragma once
// Opening a ".lex" file for the query and edit subcommands.

#include <memory>
#include <ostream>
#include <string>

#include "lexicon/lvLexicon.h"
#include "tools/lexicon/lvEditionSpelling.h"

namespace glyphora {

struct TlvOpenLexicon {
  TlvLexicon Lexicon;
  std::unique_ptr<TlvEditionSpelling> Spelling;  // of the edition the description names
};

// Loads the file; on failure writes "glyphora-lexicon COMMAND: reason" to `err` and
// returns null.
std::unique_ptr<TlvOpenLexicon> OpenLexicon(const std::string& path, const std::string& command,
                                            std::ostream& err);

}  // namespace glyphora
