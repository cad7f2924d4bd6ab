// Tile face pictures: layout of letter and value, colours, the squeezed digraph face.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/lvImageFiles.h"
#include "scene/lvTileFace.h"

namespace glyphora {
namespace {

struct TInk {
  int Count = 0, MinX = 1 << 20, MaxX = -1, MinY = 1 << 20, MaxY = -1;
  void Add(int x, int y) {
    ++Count;
    MinX = std::min(MinX, x);
    MaxX = std::max(MaxX, x);
    MinY = std::min(MinY, y);
    MaxY = std::max(MaxY, y);
  }
};

bool IsTile(const uint8_t* p) { return p[2] == kTileColour[0] && p[1] == kTileColour[1] && p[0] == kTileColour[2]; }
// Clearly inked pixels: dark (black letters) or maroon-ish (red well above green and blue).
bool IsBlack(const uint8_t* p) { return p[0] < 60 && p[1] < 60 && p[2] < 60; }
bool IsMaroon(const uint8_t* p) { return p[2] > p[1] + 60 && p[2] > p[0] + 60 && p[2] < 200; }

template <typename Pred>
TInk Find(const TlvBitmap& b, Pred pred) {
  TInk ink;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (pred(b.Pixel(x, y))) ink.Add(x, y);
  return ink;
}

class TileFaces : public ::testing::Test {
 protected:
  TlvFontRenderer Fonts;
  TlvTileFaceStyle Style;
};

TEST_F(TileFaces, LetterIsCentredBlackAndTheValueMaroonInTheLowerRight) {
  struct TCase {
    const char* Text;
    int Value;
  };
  for (TCase c : {TCase{"A", 1}, TCase{"Q", 10}, TCase{"Ł", 5}, TCase{"Ж", 8}, TCase{"Ω", 10}}) {
    SCOPED_TRACE(c.Text);
    TlvBitmap face = DrawTileFace(Fonts, Style, c.Text, c.Value, false);
    ASSERT_EQ(face.Width(), 128);
    ASSERT_EQ(face.Height(), 128);
    TInk letter = Find(face, IsBlack);
    TInk value = Find(face, IsMaroon);
    ASSERT_GT(letter.Count, 300);
    EXPECT_NEAR((letter.MinX + letter.MaxX) / 2.0, 64, 12);
    EXPECT_NEAR((letter.MinY + letter.MaxY) / 2.0, 62, 12);
    ASSERT_GT(value.Count, 40);
    EXPECT_GT(value.MinX, 72);
    EXPECT_GT(value.MinY, 84);
    EXPECT_GE(value.MaxX, 118);  // right-aligned against the rim
    EXPECT_GE(value.MaxY, 120);  // standing on the bottom rim
  }
}

TEST_F(TileFaces, DigraphIsDrawnWideThenSqueezedToTheSquare) {
  TlvBitmap digraph = DrawTileFace(Fonts, Style, "CH", 5, false);
  ASSERT_EQ(digraph.Width(), 128);
  ASSERT_EQ(digraph.Height(), 128);
  TInk ink = Find(digraph, IsBlack);
  ASSERT_GT(ink.Count, 300);
  // Both letters are there and spread over most of the face...
  EXPECT_LT(ink.MinX, 40);
  EXPECT_GT(ink.MaxX, 88);
  // ...but squeezed to two thirds: drawn straight at 128 they would span ~120 pixels.
  EXPECT_LT(ink.MaxX - ink.MinX, 100);
  // Letters keep their full height.
  TlvBitmap single = DrawTileFace(Fonts, Style, "C", 5, false);
  TInk c = Find(single, IsBlack);
  EXPECT_NEAR(ink.MaxY - ink.MinY, c.MaxY - c.MinY, 3);
}

TEST_F(TileFaces, NamedBlankIsMaroonWithoutValue) {
  TlvBitmap face = DrawTileFace(Fonts, Style, "e", 0, true);
  EXPECT_EQ(Find(face, IsBlack).Count, 0);
  TInk ink = Find(face, IsMaroon);
  ASSERT_GT(ink.Count, 200);
  EXPECT_LT(ink.MaxY, 110);  // only the letter: nothing in the value's corner
}

TEST_F(TileFaces, UnnamedBlankAndConcealedFaceArePlainTileColour) {
  for (const TlvBitmap& face : {DrawTileFace(Fonts, Style, "", 0, true), PlainTileFace()}) {
    ASSERT_EQ(face.Width(), 128);
    ASSERT_EQ(face.Height(), 128);
    EXPECT_EQ(Find(face, [](const uint8_t* p) { return !IsTile(p); }).Count, 0);
  }
}

TEST_F(TileFaces, RimIsTileColourEvenUnderTheValue) {
  TlvBitmap face = DrawTileFace(Fonts, Style, "W", 10, false);
  for (int i = 0; i < 128; ++i) {
    EXPECT_TRUE(IsTile(face.Pixel(i, 0)) && IsTile(face.Pixel(i, 127))) << "column " << i;
    EXPECT_TRUE(IsTile(face.Pixel(0, i)) && IsTile(face.Pixel(127, i))) << "row " << i;
  }
}

TEST_F(TileFaces, LowerCaseLettersAreDrawnLarger) {
  TlvTileFaceStyle lower{"Arial", false};
  TInk upper = Find(DrawTileFace(Fonts, Style, "X", 8, false), IsBlack);
  TInk bigger = Find(DrawTileFace(Fonts, lower, "X", 8, false), IsBlack);
  EXPECT_GT(bigger.MaxY - bigger.MinY, upper.MaxY - upper.MinY);
}

// A contact sheet of typical faces in build/tests for a human to look at.
TEST_F(TileFaces, ContactSheetOfTypicalFaces) {
  struct TFace {
    const char* Text;
    int Value;
    bool Blank;
  };
  const TFace faces[] = {{"A", 1, false}, {"Q", 10, false}, {"CH", 5, false}, {"Ł", 5, false},
                         {"Ж", 10, false}, {"Ω", 8, false},  {"e", 0, true},   {"", 0, true}};
  TlvBitmap sheet(8 * 132, 132, 24);
  sheet.Fill(40, 40, 40);
  for (int i = 0; i < 8; ++i) {
    TlvBitmap face = DrawTileFace(Fonts, Style, faces[i].Text, faces[i].Value, faces[i].Blank);
    for (int y = 0; y < 128; ++y) std::copy_n(face.Row(y), 128 * 3, sheet.Pixel(i * 132 + 2, y + 2));
  }
  SavePng(sheet, "scene_looks_faces.png");
  EXPECT_EQ(LoadPng("scene_looks_faces.png").Width(), 8 * 132);
}

TEST(Utf8, LengthCountsCharactersNotBytes) {
  EXPECT_EQ(Utf8Length(""), 0);
  EXPECT_EQ(Utf8Length("Ł"), 1);
  EXPECT_EQ(Utf8Length("CH"), 2);
  EXPECT_EQ(Utf8Length("ЖΩ"), 2);
}

}  // namespace
}  // namespace glyphora
