// Small flags, 20 x 13, for the dictionary rows of the book: "Flag" + edition code, and
// "FlagENUS" for an English dictionary of the American variant. Latin (LT) takes the
// yellow and white of the Holy See. Drawn from plain shapes, with a thin dark edge.

#include <cmath>
#include <string>

#include "tools/art/ArtGenerators.h"

namespace glyphora::art {

namespace {

constexpr int kW = 20, kH = 13;

const TRgb kRed = Rgb255(200, 16, 46), kWhite = Rgb255(250, 250, 250), kBlue = Rgb255(0, 56, 168),
           kNavy = Rgb255(1, 33, 105), kGreen = Rgb255(0, 140, 69), kBlack = Rgb255(20, 20, 20),
           kGold = Rgb255(255, 206, 0), kYellow = Rgb255(254, 203, 0), kSkyBlue = Rgb255(13, 94, 175),
           kSwedishBlue = Rgb255(0, 106, 167);

TArtCanvas Stripes(bool vertical, std::initializer_list<TRgb> colours) {
  TArtCanvas c(kW, kH);
  const int n = static_cast<int>(colours.size());
  c.Paint([&](int x, int y) {
    // Integer division splits the side into n nearly equal bands: three vertical bands over 20
    // columns come out 7, 7 and 6 wide, and three horizontal ones over 13 rows come out 5, 4 and 4
    // tall.
    const int i = vertical ? x * n / kW : y * n / kH;
    return *(colours.begin() + i);
  });
  return c;
}

// A cross set towards the hoist, as the Nordic flags have it.
TArtCanvas Nordic(TRgb field, TRgb cross, TRgb inner, bool bordered) {
  TArtCanvas c(kW, kH);
  c.Fill(field);
  // The vertical bar is centred at x = 7.5, nearer the hoist; a bordered cross is 4 wide with a
  // 2.2-wide inner cross painted over it, while an unbordered one is 2.6 wide.
  const double cx = 7.5, cy = kH / 2.0;
  const double w = bordered ? 4.0 : 2.6;
  c.RoundRect(0, cy - w / 2, kW, cy + w / 2, 0, cross);
  c.RoundRect(cx - w / 2, 0, cx + w / 2, kH, 0, cross);
  if (bordered) {
    c.RoundRect(0, cy - 1.1, kW, cy + 1.1, 0, inner);
    c.RoundRect(cx - 1.1, 0, cx + 1.1, kH, 0, inner);
  }
  return c;
}

TArtCanvas UnitedKingdom() {
  TArtCanvas c(kW, kH);
  c.Fill(kNavy);
  c.Line(0, 0, kW, kH, 3.0, kWhite);
  c.Line(kW, 0, 0, kH, 3.0, kWhite);
  // The thin red diagonals go over the wide white ones, and the upright white and red cross is
  // laid last so that it covers both at the centre.
  c.Line(0, 0, kW, kH, 1.0, kRed);
  c.Line(kW, 0, 0, kH, 1.0, kRed);
  c.RoundRect(0, kH / 2.0 - 2.2, kW, kH / 2.0 + 2.2, 0, kWhite);
  c.RoundRect(kW / 2.0 - 2.2, 0, kW / 2.0 + 2.2, kH, 0, kWhite);
  c.RoundRect(0, kH / 2.0 - 1.2, kW, kH / 2.0 + 1.2, 0, kRed);
  c.RoundRect(kW / 2.0 - 1.2, 0, kW / 2.0 + 1.2, kH, 0, kRed);
  return c;
}

TArtCanvas UnitedStates() {
  TArtCanvas c(kW, kH);
  // Thirteen alternating rows give seven red stripes and six white, with red at the top and
  // bottom; the 9 x 7 canton then covers the upper left.
  c.Paint([](int, int y) { return y % 2 == 0 ? kRed : kWhite; });
  c.RoundRect(0, 0, 9, 7, 0, kNavy);
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 4; ++k) c.Disc(1.3 + k * 2.1 + (row % 2) * 0.9, 1.3 + row * 2.1, 0.45, kWhite);
  return c;
}

TArtCanvas Greece() {
  TArtCanvas c(kW, kH);
  // The row index is scaled to nine bands, so blue and white alternate over 13 rows with uneven
  // heights: rows 0 and 1 are blue, row 2 is white, and rows 3 and 4 are blue.
  c.Paint([](int, int y) { return (y * 9 / kH) % 2 == 0 ? kSkyBlue : kWhite; });
  c.RoundRect(0, 0, 7.2, 7.2, 0, kSkyBlue);
  c.RoundRect(0, 2.9, 7.2, 4.3, 0, kWhite);
  c.RoundRect(2.9, 0, 4.3, 7.2, 0, kWhite);
  return c;
}

TArtCanvas Czechia() {
  TArtCanvas c = Stripes(false, {kWhite, kRed});
  // The triangle runs from both hoist corners to the flag's centre.
  c.Polygon({0, 0, kW / 2.0, kH / 2.0, 0, static_cast<double>(kH)}, Rgb255(17, 69, 126));
  return c;
}

TArtCanvas HolySee() {
  TArtCanvas c = Stripes(true, {kYellow, kWhite});
  // Two crossed keys, simplified to a small gold saltire on the white.
  c.Line(12.5, 4, 17.5, 9.5, 1.1, Rgb255(200, 160, 40));
  c.Line(17.5, 4, 12.5, 9.5, 1.1, Rgb255(170, 170, 175));
  return c;
}

TArtCanvas Edged(TArtCanvas c) {
  for (int x = 0; x < kW; ++x) {
    c.Blend(x, 0, kBlack, 0.55);
    c.Blend(x, kH - 1, kBlack, 0.55);
  }
  // The columns skip the top and bottom rows, which are already blended, so no corner is darkened
  // twice.
  for (int y = 1; y < kH - 1; ++y) {
    c.Blend(0, y, kBlack, 0.55);
    c.Blend(kW - 1, y, kBlack, 0.55);
  }
  return c;
}

}  // namespace

void WriteFlagPictures(TArtOutput& out) {
  out.Bitmap("FlagEN", Edged(UnitedKingdom()));
  out.Bitmap("FlagENUS", Edged(UnitedStates()));
  out.Bitmap("FlagFR", Edged(Stripes(true, {kBlue, kWhite, kRed})));
  out.Bitmap("FlagGE", Edged(Stripes(false, {kBlack, Rgb255(221, 0, 0), kGold})));
  // The repeated gold makes the middle band much taller than each red one: four bands over 13 rows
  // come out red 4, gold 6, red 3.
  out.Bitmap("FlagSP", Edged(Stripes(false, {Rgb255(170, 21, 27), kGold, kGold, Rgb255(170, 21, 27)})));
  out.Bitmap("FlagIT", Edged(Stripes(true, {kGreen, kWhite, Rgb255(206, 43, 55)})));
  out.Bitmap("FlagNL", Edged(Stripes(false, {Rgb255(174, 28, 40), kWhite, Rgb255(33, 70, 139)})));
  out.Bitmap("FlagSW", Edged(Nordic(kSwedishBlue, kGold, kGold, false)));
  out.Bitmap("FlagPL", Edged(Stripes(false, {kWhite, Rgb255(220, 20, 60)})));
  out.Bitmap("FlagHU", Edged(Stripes(false, {Rgb255(205, 42, 62), kWhite, Rgb255(67, 111, 77)})));
  out.Bitmap("FlagDK", Edged(Nordic(kRed, kWhite, kWhite, false)));
  out.Bitmap("FlagCZ", Edged(Czechia()));
  out.Bitmap("FlagRU", Edged(Stripes(false, {kWhite, kBlue, Rgb255(213, 43, 30)})));
  out.Bitmap("FlagGR", Edged(Greece()));
  out.Bitmap("FlagNO", Edged(Nordic(Rgb255(186, 12, 47), kWhite, Rgb255(0, 32, 91), true)));
  out.Bitmap("FlagLT", Edged(HolySee()));
}

}  // namespace glyphora::art
