/*
 * Builds sort keys for the two editions that order words by digraph. Each digraph tile code in a
 * word is replaced by a longer key from that edition's table, and the words are then stably sorted
 * by the byte order of their keys. The other helpers tell whether a tile shows as two characters
 * and which single letter it is listed under.
 */
#include "engine/lvDigraphOrder.h"

#include <algorithm>
#include <utility>

#include "engine/lvLanguageManager.h"

namespace glyphora {

namespace {

struct TDigraphKey {
  char Code;  // lower-case code of the digraph tile
  std::string_view Key;
};

constexpr TDigraphKey kSpanish[] = {{'b', "ag"}, {'k', "jj"}, {'s', "rr"}};
constexpr TDigraphKey kHungarian[] = {{'2', "1p"},  {'8', "7y "}, {'f', "ey "}, {'i', "hy "},
                                      {'q', "py"},  {'s', "ry "}, {'z', "yp"}};

}  // namespace

bool HasDigraphOrder(int edition) { return edition == 4 || edition == 9; }

// Other editions get the word back unchanged; a code that is not in the table is copied as it is.
std::string DigraphSortKey(int edition, std::string_view word) {
  if (!HasDigraphOrder(edition)) return std::string(word);
  std::string key;
  key.reserve(word.size() + 4);
  for (char c : word) {
    std::string_view with;
    if (edition == 4) {
      for (const TDigraphKey& d : kSpanish)
        if (d.Code == c) with = d.Key;
    } else {
      for (const TDigraphKey& d : kHungarian)
        if (d.Code == c) with = d.Key;
    }
    if (with.empty()) key.push_back(c);
    else key.append(with);
  }
  return key;
}

void SortByDigraphKeys(int edition, std::vector<std::string>& words) {
  if (!HasDigraphOrder(edition)) return;
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(words.size());
  // Words are moved into the pairs and moved back in sorted order, so equal keys keep their
  // incoming order.
  for (std::string& w : words) keyed.emplace_back(DigraphSortKey(edition, w), std::move(w));
  // Byte order of the keys: a key that ends first is the smaller one.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return std::string_view(a.first).compare(b.first) < 0;
  });
  for (size_t i = 0; i < words.size(); ++i) words[i] = std::move(keyed[i].second);
}

bool IsDigraphLetter(const TlvLanguageManager& language, uint8_t letter) {
  return language.CodeToDisplay(UpCaseLetter(letter)).size() == 2;
}

// For a code shown as two characters, returns the first edition letter shown as the first of them;
// otherwise, or when no letter matches, returns the letter itself.
uint8_t ListingLetter(const TlvLanguageManager& language, uint8_t letter) {
  const std::string display = language.CodeToDisplay(UpCaseLetter(letter));
  if (display.size() != 2) return letter;
  for (char c : language.EditionLetters) {
    const uint8_t code = static_cast<uint8_t>(c);
    if (language.CodeToDisplay(UpCaseLetter(code)) == display.substr(0, 1)) return code;
  }
  return letter;
}

}  // namespace glyphora
