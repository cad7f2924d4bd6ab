#pragma once
// The affix rules of a hunspell-style ".aff" file, as far as word-form expansion needs
// them: prefix and suffix groups, their conditions and continuation flags, flag
// aliases (AF) and the special flags that stop a form from being a word on its own.
//
// A suffix group and one entry, for example:
//   SFX A Y 2                 flag A, combines with prefixes (Y), two entries
//   SFX A are o are           strip "are", add "o" where the word ends in "are"
//   SFX A 0 s/B [^s]          add "s" after anything but "s"; the form takes suffix B
// Flags are single characters by default, pairs with "FLAG long", comma-separated
// numbers with "FLAG num"; with "AF n" lines a stem's flags may be an alias number.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace glyphora {

using TlvAffixFlag = uint32_t;

// One condition character class: a character, a [set] or [^set], or "." (any).
struct TlvConditionClass {
  std::u32string Chars;
  bool Negated = false;
  bool Any = false;
};

struct TlvAffixEntry {
  std::u32string Strip;   // removed from the stem ("" for "0")
  std::u32string Append;  // added ("" for "0")
  std::vector<TlvAffixFlag> Continuation;  // flags of the form made by this entry
  std::vector<TlvConditionClass> Condition;
  std::u32string ConditionText;  // as written, "." for any
  bool Prefix = false;
  bool Cross = false;  // the group combines with affixes of the other kind

  // True when the entry applies to `word` (the condition holds at its start for a
  // prefix, at its end for a suffix, and the strip text is there).
  bool Matches(const std::u32string& word, bool fullStrip) const;
  std::u32string Apply(const std::u32string& word) const;
  bool HasFlag(TlvAffixFlag flag) const;
};

struct TlvAffixRules {
  enum class TFlagMode { Char, Long, Num, Utf8 };
  TFlagMode FlagMode = TFlagMode::Char;
  std::vector<std::u32string> FlagAliases;  // AF lines, alias n at index n - 1
  std::map<TlvAffixFlag, std::vector<TlvAffixEntry>> Suffixes, Prefixes;
  TlvAffixFlag NeedAffix = 0, Forbidden = 0, OnlyInCompound = 0, Circumfix = 0;
  bool FullStrip = false;
  std::u32string Ignore;  // characters removed from stems and affixes
  std::string Encoding = "UTF-8";

  // Flags of a flag field (after the "/" of a stem or an affix), resolving AF aliases.
  std::vector<TlvAffixFlag> ParseFlags(const std::u32string& field) const;
};

// Loads the rules; throws std::runtime_error naming the file and line of a malformed
// affix line.
TlvAffixRules LoadAffixRules(const std::string& path);

}  // namespace glyphora
