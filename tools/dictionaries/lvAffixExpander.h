#pragma once
// Expands hunspell-style stems into their word forms, with per-language limits that
// keep explosive rule sets (clitic chains, stacked suffixes, enclitics) in check.
//
// With the rules "SFX A Y 1 / SFX A 0 s ." and the stem "cat/A", the forms are
// cat and cats. Output is deterministic: the stem, then its suffixed forms in rule
// order, then prefixed forms.

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tools/dictionaries/lvAffixRules.h"

namespace glyphora {

struct TlvExpansionLimits {
  int SuffixDepth = 2;          // 1: no suffix after a suffix (no continuation chains)
  bool Prefixes = true;         // apply prefix groups
  int MaxAppend = 1000;         // skip suffix entries that add more letters than this
  bool DropEnclitics = false;   // skip Latin -que/-ne/-ve entries (see lvAffixExpander.cpp)
  bool KeepCapitalised = false; // keep stems with capitals (German nouns); else they are names
  std::string DropAppend;       // skip suffix entries whose added text matches this regex
};

class TlvAffixExpander {
 public:
  using TEmit = std::function<void(const std::u32string&)>;

  // `rules` must outlive the expander.
  TlvAffixExpander(const TlvAffixRules& rules, TlvExpansionLimits limits);

  // Calls `emit` with every form of the stem line "word/flags morphology...".
  // Duplicates may be emitted; stems with capitals (names) give nothing unless
  // KeepCapitalised.
  void ExpandLine(const std::u32string& line, const TEmit& emit) const;

  // Stems skipped because they hold capitals, over all calls so far.
  mutable long StemsSkippedAsNames = 0;

 private:
  // Applies the suffix groups of `flags`; `stemFlags` are offered to cross prefixes.
  void Suffixes(const std::u32string& word, const std::vector<TlvAffixFlag>& flags,
                const std::vector<TlvAffixFlag>& stemFlags, int depth, const TEmit& emit) const;
  // Applies the prefix groups of `flags`; `circumfix` asks for the prefixes that
  // complete a circumfix suffix (and only those).
  void PrefixesOf(const std::u32string& word, const std::vector<TlvAffixFlag>& flags,
                  bool circumfix, bool onStem, const TEmit& emit) const;
  bool Usable(const TlvAffixEntry& e) const;
  bool StandsAlone(const std::vector<TlvAffixFlag>& flags) const;

  const TlvAffixRules& Rules;
  TlvExpansionLimits Limits;
  std::set<const TlvAffixEntry*> Dropped;  // enclitic and DropAppend entries left out
};

}  // namespace glyphora
