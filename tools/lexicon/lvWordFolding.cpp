/*
 * Lower-cases each character and then folds it toward an edition's alphabet. A letter already in
 * the alphabet is kept as it is. For the Latin edition, j and u become i and v, while ß, æ, œ and
 * ĳ expand to two letters. An accented letter is replaced by its bare letter and folded again.
 * Anything left is kept, and the caller rejects the word; the UTF-8 conversions wrap the code-page
 * helpers.
 */
#include "tools/lexicon/lvWordFolding.h"

#include "platform/lvCodePage.h"

namespace glyphora {

namespace {

constexpr int kLatinEdition = 15;

// Accented lower-case letters and the bare letter each folds to.
struct TBareRow {
  const char32_t* Accented;
  char32_t Bare;
};
constexpr TBareRow kBareLetters[] = {
    {U"àáâãäåāăą", U'a'}, {U"çćĉċč", U'c'}, {U"ďđ", U'd'},   {U"èéêëēĕėęě", U'e'},
    {U"ĝğġģ", U'g'},      {U"ĥħ", U'h'},    {U"ìíîïĩīĭįı", U'i'}, {U"ĵ", U'j'},
    {U"ķ", U'k'},         {U"ĺļľŀł", U'l'}, {U"ñńņňŉ", U'n'}, {U"òóôõöøōŏő", U'o'},
    {U"ŕŗř", U'r'},       {U"śŝşš", U's'},  {U"ţťŧ", U't'},   {U"ùúûüũūŭůűų", U'u'},
    {U"ŵ", U'w'},         {U"ýÿŷ", U'y'},   {U"źżž", U'z'},
    {U"ά", U'α'},         {U"έ", U'ε'},     {U"ή", U'η'},     {U"ίϊΐ", U'ι'},
    {U"ό", U'ο'},         {U"ύϋΰ", U'υ'},   {U"ώ", U'ω'},     {U"ς", U'σ'},
};

}  // namespace

char32_t FoldLowerCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  // Latin-1 capitals À..Þ lie 32 below their lower case; × (0xD7) is excluded because it is not a
  // letter.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x130) return U'i';
    if (c == 0x178) return 0xFF;
    // In Ĺ..ň and Ź..ž the capitals are odd code points, so an odd value moves up by one; in the
    // rest of the block the capitals are even, for example Ā 0x100 -> ā 0x101.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1 ? c + 1 : c;
    // ı, ĸ, ŉ and ſ have no case pair here and are returned unchanged.
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return c % 2 == 0 ? c + 1 : c;
  }
  if (c == 0x386) return 0x3AC;
  // Έ Ή Ί map 37 up to έ ή ί, and Ύ Ώ map 63 up to ύ ώ; 0x3A2 is an unassigned gap among the
  // capitals.
  if (c >= 0x388 && c <= 0x38A) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 63;
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  // Ѐ..Џ map 80 up to ѐ..џ, and А..Я map 32 up.
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

char32_t BareLetter(char32_t c) {
  for (const auto& row : kBareLetters)
    if (std::u32string_view(row.Accented).find(c) != std::u32string_view::npos) return row.Bare;
  return c;
}

TlvWordFolding::TlvWordFolding(int edition, std::u32string alphabet)
    : Edition(edition), Alphabet(std::move(alphabet)) {}

void TlvWordFolding::AppendFolded(char32_t c, std::u32string& out) const {
  // The alphabet is checked first, so a letter with its own tile, such as Spanish ñ or German ä,
  // keeps its accent.
  if (InAlphabet(c)) {
    out += c;
    return;
  }
  // Latin j and u only get here when the alphabet lacks them.
  if (Edition == kLatinEdition && (c == U'j' || c == U'u')) {
    out += c == U'j' ? U'i' : U'v';
    return;
  }
  switch (c) {
    case U'ß': out += U"ss"; return;
    case U'æ': out += U"ae"; return;
    case U'œ': out += U"oe"; return;
    case U'ĳ': out += U"ij"; return;
    default: break;
  }
  char32_t bare = BareLetter(c);
  if (bare != c) {
    // The bare letter is folded again, so Latin "ú" becomes u and then v.
    AppendFolded(bare, out);
    return;
  }
  out += c;
}

std::u32string TlvWordFolding::Fold(std::u32string_view word) const {
  std::u32string out;
  out.reserve(word.size());
  for (char32_t c : word) AppendFolded(FoldLowerCase(c), out);
  return out;
}

std::u32string Utf8ToUtf32(std::string_view text) {
  std::u32string out;
  for (size_t pos = 0; pos < text.size();) out += DecodeUtf8(text, pos);
  return out;
}

std::string Utf32ToUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

}  // namespace glyphora
