// OTHER OPTIONS: the tile box rows, leaving without Apply, storing, the options put
// into effect, the tile font's fallback and the preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "notebook/lvGLNBOptions.h"
#include "platform/lvEvents.h"
#include "platform/lvFontRenderer.h"
#include "tests/notebook/notebook_fixture.h"
#include "tests/scene/scene_harness.h"

namespace glyphora::test {
namespace {

using TRow = TlvGLNBOptions::TRow;

class OptionsPage : public ::testing::Test {
 protected:
  void Make() {
    // SetTileLooks is set before the page is made, because making the page already hands the
    // stored looks to the tiles once.
    Host.SetTileLooks = [this](const std::string& font, bool upper) { Looks.emplace_back(font, upper); };
    Page = std::make_unique<TlvGLNBOptions>(*Rig.Env, Host);
    // Return and close both count as leaving, so Left counts either way out.
    Page->OnReturn = [this](TlvGLGUI&) { ++Left; };
    Page->OnClose = [this](TlvGLGUI&) { ++Left; };
    Rig.Show(*Page);
  }
  TlvGLNBCheckBox& Box(TRow row) { return *Page->Boxes[row]; }
  // Ticking a row means clicking its box through the rig, so a disabled box ignores the click.
  void Tick(TRow row) { Rig.Click(*Page, Box(row)); }
  // Another font than the one chosen now.
  void MoveFont() {
    TlvGLNBTrackBar& s = *Page->FontSlider;
    // Steps up one place unless already at Max, then steps down, so the font always changes unless
    // the slider has a single position.
    Rig.Click(*Page, s.Position < s.Max ? s.PlusButton : s.MinusButton);
  }

  NotebookRig Rig;
  TlvNotebookHost Host;
  std::unique_ptr<TlvGLNBOptions> Page;
  std::vector<std::pair<std::string, bool>> Looks;  // what the tiles were given
  int Left = 0;                                     // Return or close
};

TEST_F(OptionsPage, DuringGameCountsOnlyWithTheTileBoxAndItsTextIsNormalOnlyWhenBothAreTicked) {
  Make();  // the defaults: tile box ticked, during the game not
  struct Step {
    // Each step clicks a row, or nothing at all, and then gives the four states that must follow.
    int click;  // -1: none
    bool box, during, duringEnabled, duringText;
  } steps[] = {
      {-1, true, false, true, false},
      {TlvGLNBOptions::rUseTileBox, false, false, false, false},
      {TlvGLNBOptions::rDuringGame, false, false, false, false},  // disabled: the click does nothing
      {TlvGLNBOptions::rUseTileBox, true, false, true, false},
      {TlvGLNBOptions::rDuringGame, true, true, true, true},
      {TlvGLNBOptions::rUseTileBox, false, true, false, false},
      {TlvGLNBOptions::rUseTileBox, true, true, true, true},
  };
  for (const Step& s : steps) {
    // A click value of -1 clicks nothing, so the first step checks the defaults.
    if (s.click >= 0) Tick(static_cast<TRow>(s.click));
    SCOPED_TRACE(testing::Message() << "after clicking row " << s.click);
    EXPECT_EQ(Box(TlvGLNBOptions::rUseTileBox).Checked, s.box);
    EXPECT_EQ(Box(TlvGLNBOptions::rDuringGame).Checked, s.during);
    EXPECT_EQ(Box(TlvGLNBOptions::rDuringGame).Enabled, s.duringEnabled);
    // The during-game text is enabled only when both boxes are ticked; its box, in contrast, is
    // enabled whenever the tile box is ticked.
    EXPECT_EQ(Page->Labels[TlvGLNBOptions::rDuringGame]->Enabled, s.duringText);
  }
  // After these changes, Apply is enabled.
  EXPECT_TRUE(Page->ApplyButton->Enabled);
}

TEST_F(OptionsPage, LeavingWithoutApplyRestoresTheStoredTicksAndFont) {
  // Only these three values are stored; the other rows come from the defaults.
  Rig.StoreSettings("[Glyphora3D]\nShow intro = bool:1\nConceal tiles = bool:1\nShow watch = bool:0\n");
  Make();
  // The ticks the stored values and the defaults give, row by row, which every way out must bring
  // back.
  const std::array<bool, 8> stored = {true, true, false, false, true, false, true, true};
  const std::string storedFont = Page->TileFont();
  struct Way {
    const char* name;
    std::function<void()> leave;
  } ways[] = {
      {"Return", [&] { Rig.Click(*Page, *Page->ReturnButton); }},
      {"the X", [&] { Rig.Click(*Page, Page->CloseButton); }},
      {"a right click", [&] { Rig.Click(*Page, 256, 500, mbRight); }},
      {"Escape", [&] { Rig.Key(*Page, vk::Escape); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Every row is clicked once, with row 2 before row 1, as in the Apply test, so the during-game
    // box is still enabled when it is clicked.
    for (int row : {0, 2, 1, 3, 4, 5, 6, 7}) Tick(static_cast<TRow>(row));
    MoveFont();
    // The changes must be real before leaving, or the restore would prove nothing.
    ASSERT_NE(Page->TileFont(), storedFont);
    ASSERT_TRUE(Page->ApplyButton->Enabled);
    const int before = Left;
    way.leave();
    // Each way out counts exactly one leave.
    EXPECT_EQ(Left, before + 1);
    for (size_t row = 0; row < 8; ++row) EXPECT_EQ(Page->Boxes[row]->Checked, stored[row]) << "row " << row;
    EXPECT_EQ(Page->TileFont(), storedFont);
    EXPECT_EQ(Page->FontName->Caption, storedFont);
    EXPECT_FALSE(Page->ApplyButton->Enabled);
    // The file still holds the stored "0", and a value never stored reads as an empty string, so
    // leaving wrote nothing.
    EXPECT_EQ(Rig.Value("Glyphora3D", "Show watch"), "0") << "nothing stored";
    EXPECT_EQ(Rig.Value("Glyphora3D", "Track players"), "");
  }
}

TEST_F(OptionsPage, ApplyStoresAllNineValuesAndAFreshPageReadsThemBack) {
  Make();
  // "- during game" first, while the tile box still allows it.
  for (int row : {0, 2, 1, 3, 4, 5, 6, 7}) Tick(static_cast<TRow>(row));
  MoveFont();
  const std::string font = Page->TileFont();
  Rig.Click(*Page, *Page->ApplyButton);

  // Nine values are written; "Use tile box 1" becomes "0" because its ticked default was clicked
  // off.
  const std::pair<const char*, std::string> expected[] = {
      {"Show intro", "1"},    {"Use tile box 1", "0"}, {"Use tile box 2", "1"},
      {"Track players", "1"}, {"Conceal tiles", "1"},  {"Show watch", "0"},
      {"Show time", "0"},     {"Tile font", font},     {"Tile uppercase", "0"},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(Rig.Value("Glyphora3D", name), value) << name;
  EXPECT_FALSE(Page->ApplyButton->Enabled);
  // The page's getters now report the ticks as applied.
  EXPECT_FALSE(Page->UseTileBox());
  EXPECT_TRUE(Page->UseTileBoxInGame());

  TlvNotebookHost other;
  // A new page with its own empty host reads back from the file what Apply stored.
  TlvGLNBOptions again(*Rig.Env, other);
  for (size_t row = 0; row < 8; ++row) EXPECT_EQ(again.Boxes[row]->Checked, Page->Boxes[row]->Checked) << row;
  EXPECT_EQ(again.TileFont(), font);
}

TEST_F(OptionsPage, TheStoredOptionsTakeEffectAndTestFontStoresNothing) {
  SceneRig scene({"cat", "dog", "toad"}, 7);
  Host.Scene = &scene.Scene;
  Host.Players = scene.Players.get();
  // Making the page must put these stored values into effect on the players and the scene without
  // any click.
  Rig.StoreSettings(
      "[Glyphora3D]\nConceal tiles = bool:1\nShow time = bool:0\nUse tile box 1 = bool:0\n"
      "Use tile box 2 = bool:1\nTile uppercase = bool:0\n");
  Make();
  for (int seat = 1; seat <= 4; ++seat) {
    // Every seat, 1 to 4, gets the stored conceal value, and its clock is hidden because "Show
    // time" is 0.
    EXPECT_TRUE(scene.Players->PlayerAt(seat).ConcealTiles) << seat;
    EXPECT_FALSE(scene.Players->PlayerAt(seat).Rack.ClockVisible) << seat;
  }
  const TlvSceneOptions& o = scene.Scene.Options;
  EXPECT_FALSE(o.UseTileBox);
  EXPECT_TRUE(o.BoxDuringGame);
  EXPECT_FALSE(o.DisplayTime);
  ASSERT_EQ(Looks.size(), 1u);
  // The tiles were given the page's font and the stored lower case exactly once, when the page was
  // made.
  EXPECT_EQ(Looks[0], std::make_pair(Page->TileFont(), false));

  Page->ApplyOptions();
  // Applying again with the same looks calls SetTileLooks no more.
  EXPECT_EQ(Looks.size(), 1u) << "tiles that already look right are not rebuilt";

  Tick(TlvGLNBOptions::rTrackPlayers);
  // A tick takes effect at once, before Apply.
  EXPECT_TRUE(o.TrackPlayers) << "the box as ticked now";
  MoveFont();
  const std::string tried = Page->TileFont();
  // Test hands the tried font to the tiles but writes nothing, so "Tile font" stays unstored.
  Rig.Click(*Page, *Page->TestButton);
  ASSERT_EQ(Looks.size(), 2u);
  EXPECT_EQ(Looks[1], std::make_pair(tried, false));
  EXPECT_EQ(Rig.Value("Glyphora3D", "Tile font"), "");

  Rig.Click(*Page, *Page->ReturnButton);
  // Return puts the stored looks back on the tiles, a third call, and undoes the unapplied
  // track-players tick.
  ASSERT_EQ(Looks.size(), 3u);
  EXPECT_NE(Looks[2].first, tried) << "the stored font is back on the tiles";
  EXPECT_FALSE(o.TrackPlayers);
}

TEST_F(OptionsPage, AStoredFontThatIsNotInstalledFallsBackAndIsToldOnce) {
  NotebookRig plainRig;
  TlvNotebookHost plainHost;
  TlvGLNBOptions plain(*plainRig.Env, plainHost);
  EXPECT_TRUE(plainRig.Told.empty()) << "the default font is not a stored one";
  const std::string arialFace = TlvFontRenderer::MatchFamily("Arial");
  // Only checked where "Arial" is not in the list but the face the system matches for it is.
  if (FontIndex(plain.FontList, "Arial") < 0 && FontIndex(plain.FontList, arialFace) >= 0) {
    EXPECT_EQ(plain.TileFont(), arialFace) << "the face the system draws for Arial";
  }

  // A stored font that is not installed.
  Rig.StoreSettings("[Glyphora3D]\nTile font = str:No Such Face 42\n");
  Make();
  // It falls back to the same font a page without any stored font chooses.
  EXPECT_EQ(Page->TileFont(), plain.TileFont());
  EXPECT_EQ(Page->FontName->Caption, Page->TileFont());
  ASSERT_EQ(Rig.Told.size(), 1u);
  // The single notice names the settings file, the key, the bad value and the font used instead.
  for (const std::string& part : {std::string("Glyphora3D.conf"), std::string("Tile font"),
                                  std::string("No Such Face 42"), Page->TileFont()})
    EXPECT_NE(Rig.Told[0].find(part), std::string::npos) << Rig.Told[0];
  Page->LoadOptions();
  // Loading the options again tells nothing new.
  EXPECT_EQ(Rig.Told.size(), 1u);
}

TEST_F(OptionsPage, ThePreviewShowsTheFontOverTheRuledLinesAndFollowsUppercase) {
  Make();
  // The preview frame starts at x 127, y 30*21+58+8 = 696, and is 258 by 100 pixels.
  const TlvRect preview{127, 30 * 21 + 58 + 8, 258, 100};
  const TlvBitmap paper = Rig.Fonts->MakePaperBitmap();
  auto rgb = [&](int x, int y) {
    const uint8_t* p = Rig.PageImage.Pixel(x, y);
    // The page image's bytes are read in reverse order, the third first, to give red, green and
    // blue.
    return std::array<int, 3>{p[2], p[1], p[0]};
  };
  auto ink = [&] {
    std::vector<bool> marks;
    // Only the inside of the frame, one pixel in on each side, is compared against the plain
    // paper.
    for (int y = preview.Top + 1; y < preview.Top + preview.Height - 1; ++y)
      for (int x = preview.Left + 1; x < preview.Left + preview.Width - 1; ++x)
        marks.push_back(std::memcmp(Rig.PageImage.Pixel(x, y), paper.Pixel(x, y), 3) != 0);
    return marks;
  };
  EXPECT_EQ(rgb(preview.Left, preview.Top), (std::array<int, 3>{128, 128, 128})) << "the frame";
  EXPECT_EQ(rgb(preview.Left + preview.Width - 1, preview.Top + 50), (std::array<int, 3>{128, 128, 128}));
  // y 715 lies within the preview's 696 to 795, and the ruled line's colour shows there through
  // the text.
  EXPECT_EQ(rgb(preview.Left + 3, 715), (std::array<int, 3>{192, 255, 255})) << "a ruled line shows through";
  const std::vector<bool> upper = ink();
  // More than 300 marked pixels show that text was actually drawn.
  EXPECT_GT(std::count(upper.begin(), upper.end(), true), 300);
  Tick(TlvGLNBOptions::rUppercase);
  // Turning uppercase off must change the marks.
  EXPECT_NE(ink(), upper) << "a b c instead of A B C";
}

}  // namespace
}  // namespace glyphora::test
