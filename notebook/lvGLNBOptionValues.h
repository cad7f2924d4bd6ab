#pragma once
// The nine options of OTHER OPTIONS as the settings keep them, under the program's
// root key ("Software\Quillmere Software\Glyphora3D"), for example
//
//   Show intro = bool:0         Use tile box 1 = bool:1    Use tile box 2 = bool:0
//   Track players = bool:0      Conceal tiles = bool:0     Show watch = bool:1
//   Show time = bool:1          Tile font = str:Arial      Tile uppercase = bool:1
//
// and the tile fonts a player may choose from.

#include <string>
#include <vector>

namespace glyphora {

struct TlvSettingsLocation;

struct TlvOptionValues {
  bool ShowIntro = false;
  bool UseTileBox = true;
  bool UseTileBoxInGame = false;
  bool TrackPlayers = false;
  bool ConcealTiles = false;
  bool ShowWatch = true;
  bool ShowTime = true;
  std::string TileFont = "Arial";
  bool TileUppercase = true;

  // Missing values take the defaults above, and so do values of the wrong kind (which
  // the settings report). A stored font that is not among fonts becomes
  // FallbackTileFont(fonts), and that is reported too (file, key and value).
  static TlvOptionValues Read(const TlvSettingsLocation& where, const std::vector<std::string>& fonts);
  // Writes all nine, creating the key when needed.
  void Write(const TlvSettingsLocation& where) const;
  bool operator==(const TlvOptionValues&) const = default;
};

// The installed font families the tiles can use, sorted, without the notebook's
// handwriting face; never empty (at worst just "Arial").
std::vector<std::string> TileFontList();
// The font that stands in for a missing one: "Arial" when it is in the list, else the
// family the system draws for "Arial" (its metric-compatible face) when that is in the
// list, else the first of the list.
std::string FallbackTileFont(const std::vector<std::string>& fonts);
// The font's place in the list, -1 when it is not there.
int FontIndex(const std::vector<std::string>& fonts, const std::string& font);

}  // namespace glyphora
