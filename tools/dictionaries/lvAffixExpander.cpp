/*
 * Expands one stem line into all its word forms by applying the suffix and prefix groups of a
 * loaded rule set. The constructor builds Dropped once, a set of entry addresses taken from the
 * DropAppend regex and the enclitic filter. Usable checks that set together with MaxAppend.
 * ExpandLine parses the stem and its flags and emits the stem. It then calls Suffixes, which
 * recurses through continuation flags up to SuffixDepth and passes cross-product forms to
 * PrefixesOf. Because Dropped holds pointers into Rules, the entry vectors must not change while
 * the expander is in use.
 */
#include "tools/dictionaries/lvAffixExpander.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "tools/dictionaries/lvAffixText.h"

namespace glyphora {

namespace {

// Classifies by code point range, not by locale, so the result is the same on every machine.
bool IsUpperLetter(char32_t c) {
  if (c >= U'A' && c <= U'Z') return true;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return true;
  if (c >= 0x100 && c <= 0x17F) {  // Latin Extended-A pairs: upper case first
    // In Latin Extended-A most pairs have the capital at the even code point, but in these two
    // runs the pairs start on an odd one: 0x100 counts as upper, while 0x139 is upper and 0x13A is
    // not.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1;
    if (c == 0x178) return true;
    // These have no pair to take part in, so the even/odd rule below must not apply to them.
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return false;
    return c % 2 == 0;
  }
  if (c == 0x386 || (c >= 0x388 && c <= 0x3AB)) return true;  // Greek capitals
  if (c >= 0x400 && c <= 0x42F) return true;                  // Cyrillic capitals
  return false;
}

bool Contains(const std::vector<TlvAffixFlag>& flags, TlvAffixFlag f) {
  // Flag 0 stands for an unset special flag, so asking whether an unset special is present always
  // answers false.
  return f != 0 && std::find(flags.begin(), flags.end(), f) != flags.end();
}

std::vector<TlvAffixFlag> Union(const std::vector<TlvAffixFlag>& a, const std::vector<TlvAffixFlag>& b) {
  // Keeps the order of `a` and appends the flags of `b` that it lacks.
  std::vector<TlvAffixFlag> u = a;
  for (TlvAffixFlag f : b)
    if (!Contains(u, f)) u.push_back(f);
  return u;
}

// Latin enclitics as the sources spell them (u and v both, "qve" for "que").
const std::u32string kEnclitics[] = {U"que", U"qve", U"ne", U"ve", U"ue"};

}  // namespace

TlvAffixExpander::TlvAffixExpander(const TlvAffixRules& rules, TlvExpansionLimits limits)
    : Rules(rules), Limits(limits) {
  // The pattern runs over the UTF-8 form of the appended text and may match anywhere in it; an
  // invalid pattern throws from the constructor.
  if (!Limits.DropAppend.empty()) {
    const std::regex pattern(Limits.DropAppend);
    for (const auto& [flag, entries] : Rules.Suffixes)
      for (const auto& e : entries)
        if (std::regex_search(ToUtf8(e.Append), pattern)) Dropped.insert(&e);
  }
  if (!Limits.DropEnclitics) return;
  // An entry adding X + enclitic is dropped when the group also has the plain form X
  // (same strip and condition; X empty is the stem itself) and X + enclitic is not in
  // turn the base of another enclitic form (so "one" stays where "oneque" exists).
  for (const auto& [flag, entries] : Rules.Suffixes) {
    // Holds the (strip, append, condition) triples of this group only, so a plain form is looked
    // for among its own group's siblings.
    std::set<std::tuple<std::u32string, std::u32string, std::u32string>> present;
    for (const auto& e : entries) present.insert({e.Strip, e.Append, e.ConditionText});
    auto has = [&](const TlvAffixEntry& e, const std::u32string& append) {
      // An empty append with nothing stripped is the stem itself, which always exists.
      if (append.empty() && e.Strip.empty()) return true;
      return present.count({e.Strip, append, e.ConditionText}) > 0;
    };
    for (const auto& e : entries) {
      for (const auto& enc : kEnclitics) {
        if (e.Append.size() < enc.size() ||
            e.Append.compare(e.Append.size() - enc.size(), enc.size(), enc) != 0)
          continue;
        std::u32string base = e.Append.substr(0, e.Append.size() - enc.size());
        // Example: the entries "one" and "oneque" are both present; "one" ends in "ne" and has
        // base "o", but it is the base of "oneque", so it is kept.
        bool isBase = has(e, e.Append + U"que") || has(e, e.Append + U"qve");
        if (has(e, base) && !isBase) {
          Dropped.insert(&e);
          // One matching enclitic is enough to drop the entry.
          break;
        }
      }
    }
  }
}

bool TlvAffixExpander::Usable(const TlvAffixEntry& e) const {
  // The length limit counts code points and applies only to suffixes; prefixes of any length pass.
  if (!e.Prefix && static_cast<int>(e.Append.size()) > Limits.MaxAppend) return false;
  return Dropped.count(&e) == 0;
}

// A form whose flags hold any of these four specials is not a word by itself, though it may still
// feed further affixes.
bool TlvAffixExpander::StandsAlone(const std::vector<TlvAffixFlag>& flags) const {
  return !Contains(flags, Rules.NeedAffix) && !Contains(flags, Rules.Forbidden) &&
         !Contains(flags, Rules.OnlyInCompound) && !Contains(flags, Rules.Circumfix);
}

void TlvAffixExpander::ExpandLine(const std::u32string& line, const TEmit& emit) const {
  // Only the text before the first space or tab is read; morphology after it is ignored, and a
  // line with no blank is used whole.
  std::size_t end = line.find_first_of(U" \t");
  std::u32string entry = line.substr(0, end);
  std::u32string word, flagText;
  for (std::size_t i = 0; i < entry.size(); ++i) {
    // "\/" puts a literal slash into the word instead of starting the flags.
    if (entry[i] == U'\\' && i + 1 < entry.size() && entry[i + 1] == U'/') {
      word += U'/';
      ++i;
    } else if (entry[i] == U'/') {
      flagText = entry.substr(i + 1);
      break;
    } else if (Rules.Ignore.find(entry[i]) == std::u32string::npos) {
      word += entry[i];
    }
  }
  if (word.empty()) return;
  if (!Limits.KeepCapitalised && std::any_of(word.begin(), word.end(), IsUpperLetter)) {
    ++StemsSkippedAsNames;
    return;
  }
  std::vector<TlvAffixFlag> flags = Rules.ParseFlags(flagText);
  // Such stems give nothing at all, not even their affixed forms.
  if (Contains(flags, Rules.Forbidden) || Contains(flags, Rules.OnlyInCompound)) return;
  // A NEEDAFFIX stem is not emitted, but its affixed forms still are.
  if (!Contains(flags, Rules.NeedAffix)) emit(word);
  // The stem's flags serve both as the groups to apply and as the flags offered later to cross
  // prefixes.
  Suffixes(word, flags, flags, 1, emit);
  // onStem true lets a prefix on the bare stem open suffixes of its own.
  if (Limits.Prefixes) PrefixesOf(word, flags, false, true, emit);
}

void TlvAffixExpander::Suffixes(const std::u32string& word, const std::vector<TlvAffixFlag>& flags,
                                const std::vector<TlvAffixFlag>& stemFlags, int depth,
                                const TEmit& emit) const {
  for (TlvAffixFlag flag : flags) {
    auto group = Rules.Suffixes.find(flag);
    // Prefix flags and special flags have no suffix group and are skipped here.
    if (group == Rules.Suffixes.end()) continue;
    for (const auto& e : group->second) {
      if (!Usable(e) || !e.Matches(word, Rules.FullStrip)) continue;
      std::u32string form = e.Apply(word);
      bool circumfix = e.HasFlag(Rules.Circumfix);
      // A circumfix suffix form is only complete with its prefix, so it is not emitted alone.
      if (!circumfix && StandsAlone(e.Continuation)) emit(form);
      if (Limits.Prefixes && e.Cross)
        PrefixesOf(form, Union(stemFlags, e.Continuation), circumfix, false, emit);
      // With the default depth 2, "cat/A" and "SFX A 0 s/B ." emit "cats" at depth 1, then apply B
      // to "cats" at depth 2, and the chain stops there.
      if (depth < Limits.SuffixDepth && !circumfix && !e.Continuation.empty())
        Suffixes(form, e.Continuation, stemFlags, depth + 1, emit);
    }
  }
}

void TlvAffixExpander::PrefixesOf(const std::u32string& word, const std::vector<TlvAffixFlag>& flags,
                                  bool circumfix, bool onStem, const TEmit& emit) const {
  for (TlvAffixFlag flag : flags) {
    auto group = Rules.Prefixes.find(flag);
    if (group == Rules.Prefixes.end()) continue;
    for (const auto& e : group->second) {
      // On the stem only non-circumfix prefixes apply; after a circumfix suffix only circumfix
      // prefixes apply.
      if (!Usable(e) || e.HasFlag(Rules.Circumfix) != circumfix) continue;
      if (!e.Matches(word, Rules.FullStrip)) continue;
      std::u32string form = e.Apply(word);
      std::vector<TlvAffixFlag> rest = e.Continuation;
      // The circumfix flag itself is removed so it cannot stop the completed form from standing
      // alone.
      rest.erase(std::remove(rest.begin(), rest.end(), Rules.Circumfix), rest.end());
      if (StandsAlone(rest)) emit(form);
      // A prefix may open suffixes of its own (its continuation flags).
      if (onStem && e.Cross && !rest.empty()) Suffixes(form, rest, {}, Limits.SuffixDepth, emit);
    }
  }
}

}  // namespace glyphora
