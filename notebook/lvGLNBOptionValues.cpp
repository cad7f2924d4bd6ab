/*
 * Reads and writes the nine stored options under the settings root key through TlvRegistry, and
 * builds the list of tile fonts a player may pick from. Read starts from the struct's defaults and
 * overrides each value it finds. It then checks the font against the given list, using FontIndex
 * and FallbackTileFont.
 */
#include "notebook/lvGLNBOptionValues.h"

#include <algorithm>

#include "notebook/lvGLNBFontUtils.h"
#include "platform/lvFontRenderer.h"
#include "platform/lvRegistry.h"
#include "platform/lvSettingsNames.h"

namespace glyphora {

TlvOptionValues TlvOptionValues::Read(const TlvSettingsLocation& where, const std::vector<std::string>& fonts) {
  TlvOptionValues v;
  TlvRegistry reg(where);
  // The key is opened without creating it. When it is missing, every default stays, but the font
  // is still checked below.
  if (reg.OpenKey(settings::RootKey, false)) {
    v.ShowIntro = reg.ReadBool(settings::ShowIntro, v.ShowIntro);
    v.UseTileBox = reg.ReadBool(settings::UseTileBox1, v.UseTileBox);
    v.UseTileBoxInGame = reg.ReadBool(settings::UseTileBox2, v.UseTileBoxInGame);
    v.TrackPlayers = reg.ReadBool(settings::TrackPlayers, v.TrackPlayers);
    v.ConcealTiles = reg.ReadBool(settings::ConcealTiles, v.ConcealTiles);
    v.ShowWatch = reg.ReadBool(settings::ShowWatch, v.ShowWatch);
    v.ShowTime = reg.ReadBool(settings::ShowTime, v.ShowTime);
    // "" when missing or of the wrong kind (the settings have told that already).
    const std::string stored = reg.ReadString(settings::TileFont, "");
    // An empty result keeps the default name rather than storing an empty font.
    if (!stored.empty()) v.TileFont = stored;
    v.TileUppercase = reg.ReadBool(settings::TileUppercase, v.TileUppercase);
  }
  // This check runs whether or not the key opened; reg is still used to report the replacement.
  if (FontIndex(fonts, v.TileFont) < 0) {
    const std::string instead = FallbackTileFont(fonts);
    // Told only for a stored name (the default may simply not be installed here).
    if (v.TileFont != settings::TileFontDefault)
      reg.ReportValue(settings::TileFont, "not an installed font; \"" + instead + "\" is used");
    v.TileFont = instead;
  }
  return v;
}

void TlvOptionValues::Write(const TlvSettingsLocation& where) const {
  TlvRegistry reg(where);
  // Here the key is created when absent; if opening still fails, nothing is written.
  if (!reg.OpenKey(settings::RootKey, true)) return;
  reg.WriteBool(settings::ShowIntro, ShowIntro);
  reg.WriteBool(settings::UseTileBox1, UseTileBox);
  reg.WriteBool(settings::UseTileBox2, UseTileBoxInGame);
  reg.WriteBool(settings::TrackPlayers, TrackPlayers);
  reg.WriteBool(settings::ConcealTiles, ConcealTiles);
  reg.WriteBool(settings::ShowWatch, ShowWatch);
  reg.WriteBool(settings::ShowTime, ShowTime);
  reg.WriteString(settings::TileFont, TileFont);
  reg.WriteBool(settings::TileUppercase, TileUppercase);
}

std::vector<std::string> TileFontList() {
  std::vector<std::string> fonts = TlvFontRenderer::ListFamilies();
  // The notebook's handwriting face is removed by exact name.
  std::erase(fonts, std::string(TlvGLNBFontUtils::FaceName));
  // The default is added when nothing is left, so callers always get at least one entry for the
  // slider and for indexing.
  if (fonts.empty()) fonts.push_back(settings::TileFontDefault);
  return fonts;
}

// The default name is tried first, then the family the renderer matches for it, and only then the
// list's first entry.
std::string FallbackTileFont(const std::vector<std::string>& fonts) {
  if (FontIndex(fonts, settings::TileFontDefault) >= 0) return settings::TileFontDefault;
  const std::string drawn = TlvFontRenderer::MatchFamily(settings::TileFontDefault);
  if (FontIndex(fonts, drawn) >= 0) return drawn;
  return fonts.empty() ? std::string(settings::TileFontDefault) : fonts.front();
}

// This is an exact, case-sensitive search that returns the first match.
int FontIndex(const std::vector<std::string>& fonts, const std::string& font) {
  const auto at = std::find(fonts.begin(), fonts.end(), font);
  return at == fonts.end() ? -1 : static_cast<int>(at - fonts.begin());
}

}  // namespace glyphora
