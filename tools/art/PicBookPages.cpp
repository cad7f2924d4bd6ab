// The book's page furniture, on the pages' parchment (242, 201, 155) so the controls
// that show them paint opaque rectangles that match the page: the close, page-turning
// and scrolling buttons, the keyboard button, the "CONTENTS" ribbon of each interface
// language (normal and pressed, side by side), the banner page and the edition plates
// that the front cover carries.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/lvLanguageManager.h"
#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtNoise.h"
#include "tools/art/ArtPalette.h"

namespace glyphora::art {

namespace {

const TRgb kPageParchment = Rgb255(242, 201, 155);
const TRgb kLeather = Rgb255(104, 28, 34);
const TRgb kBrownInk = Rgb255(70, 40, 22);

// Every page button starts from this fill, so whatever its shape leaves uncovered stays the page's
// colour.
TArtCanvas Plain(int w, int h) {
  TArtCanvas c(w, h);
  c.Fill(kPageParchment);
  return c;
}

// A filled triangle pointing along (dx, dy) inside a w x h button.
TArtCanvas Arrow(int w, int h, double dx, double dy) {
  TArtCanvas c = Plain(w, h);
  // The tip lies r along (dx, dy), and the two base corners lie 0.6 r behind it and 0.8 r to each
  // side along the perpendicular (px, py); for the 14 x 14 right arrow, r = 5.88 puts the tip at
  // (12.88, 7) and the base corners at x = 3.47, y = 2.30 and 11.70.
  const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) * 0.42;
  const double px = -dy, py = dx;
  c.Polygon({cx + dx * r, cy + dy * r, cx - dx * r * 0.6 + px * r * 0.8, cy - dy * r * 0.6 + py * r * 0.8,
             cx - dx * r * 0.6 - px * r * 0.8, cy - dy * r * 0.6 - py * r * 0.8},
            kBrownInk);
  return c;
}

TArtCanvas Close() {
  TArtCanvas c = Plain(15, 15);
  // The leather square stops one pixel short of each side, leaving a parchment rim round the 15 x
  // 15 button.
  c.RoundRect(1, 1, 14, 14, 2.5, kLeather);
  c.Line(4.5, 4.5, 10.5, 10.5, 1.8, palette::kGoldLight);
  c.Line(10.5, 4.5, 4.5, 10.5, 1.8, palette::kGoldLight);
  return c;
}

TArtCanvas Keyboard() {
  TArtCanvas c = Plain(30, 17);
  c.RoundRect(1, 2, 29, 15, 2, kBrownInk);
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 7 - (row == 2 ? 2 : 0); ++k) {
      // Keys sit on a 3.4 pitch and are 2.4 wide, leaving a one-pixel gap between them; each row
      // starts 1.2 further right, and the third row has two keys fewer and starts one whole key
      // in, at x = 6.9.
      const double x = 3.5 + k * 3.4 + (row == 2 ? 3.4 : row * 1.2), y = 4 + row * 3.3;
      c.RoundRect(x, y, x + 2.4, y + 2.3, 0.5, kPageParchment);
    }
  c.RoundRect(8, 13.2, 22, 14.2, 0.4, kPageParchment);
  return c;
}

// The ribbon with the word running down it; the pressed frame is lit.
TArtCanvas ContentsRibbon(TArtText& text, const std::string& word, bool pressed) {
  const int w = 20, h = 110;
  // The strip is 110 wide and 20 tall so that the word can be drawn along it horizontally.
  TArtCanvas strip(h, w);  // drawn lying down, then stood up
  const TRgb ribbon = pressed ? Mix(kLeather, Rgb255(255, 200, 140), 0.25) : kLeather;
  strip.Fill(ribbon);
  for (int x = 0; x < h; ++x) {
    // Gold along the strip's first and last rows becomes the ribbon's left and right edges once
    // the strip is turned.
    strip.Blend(x, 0, palette::kGold, 0.8);
    strip.Blend(x, w - 1, palette::kGold, 0.8);
  }
  TlvFontSpec font{"Liberation Sans", -11, true};
  font.Height = text.FitHeight(font, {word}, h - 14, 11);
  int tw = 0, th = 0;
  text.Measure(font, word, tw, th);
  // The word is centred two pixels before the strip's middle and placed vertically by its measured
  // height, at (20 - th) / 2.
  text.Draw(strip, font, h / 2.0 - 2, (w - th) / 2, word, pressed ? Rgb255(255, 250, 220) : palette::kGoldLight,
            TAlign::Centre);
  TArtCanvas c = Plain(w, h);
  // Ribbon row y takes strip column y, and ribbon column x takes strip row w - 1 - x, so the word
  // reads downwards with the tops of its letters to the right; the last six rows are left for the
  // swallowtail.
  for (int y = 0; y < h - 6; ++y)
    for (int x = 0; x < w; ++x) c.Set(x, y, strip.Get(y, w - 1 - x));
  // A swallowtail end.
  for (int y = h - 6; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The notch half-width grows from 0 on row 104 to 8.33 on row 109, and only pixels at least
      // that far from the centre line get the ribbon colour; on the last row only columns 0, 1, 18
      // and 19 do, and the rest keep the parchment from Plain.
      const double notch = (y - (h - 6)) * (w / 2.0) / 6.0;
      if (std::abs(x + 0.5 - w / 2.0) >= notch) c.Set(x, y, ribbon);
    }
  return c;
}

TArtCanvas Banner(TArtText& text) {
  TArtCanvas c(256, 512);
  TArtNoise n(301);
  c.Paint([&](int x, int y) { return Scale(kPageParchment, 0.95 + 0.07 * n.Fractal(x / 40.0, y / 40.0, 0, 4)); });
  // A double rule round the page, an ornament at its corners.
  for (double inset : {26.0, 31.0}) {
    const double w = inset == 26.0 ? 1.6 : 0.8;
    c.Line(inset, inset, 256 - inset, inset, w, kBrownInk);
    c.Line(256 - inset, inset, 256 - inset, 512 - inset, w, kBrownInk);
    c.Line(256 - inset, 512 - inset, inset, 512 - inset, w, kBrownInk);
    c.Line(inset, 512 - inset, inset, inset, w, kBrownInk);
  }
  for (double x : {26.0, 230.0})
    for (double y : {26.0, 486.0}) c.Disc(x, y, 4.5, kLeather);
  TlvFontSpec serif{"Liberation Serif", -34, true};
  text.Draw(c, serif, 128, 96, "Glyphora", kLeather, TAlign::Centre);
  TlvFontSpec serifSmall{"Liberation Serif", -22, true};
  text.Draw(c, serifSmall, 128, 138, "3 D", kLeather, TAlign::Centre);
  c.Line(70, 182, 186, 182, 1.2, kBrownInk);
  // Tiles spelling the book's name.
  const std::string word = "LEXICON";
  // The row is centred on x = 128: seven tiles and six gaps span 7 × 29 − 3 = 200 pixels, so the
  // first tile starts at 28 and the last ends at 228.
  const double tile = 26, gap = 3, left = 128 - (word.size() * (tile + gap) - gap) / 2;
  for (size_t i = 0; i < word.size(); ++i) {
    // Odd-numbered tiles sit 6 pixels lower, staggering the row.
    const double x = left + i * (tile + gap), y = 226 + (i % 2) * 6;
    c.RoundRect(x + 1.5, y + 2, x + tile + 1.5, y + tile + 2, 3, Rgb255(120, 84, 50), 0.5);
    c.RoundRect(x, y, x + tile, y + tile, 3, palette::kTileCream);
    TlvFontSpec letter{"Liberation Sans", -17, true};
    text.Draw(c, letter, x + tile / 2, static_cast<int>(y + 3), std::string(1, word[i]), palette::kInk,
              TAlign::Centre);
  }
  c.Line(70, 300, 186, 300, 1.2, kBrownInk);
  TlvFontSpec small{"Liberation Serif", -13, false};
  text.Draw(c, small, 128, 400, "Quillmere Software", kBrownInk, TAlign::Centre);
  return c;
}

TArtCanvas EditionPlate(TArtText& text, const std::string& code) {
  TArtCanvas c(44, 24);
  c.Fill(kLeather);
  c.RoundRect(1, 1, 43, 23, 3, palette::kGold);
  c.RoundRect(2.5, 2.5, 41.5, 21.5, 2, kLeather);
  TlvFontSpec font{"Liberation Serif", -15, true};
  text.Draw(c, font, 22, 3, code, palette::kGoldLight, TAlign::Centre);
  return c;
}

}  // namespace

void WriteBookPagePictures(TArtOutput& out) {
  out.Bitmap("BookClose", Close());
  out.Bitmap("BookNavPrevPage", Arrow(14, 14, -1, 0));
  out.Bitmap("BookNavNextPage", Arrow(14, 14, 1, 0));
  out.Bitmap("BookNavUpPage", Arrow(15, 15, 0, -1));
  out.Bitmap("BookNavDownPage", Arrow(15, 15, 0, 1));
  out.Bitmap("Keyboard", Keyboard());
  for (int language = 1; language <= kInterfaceLanguageCount; ++language) {
    TlvLanguageEnvironment env;
    env.InstallLanguage = language;
    const TlvLanguageManager texts(env);
    // The ribbon's word is text 7 of a manager built for this install language, taken as UTF-8.
    const std::string word = texts.LoadTextUtf8(7);
    TArtCanvas both(40, 110);
    both.Paste(ContentsRibbon(out.Text(), word, false), 0, 0);
    both.Paste(ContentsRibbon(out.Text(), word, true), 20, 0);
    out.Bitmap("BookContents" + TlvLanguageManager::EditionCode(language), both);
  }
  out.Jpeg("BookBannerPage", Banner(out.Text()));
  for (int edition = 1; edition <= kEditionCount; ++edition) {
    const std::string code = TlvLanguageManager::EditionCode(edition);
    out.Jpeg("Edition" + code, EditionPlate(out.Text(), code));
  }
}

}  // namespace glyphora::art
