/*
 * Parses a hunspell-style affix file into TlvAffixRules and does the matching and application of
 * single entries. LoadAffixRules decodes the file in the encoding named by its SET line. It then
 * reads the lines once, in order, filling in flag mode, aliases, groups and the special-flag
 * texts. The special flags are turned into numbers only at the end. Matches tests an entry against
 * the parsed condition classes, Apply makes the form, and ParseFlags turns flag fields into
 * numbers using the current flag mode and AF aliases.
 */
#include "tools/dictionaries/lvAffixRules.h"

#include <algorithm>
#include <stdexcept>

#include "tools/dictionaries/lvAffixText.h"

namespace glyphora {

namespace {

std::vector<TlvConditionClass> ParseCondition(const std::u32string& text) {
  std::vector<TlvConditionClass> classes;
  // "." alone means no condition: the empty list matches every word.
  if (text == U".") return classes;
  // Each class stands for one character position: "are" gives three one-letter classes, and "[^s]"
  // gives one negated class holding "s".
  for (std::size_t i = 0; i < text.size(); ++i) {
    TlvConditionClass c;
    if (text[i] == U'.') {
      c.Any = true;
    } else if (text[i] == U'[') {
      std::size_t close = text.find(U']', i);
      if (close == std::u32string::npos) throw std::runtime_error("unclosed [ in condition");
      std::size_t from = i + 1;
      if (from < close && text[from] == U'^') {
        c.Negated = true;
        ++from;
      }
      c.Chars = text.substr(from, close - from);
      i = close;
    } else {
      c.Chars = text.substr(i, 1);
    }
    classes.push_back(std::move(c));
  }
  return classes;
}

bool ClassMatches(const TlvConditionClass& c, char32_t ch) {
  if (c.Any) return true;
  bool in = c.Chars.find(ch) != std::u32string::npos;
  // Compares the two bools as an exclusive or: inside the set and not negated, or outside it and
  // negated.
  return in != c.Negated;
}

// In affix lines "0" means an empty strip or append.
std::u32string ZeroIsEmpty(const std::u32string& s) { return s == U"0" ? std::u32string() : s; }

std::u32string RemoveIgnored(std::u32string s, const std::u32string& ignore) {
  if (ignore.empty()) return s;
  s.erase(std::remove_if(s.begin(), s.end(),
                         [&](char32_t c) { return ignore.find(c) != std::u32string::npos; }),
          s.end());
  return s;
}

std::vector<TlvAffixFlag> ParseFlagText(TlvAffixRules::TFlagMode mode, const std::u32string& text) {
  std::vector<TlvAffixFlag> flags;
  switch (mode) {
    case TlvAffixRules::TFlagMode::Char:
    case TlvAffixRules::TFlagMode::Utf8:
      // The lines are already UTF-32, so each code point is one flag in both modes.
      for (char32_t c : text) flags.push_back(c);
      break;
    case TlvAffixRules::TFlagMode::Long:
      // Each pair of characters is packed as first<<16 | second; an odd last character is dropped.
      for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        flags.push_back((static_cast<uint32_t>(text[i]) << 16) | static_cast<uint32_t>(text[i + 1]));
      break;
    // Digits build the number and commas end it: "12,5" gives {12, 5}. Other characters are
    // ignored, and empty items between commas add nothing.
    case TlvAffixRules::TFlagMode::Num: {
      uint32_t value = 0;
      bool any = false;
      for (char32_t c : text) {
        if (c >= U'0' && c <= U'9') {
          value = value * 10 + (c - U'0');
          any = true;
        } else if (c == U',') {
          if (any) flags.push_back(value);
          value = 0;
          any = false;
        }
      }
      if (any) flags.push_back(value);
      break;
    }
  }
  return flags;
}

// The flag naming an affix group or a special flag: never an alias.
TlvAffixFlag FirstFlag(const TlvAffixRules& rules, const std::u32string& text) {
  auto flags = ParseFlagText(rules.FlagMode, text);
  // 0 when the text holds no flag, which the rest of the code treats as unset.
  return flags.empty() ? 0 : flags.front();
}

bool AllDigits(const std::u32string& s) {
  // An empty string is not counted as a number.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
}

}  // namespace

bool TlvAffixEntry::Matches(const std::u32string& word, bool fullStrip) const {
  // The word must be at least as long as the strip text, and longer still unless FULLSTRIP allows
  // stripping a whole word to nothing.
  if (word.size() < Strip.size() || (!fullStrip && word.size() == Strip.size())) return false;
  if (word.size() < Condition.size()) return false;
  if (Prefix) {
    if (word.compare(0, Strip.size(), Strip) != 0) return false;
    for (std::size_t i = 0; i < Condition.size(); ++i)
      if (!ClassMatches(Condition[i], word[i])) return false;
  } else {
    // For "SFX A are o are" and "amare", the strip "are" is at the end, and the three condition
    // classes are tested on the last three letters "are", which include the stripped text.
    if (word.compare(word.size() - Strip.size(), Strip.size(), Strip) != 0) return false;
    std::size_t base = word.size() - Condition.size();
    for (std::size_t i = 0; i < Condition.size(); ++i)
      if (!ClassMatches(Condition[i], word[base + i])) return false;
  }
  return true;
}

std::u32string TlvAffixEntry::Apply(const std::u32string& word) const {
  // Relies on Matches having held: "amare" with strip "are" and append "o" gives "amo".
  if (Prefix) return Append + word.substr(Strip.size());
  return word.substr(0, word.size() - Strip.size()) + Append;
}

bool TlvAffixEntry::HasFlag(TlvAffixFlag flag) const {
  // 0 is never reported, so an unset special never appears to be on an entry.
  return flag != 0 && std::find(Continuation.begin(), Continuation.end(), flag) != Continuation.end();
}

std::vector<TlvAffixFlag> TlvAffixRules::ParseFlags(const std::u32string& field) const {
  // An all-digit field is read as a 1-based alias number only when AF lines exist: "2" gives the
  // flags of FlagAliases[1]. A number outside the range falls through to plain parsing.
  if (!FlagAliases.empty() && AllDigits(field)) {
    std::size_t n = std::stoul(ToUtf8(field));
    if (n >= 1 && n <= FlagAliases.size()) return ParseFlagText(FlagMode, FlagAliases[n - 1]);
  }
  return ParseFlagText(FlagMode, field);
}

TlvAffixRules LoadAffixRules(const std::string& path) {
  std::string image = ReadWholeFile(path);
  TlvAffixRules rules;
  rules.Encoding = AffixEncoding(image);
  auto lines = DecodeLines(image, rules.Encoding, path);
  // Holds where a special flag goes and its text until the flag mode is final.
  struct TPendingSpecial {
    TlvAffixFlag* Target;
    std::u32string Text;
  };
  std::vector<TPendingSpecial> specials;
  bool aliasCountSeen = false;
  bool groupCross = false;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    auto f = SplitFields(lines[n]);
    // SplitFields never yields empty fields, so f[0][0] is always a real character here.
    if (f.empty() || f[0][0] == U'#') continue;
    const std::string key = ToUtf8(f[0]);
    // Any error on the line, including ones from the calls below, is thrown again with the file
    // name and 1-based line number.
    try {
      if (key == "FLAG" && f.size() > 1) {
        std::string mode = ToUtf8(f[1]);
        if (mode == "long") rules.FlagMode = TlvAffixRules::TFlagMode::Long;
        else if (mode == "num") rules.FlagMode = TlvAffixRules::TFlagMode::Num;
        else if (mode == "UTF-8") rules.FlagMode = TlvAffixRules::TFlagMode::Utf8;
      } else if (key == "AF" && f.size() > 1) {
        if (!aliasCountSeen) aliasCountSeen = true;  // the first AF line holds the count
        else rules.FlagAliases.push_back(f[1]);
      } else if (key == "NEEDAFFIX" && f.size() > 1) {
        specials.push_back({&rules.NeedAffix, f[1]});
      } else if (key == "FORBIDDENWORD" && f.size() > 1) {
        specials.push_back({&rules.Forbidden, f[1]});
      } else if (key == "ONLYINCOMPOUND" && f.size() > 1) {
        specials.push_back({&rules.OnlyInCompound, f[1]});
      } else if (key == "CIRCUMFIX" && f.size() > 1) {
        specials.push_back({&rules.Circumfix, f[1]});
      } else if (key == "FULLSTRIP") {
        rules.FullStrip = true;
      } else if (key == "IGNORE" && f.size() > 1) {
        rules.Ignore = f[1];
      } else if ((key == "SFX" || key == "PFX") && f.size() >= 4) {
        bool prefix = key == "PFX";
        auto& groups = prefix ? rules.Prefixes : rules.Suffixes;
        TlvAffixFlag flag = FirstFlag(rules, f[1]);
        // A header is "SFX A Y 2" with nothing after the count but a comment; "SFX A Y 1 ." has a
        // fifth field and is an entry that strips "Y".
        bool header = (f[2] == U"Y" || f[2] == U"N") &&
                      AllDigits(f[3]) &&
                      (f.size() == 4 || f[4][0] == U'#');
        if (header) {
          // Creates the group even if no entry follows.
          groups[flag];
          // Applies to every entry up to the next header, of either kind.
          groupCross = f[2] == U"Y";
          continue;
        }
        // A four-field line that is not a header cannot be an entry.
        if (f.size() < 5) throw std::runtime_error("affix line needs strip, add and condition");
        TlvAffixEntry e;
        e.Prefix = prefix;
        e.Cross = groupCross;
        // IGNORE and the flag settings take effect only for lines after them, because they are
        // read in file order.
        e.Strip = RemoveIgnored(ZeroIsEmpty(f[2]), rules.Ignore);
        std::u32string add = f[3];
        std::size_t slash = add.find(U'/');
        if (slash != std::u32string::npos) {
          e.Continuation = rules.ParseFlags(add.substr(slash + 1));
          add = add.substr(0, slash);
        }
        e.Append = RemoveIgnored(ZeroIsEmpty(add), rules.Ignore);
        e.Condition = ParseCondition(f[4]);
        // The condition text is kept as written so the enclitic filter can compare entries by it.
        e.ConditionText = f[4];
        groups[flag].push_back(std::move(e));
      }
    } catch (const std::exception& ex) {
      throw std::runtime_error(path + ":" + std::to_string(n + 1) + ": " + ex.what());
    }
  }
  // Done after the loop, so special flags are read in the final FLAG mode even when FLAG comes
  // after them.
  for (auto& s : specials) *s.Target = FirstFlag(rules, s.Text);
  return rules;
}

}  // namespace glyphora
