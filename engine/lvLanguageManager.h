#pragma once
// The one language object: the installed interface language, the current tile
// edition with its tile table, the letter coding and the interface texts.
//
// Letter codes are single bytes. Upper-case codes (65..93, or 10..25) are tiles and
// board letters; the lower-case form (code | 0x20) is used in dictionaries and for
// blanks; "?" is a blank on a rack; 0x80 marks a letter placed this turn in move
// strings. Each edition numbers its letters in alphabetical order, so byte order is
// dictionary order: Spanish "chorro" is stored as the four bytes "boso" (CH, O, RR, O).
//
// Display texts (tile letters, typed characters, interface texts) are single-byte
// strings in the edition's or interface language's code page (1250..1253); the
// *Utf8 helpers convert them for drawing and for the command-line tools.

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/lvTileDefinitions.h"
#include "lexicon/lvLetterCodes.h"
#include "lexicon/lvLexicon.h"
#include "platform/lvCodePage.h"

namespace glyphora {


// Where the language manager learns about its surroundings. The shell fills it from
// the settings and the keyboard layout; tools and tests fill it by hand.
struct TlvLanguageEnvironment {
  int InstallLanguage = 1;      // "Install language"; 0 or > 14 count as 1
  bool SupportKeyboard = true;  // "Support keyboard"
  // Primary language id (9 English, 12 French, ...) of the active keyboard layout,
  // asked again on every SetEdition; empty or 0 means none of the fourteen.
  std::function<int()> KeyboardPrimaryLanguage;
};

class TlvLanguageManager {
 public:
  explicit TlvLanguageManager(TlvLanguageEnvironment env = {});

  // Edition numbers 1..15 and their codes "EN".."LT"; any other number gives "EN".
  static std::string EditionCode(int edition);
  static int EditionFromCode(std::string_view code);  // 0 when unknown
  // Code page (1250..1253) and font character set of an edition or language.
  static int EditionCodePage(int edition);
  static int EditionCharset(int edition);
  std::string InstalledLanguageCode() const { return EditionCode(InstalledLanguage); }
  std::string EditionCodeCurrent() const { return EditionCode(Edition); }

  // Switches the edition (1..15): repeats the keyboard test, and when the edition
  // changes copies its tile table, rebuilds the derived strings and fires OnEditionChange.
  // Example (EN): TileLetters "?abc...z", TileBag "??aaaaaaaaabbcc...z" (100 bytes).
  void SetEdition(int edition);

  // Interface text id n + 1000 * InstalledLanguage, in the language's code page.
  std::string LoadText(int n) const;
  std::string LoadTextUtf8(int n) const;

  int TileValue(uint8_t c) const;  // c: a letter of the edition (either case) or '?'
  int TileBias(uint8_t c) const;    // TileValue('?') == 0, TileBias('?') == -10

  // Letter coding of the current edition (displays in its code page). Spanish examples:
  //   EncodeWord("chorro") == "boso"            CH=66, O=79, RR=83 in lower case
  //   DecodeWord("boso", true) == "(ch)o(rr)o"  DecodeWord("BOSO", false) == "CHORRO"
  //   CodeToDisplay('B') == "CH", CodeToDisplay('b') == "ch", CharToCode('\xF1') == 'n' (ñ)
  // Swedish: CodeToDisplay('{') == "\xE5" (å), CharToCode('\xC4') == 92 (Ä -> '\\').
  std::string CodeToDisplay(uint8_t c) const;
  std::string DecodeWord(std::string_view word, bool bracketDigraphs) const;
  std::string EncodeWord(std::string_view text) const;  // text in lower case
  uint8_t CharToCode(uint8_t ch) const;
  // Windows virtual key ('0'..'9', 'A'..'Z', 186..223) -> the character of the edition's
  // built-in key map in its code page (EN's map for LT); 0 when the key gives no letter.
  uint8_t KeyToChar(int virtualKey) const;
  uint8_t DisplayUpCase(uint8_t ch) const;
  uint8_t DisplayLowCase(uint8_t ch) const;

  // Conversions between the current edition's (or interface language's) code page and UTF-8.
  std::string DisplayToUtf8(std::string_view text) const;
  std::string Utf8ToDisplay(std::string_view utf8) const;  // unconvertible characters become '?'
  std::string TextToUtf8(std::string_view text) const;  // from the interface language's code page
  std::string Utf8ToText(std::string_view utf8) const;  // into it; unconvertible characters become '?'

  // Tile table of the current edition.
  int TileRowCount() const { return RowCount; }
  const TlvTileDefinition& TileRow(int row) const;  // 1-based; row 1 is the blank

  int InstalledLanguage = 1;
  int TextCharset = 0;
  int Edition = 0;
  int TileCharset = 0;
  std::string TileLetters;     // "?" then the lower-case code of every other row
  std::string EditionLetters;  // lower-case codes of rows 2..n
  TlvByteSet EditionLetterSet; // the same as a set: the dictionary character set
  TlvByteSet DisplayLetterSet; // single-character upper displays
  std::string TileBag;         // Count copies of each row's letter, "?" for blanks
  bool SupportKeyboardFlag = true;
  int KeyboardLanguage = 0;
  bool KeyboardSupported = false;
  std::function<void(TlvLanguageManager& sender)> OnEditionChange;

 private:
  void DetectKeyboard();                  // sets KeyboardLanguage
  bool KeyboardSuits(int edition) const;  // the suitability matrix
  void RebuildDerived();
  int RowOf(uint8_t c) const;  // 1-based row of a letter code (either case) or '?'; 0: none
  std::string RowUpper(int row) const;  // display up to its first 0 byte
  std::string RowLower(int row) const;
  uint8_t LowerDisplayToCode(uint8_t ch) const;  // row lookup of EncodeWord; 0: none
  std::string EncodeDigraphWord(std::string_view text) const;

  TlvLanguageEnvironment Env;
  int RowCount = 0;
  TlvTileTable Table{};
  std::array<uint8_t, 256> RowIndex{};  // letter code (either case) or '?' -> row; 0: none
  TlvCodePage TextCodePage{1252};
  TlvCodePage TileCodePage{1252};
};

}  // namespace glyphora
