/*
 * Builds the language manager from its environment and switches tile editions. The constructor
 * fixes the interface language's code page and charset and reads the keyboard language. SetEdition
 * copies the edition's tile table and rebuilds the derived letter strings, sets and RowIndex that
 * RowOf, TileValue and TileBias read. Until the first SetEdition, Edition is 0 and RowIndex is all
 * zero, so those lookups find no row.
 */
#include "engine/lvLanguageManager.h"

#include <cassert>

#include "engine/lvEditionCoding.h"

namespace glyphora {
namespace {

constexpr const char* kEditionCodes[kEditionCount] = {
    "EN", "FR", "GE", "SP", "IT", "NL", "SW", "PL", "HU", "DK", "CZ", "RU", "GR", "NO", "LT"};

}  // namespace

TlvLanguageManager::TlvLanguageManager(TlvLanguageEnvironment env) : Env(std::move(env)) {
  // An install language outside 1..14 falls back to 1 (EN) before the text code page and charset
  // are derived from it.
  InstalledLanguage = (Env.InstallLanguage >= 1 && Env.InstallLanguage <= kInterfaceLanguageCount)
                          ? Env.InstallLanguage
                          : 1;
  TextCharset = EditionCharset(InstalledLanguage);
  TextCodePage = TlvCodePage(EditionCodePage(InstalledLanguage));
  SupportKeyboardFlag = Env.SupportKeyboard;
  DetectKeyboard();
}

std::string TlvLanguageManager::EditionCode(int edition) {
  // Edition e maps to kEditionCodes[e - 1], e.g. 4 gives "SP", while 0 or 16 gives "EN".
  return (edition >= 1 && edition <= kEditionCount) ? kEditionCodes[edition - 1] : "EN";
}

int TlvLanguageManager::EditionFromCode(std::string_view code) {
  for (int e = 1; e <= kEditionCount; ++e) {
    if (code == kEditionCodes[e - 1]) return e;
  }
  return 0;
}

int TlvLanguageManager::EditionCodePage(int edition) { return EditionCodePageOf(edition); }

int TlvLanguageManager::EditionCharset(int edition) {
  switch (edition) {
    // Windows font charsets matching the code pages: 238 for the 1250 editions (PL, HU, CZ), 204
    // for RU (1251), 161 for GR (1253), 0 for the rest.
    case 8: case 9: case 11: return 238;
    case 12: return 204;
    case 13: return 161;
    default: return 0;
  }
}

void TlvLanguageManager::SetEdition(int edition) {
  if (edition < 1 || edition > kEditionCount) {
    assert(false && "SetEdition: pass an edition number 1..15 (EditionFromCode gives it)");
    return;
  }
  // The keyboard is asked again before the early return, so a layout change is picked up even when
  // the same edition is set again.
  DetectKeyboard();
  KeyboardSupported = SupportKeyboardFlag && KeyboardSuits(edition);
  // Setting the current edition again stops here: the table is not recopied and OnEditionChange
  // does not fire.
  if (edition == Edition) return;
  Edition = edition;
  const TlvEditionTiles& tiles = EditionTiles(edition);
  RowCount = tiles.RowCount;
  Table = tiles.Rows;
  TileCharset = EditionCharset(edition);
  TileCodePage = TlvCodePage(EditionCodePage(edition));
  RebuildDerived();
  if (OnEditionChange) OnEditionChange(*this);
}

void TlvLanguageManager::RebuildDerived() {
  // Row 1 is the blank: it adds '?' to TileLetters and TileBag and sits at RowIndex['?'], but
  // stays out of EditionLetters and both letter sets.
  TileLetters.assign(1, '?');
  EditionLetters.clear();
  EditionLetterSet.reset();
  DisplayLetterSet.reset();
  TileBag.clear();
  RowIndex.fill(0);
  RowIndex['?'] = 1;
  TileBag.append(Table[0].Count, '?');
  for (int row = 2; row <= RowCount; ++row) {
    const TlvTileDefinition& def = Table[row - 1];
    const uint8_t lower = LowCaseLetter(def.Code);
    TileLetters.push_back(static_cast<char>(lower));
    EditionLetters.push_back(static_cast<char>(lower));
    EditionLetterSet.set(lower);
    TileBag.append(def.Count, static_cast<char>(lower));
    // Both the upper-case code and its lower-case form map to the row, so RowOf accepts either
    // case; in EN, 'A' and 'a' both give row 2.
    RowIndex[def.Code] = static_cast<uint8_t>(row);
    RowIndex[lower] = static_cast<uint8_t>(row);
    const std::string display = CodeToDisplay(def.Code);
    // Only single-character displays enter DisplayLetterSet, so a digraph row such as SP CH adds
    // nothing.
    if (display.size() == 1) DisplayLetterSet.set(static_cast<uint8_t>(display[0]));
  }
}

int TlvLanguageManager::RowOf(uint8_t c) const { return RowIndex[c]; }

const TlvTileDefinition& TlvLanguageManager::TileRow(int row) const {
  assert(row >= 1 && row <= RowCount && "TileRow: rows are 1..TileRowCount(); call SetEdition first");
  return Table[row - 1];
}

int TlvLanguageManager::TileValue(uint8_t c) const {
  const int row = RowOf(c);
  assert(row != 0 && "TileValue: pass a letter code of the current edition or '?'");
  // Without the assert (release builds), a letter with no row scores 0.
  return row == 0 ? 0 : Table[row - 1].Value;
}

int TlvLanguageManager::TileBias(uint8_t c) const {
  const int row = RowOf(c);
  assert(row != 0 && "TileBias: pass a letter code of the current edition or '?'");
  return row == 0 ? 0 : Table[row - 1].PlayBias;
}

std::string TlvLanguageManager::DisplayToUtf8(std::string_view text) const {
  return TileCodePage.ToUtf8(text);
}

std::string TlvLanguageManager::Utf8ToDisplay(std::string_view utf8) const {
  return TileCodePage.FromUtf8(utf8);
}

std::string TlvLanguageManager::TextToUtf8(std::string_view text) const {
  return TextCodePage.ToUtf8(text);
}

std::string TlvLanguageManager::Utf8ToText(std::string_view utf8) const { return TextCodePage.FromUtf8(utf8); }

}  // namespace glyphora
