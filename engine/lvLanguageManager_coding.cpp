// Letter coding: codes to displays and back, typed characters to codes, display case.
#include <cassert>
#include <vector>

#include "engine/lvEditionCoding.h"
#include "engine/lvLanguageManager.h"

namespace glyphora {
namespace {

constexpr int kGreek = 13;
constexpr uint8_t kGreekFinalSigma = 0xF2;  // ς in code page 1253
constexpr uint8_t kGreekSigma = 0xF3;       // σ

// A display field that uses both bytes has no terminator, so the length comes from the zero bytes:
// empty, one character, or both bytes.
std::string DisplayText(const char (&display)[2]) {
  if (display[0] == 0) return {};
  if (display[1] == 0) return std::string(1, display[0]);
  return std::string(display, 2);
}

// Case pairs (lower, upper) that are not 0x20 apart in the edition's code page.
struct CasePair {
  uint8_t Lower;
  uint8_t Upper;
};
constexpr CasePair kPolishPairs[] = {{156, 140}, {159, 143}, {179, 163}, {185, 165}, {191, 175}};
constexpr CasePair kCzechPairs[] = {{154, 138}, {157, 141}, {158, 142}};
constexpr CasePair kRussianPairs[] = {{184, 168}};

template <size_t N>
const CasePair* FindPair(const CasePair (&pairs)[N], uint8_t ch) {
  for (const CasePair& p : pairs) {
    // A match on either member returns the pair, so one entry serves both the upper-case and the
    // lower-case direction.
    if (p.Lower == ch || p.Upper == ch) return &p;
  }
  return nullptr;
}

const CasePair* CaseException(int edition, uint8_t ch) {
  switch (edition) {
    case 8: return FindPair(kPolishPairs, ch);
    case 11: return FindPair(kCzechPairs, ch);
    case 12: return FindPair(kRussianPairs, ch);
    default: return nullptr;
  }
}

// The digraph tiles typed as two letters, in the order they are replaced.
constexpr std::string_view kSpanishDigraphs[] = {"ch", "ll", "rr"};
// An entry's index becomes its token offset in EncodeDigraphWord, and earlier entries are replaced
// first: Hungarian "csz" becomes CS then z, because the cs pass consumes the s before the sz pass
// runs.
constexpr std::string_view kHungarianDigraphs[] = {"cs", "gy", "ly", "ny", "sz", "ty", "zs"};

}  // namespace

std::string TlvLanguageManager::RowUpper(int row) const { return DisplayText(Table[row - 1].UpperDisplay); }
std::string TlvLanguageManager::RowLower(int row) const { return DisplayText(Table[row - 1].LowerDisplay); }

std::string TlvLanguageManager::CodeToDisplay(uint8_t c) const {
  const TlvCodingKind kind = EditionCodingKind(Edition);
  if (kind == TlvCodingKind::Table) {
    // Bit 0x20 separates the cases: a lower-case code is looked up by its upper form and answered
    // with that row's lower display.
    const bool lower = (c & 0x20) != 0;
    const uint8_t code = lower ? UpCaseLetter(c) : c;
    for (int row = 2; row <= RowCount; ++row) {
      if (Table[row - 1].Code == code) return lower ? RowLower(row) : RowUpper(row);
    }
    // A code with no row in the table is returned as its own byte.
    return std::string(1, static_cast<char>(c));
  }
  const uint8_t nordic = NordicDisplay(kind, c);
  // In SW, DK and NO, the codes 91..93 and 123..125 become their letters; every other code,
  // including all of Plain, is its own character.
  return std::string(1, static_cast<char>(nordic != 0 ? nordic : c));
}

std::string TlvLanguageManager::DecodeWord(std::string_view word, bool bracketDigraphs) const {
  const TlvCodingKind kind = EditionCodingKind(Edition);
  std::string out;
  out.reserve(word.size() + 4);
  for (char ch : word) {
    const uint8_t x = static_cast<uint8_t>(ch);
    if (kind != TlvCodingKind::Table) {
      const uint8_t nordic = NordicDisplay(kind, x);
      out.push_back(static_cast<char>(nordic != 0 ? nordic : x));
      continue;
    }
    for (int row = 2; row <= RowCount; ++row) {
      const uint8_t code = Table[row - 1].Code;
      // A byte matches a row either as the upper code (upper display) or as its lower form (lower
      // display); a byte that matches no row adds nothing to the output.
      if (code != x && LowCaseLetter(code) != x) continue;
      const std::string display = code == x ? RowUpper(row) : RowLower(row);
      // Brackets mark two-character displays, e.g. Spanish "boso" becomes "(ch)o(rr)o", so each
      // digraph reads as one tile.
      if (bracketDigraphs && display.size() == 2) {
        out += "(" + display + ")";
      } else {
        out += display;
      }
      break;
    }
  }
  return out;
}

uint8_t TlvLanguageManager::LowerDisplayToCode(uint8_t ch) const {
  // Final sigma is folded into sigma so that both forms give the same letter code.
  if (Edition == kGreek && ch == kGreekFinalSigma) ch = kGreekSigma;
  for (int row = 2; row <= RowCount; ++row) {
    const TlvTileDefinition& def = Table[row - 1];
    // The scan stops at the first row with an empty lower display, so later rows are never
    // matched.
    if (def.LowerDisplay[0] == 0) break;
    // Only the first byte is compared, and the first row in table order whose lower display starts
    // with it wins.
    if (static_cast<uint8_t>(def.LowerDisplay[0]) == ch) return LowCaseLetter(def.Code);
  }
  return 0;
}

// Spanish and Hungarian: the digraphs are replaced one kind after the other, each
// left to right, then the remaining characters go through the row lookup (no match:
// dropped). Characters are kept as tokens so that no byte of the text can be taken
// for a replaced digraph.
std::string TlvLanguageManager::EncodeDigraphWord(std::string_view text) const {
  const bool spanish = Edition == 4;
  const std::string_view* digraphs = spanish ? kSpanishDigraphs : kHungarianDigraphs;
  const int digraphCount = spanish ? 3 : 7;
  constexpr int kDigraphToken = 256;
  // Bytes are masked to 0..255, so the digraph tokens, 256 and above, can never collide with a
  // text byte.
  std::vector<int> tokens(text.begin(), text.end());
  for (int& t : tokens) t &= 0xFF;
  // Example (SP): "chorro" becomes c,h,o,r,r,o, then [CH],o,r,r,o after the ch pass, then
  // [CH],o,[RR],o after the rr pass, and finally "boso".
  for (int d = 0; d < digraphCount; ++d) {
    const int first = static_cast<uint8_t>(digraphs[d][0]);
    const int second = static_cast<uint8_t>(digraphs[d][1]);
    std::vector<int> next;
    next.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
      // Only untouched byte tokens can form a pair; a token already replaced by an earlier digraph
      // kind can be neither half.
      if (tokens[i] == first && i + 1 < tokens.size() && tokens[i + 1] == second) {
        next.push_back(kDigraphToken + d);
        ++i;
      } else {
        next.push_back(tokens[i]);
      }
    }
    tokens.swap(next);
  }
  std::string out;
  out.reserve(tokens.size());
  for (int t : tokens) {
    uint8_t code = 0;
    if (t >= kDigraphToken) {
      const std::string_view digraph = digraphs[t - kDigraphToken];
      // A digraph token is matched against the whole lower display, not just its first byte.
      for (int row = 2; row <= RowCount && code == 0; ++row) {
        if (RowLower(row) == digraph) code = LowCaseLetter(Table[row - 1].Code);
      }
      assert(code != 0 && "EncodeWord: every digraph must have a row in the tile table");
    } else {
      code = LowerDisplayToCode(static_cast<uint8_t>(t));
    }
    // Characters with no row are dropped here, whereas the other table editions write '?' for
    // them.
    if (code != 0) out.push_back(static_cast<char>(code));
  }
  return out;
}

std::string TlvLanguageManager::EncodeWord(std::string_view text) const {
  const TlvCodingKind kind = EditionCodingKind(Edition);
  if (kind == TlvCodingKind::Table) {
    // SP (4) and HU (9) need the digraph pass; the other table editions map each byte on its own.
    if (Edition == 4 || Edition == 9) return EncodeDigraphWord(text);
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
      const uint8_t code = LowerDisplayToCode(static_cast<uint8_t>(ch));
      // An unmapped character becomes '?', so the output has the same length as the input.
      out.push_back(code != 0 ? static_cast<char>(code) : '?');
    }
    return out;
  }
  std::string out(text);
  if (kind == TlvCodingKind::Plain) return out;
  for (char& ch : out) {
    const uint8_t code = NordicCode(kind, static_cast<uint8_t>(ch));
    // Only the lower-case codes 123..125 are written back; an upper-case ÅÄÖ/ÆØÅ display maps to
    // 91..93 and is left as its display byte.
    if (code >= 123) ch = static_cast<char>(code);
  }
  return out;
}

uint8_t TlvLanguageManager::CharToCode(uint8_t ch) const {
  const TlvCodingKind kind = EditionCodingKind(Edition);
  if (kind == TlvCodingKind::Table) {
    if (Edition == kGreek && ch == kGreekFinalSigma) ch = kGreekSigma;
    const std::string typed(1, static_cast<char>(ch));
    // Lower displays are tried first, so a character that is a lower display gives a lower-case
    // code. A one-byte string never equals a two-character display, so a digraph tile is never
    // returned here.
    for (int row = 2; row <= RowCount; ++row) {
      if (RowLower(row) == typed) return LowCaseLetter(Table[row - 1].Code);
    }
    for (int row = 2; row <= RowCount; ++row) {
      if (RowUpper(row) == typed) return Table[row - 1].Code;
    }
    // A character matching no row is returned unchanged.
    return ch;
  }
  const uint8_t code = NordicCode(kind, ch);
  return code != 0 ? code : ch;
}

uint8_t TlvLanguageManager::DisplayUpCase(uint8_t ch) const {
  // Characters in the edition's case pairs use the pair, e.g. Polish 179 gives 163; all others
  // follow UpCaseLetter.
  if (const CasePair* pair = CaseException(Edition, ch)) return pair->Upper;
  return UpCaseLetter(ch);
}

uint8_t TlvLanguageManager::DisplayLowCase(uint8_t ch) const {
  if (const CasePair* pair = CaseException(Edition, ch)) return pair->Lower;
  return LowCaseLetter(ch);
}

}  // namespace glyphora
