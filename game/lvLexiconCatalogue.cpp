#include "game/lvLexiconCatalogue.h"

#include <algorithm>

#include "engine/lvLanguageManager.h"
#include "lexicon/lvLexicon.h"

namespace glyphora {

int EditionOfDescription(std::string_view description) {
  // Editions are tried from 1 upward, so a line naming two codes gets the lower edition, whatever
  // their order in the text.
  for (int edition = 1; edition <= 15; ++edition) {
    const std::string code = "(" + TlvLanguageManager::EditionCode(edition) + ")";
    if (description.find(code) != std::string_view::npos) return edition;
  }
  return 1;
}

std::vector<TlvLexiconEntry> ScanLexiconFolder(const std::filesystem::path& folder) {
  std::vector<TlvLexiconEntry> entries;
  std::error_code error;
  // With the error_code overload, a missing or unreadable folder yields no entries instead of
  // throwing.
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    if (item.path().extension() != ".lex") continue;
    TlvLexicon lexicon;
    lexicon.FullLoad = false;
    try {
      lexicon.SetLexFileName(item.path().string());
    } catch (const std::exception&) {
      continue;  // an unreadable file is not offered
    }
    entries.push_back({item.path().string(), lexicon.LexTitle, lexicon.LexCopyright,
                       EditionOfDescription(lexicon.LexCopyright)});
  }
  std::sort(entries.begin(), entries.end(),
            [](const TlvLexiconEntry& a, const TlvLexiconEntry& b) { return a.FileName < b.FileName; });
  return entries;
}

const TlvLexiconEntry* ChooseLexicon(const std::vector<TlvLexiconEntry>& entries, const std::string& title, int edition) {
  for (const TlvLexiconEntry& e : entries)
    if (!title.empty() && e.Title == title && (edition == 0 || e.Edition == edition)) return &e;
  for (const TlvLexiconEntry& e : entries)
    if (edition == 0 || e.Edition == edition) return &e;
  return nullptr;
}

TlvLexiconLoad LoadFirstGoodLexicon(const std::vector<TlvLexiconEntry>& entries, const TlvLexiconEntry& chosen,
                                    bool anyEdition, const std::function<void(const TlvLexiconEntry&)>& load) {
  std::vector<const TlvLexiconEntry*> order = {&chosen};
  for (const TlvLexiconEntry& e : entries)
    if (e.FileName != chosen.FileName && e.Edition == chosen.Edition) order.push_back(&e);
  if (anyEdition)
    for (const TlvLexiconEntry& e : entries)
      if (e.Edition != chosen.Edition) order.push_back(&e);
  TlvLexiconLoad result;
  for (const TlvLexiconEntry* e : order) {
    try {
      load(*e);
      result.Loaded = e;
      return result;
    } catch (const std::exception& error) {
      const std::string why = error.what();
      // The file name is prefixed only when the message does not already contain it, so each
      // failure names its file once, e.g. "EN.lex: " + why.
      result.Failures.push_back(why.find(e->FileName) == std::string::npos ? e->FileName + ": " + why : why);
    }
  }
  return result;
}

}  // namespace glyphora
