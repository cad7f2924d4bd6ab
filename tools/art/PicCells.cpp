// The board squares, 128 x 128 each: "Cell0" (plain), "Cell1".."Cell4" + edition code
// (double letter, triple letter, double word, triple word, named in the edition's
// language) and "Cell0Centre".."Cell4Centre" (the same colours with a start star).
// Each square has a thin darker edge so the board's grid reads, and a soft inner
// bevel lit from the upper left.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtNoise.h"
#include "tools/art/ArtPalette.h"

namespace glyphora::art {

namespace {

constexpr int kSize = 128;

// Names of the four premium squares, lines split by "|", per edition code.
struct TEditionNames {
  const char* Code;
  const char* Names[4];
};

const TEditionNames kNames[] = {
    {"EN", {"DOUBLE|LETTER|SCORE", "TRIPLE|LETTER|SCORE", "DOUBLE|WORD|SCORE", "TRIPLE|WORD|SCORE"}},
    {"FR", {"LETTRE|COMPTE|DOUBLE", "LETTRE|COMPTE|TRIPLE", "MOT|COMPTE|DOUBLE", "MOT|COMPTE|TRIPLE"}},
    {"GE", {"DOPPELTER|BUCHSTABEN-|WERT", "DREIFACHER|BUCHSTABEN-|WERT", "DOPPELTER|WORTWERT", "DREIFACHER|WORTWERT"}},
    {"SP", {"LETRA|DOBLE", "LETRA|TRIPLE", "PALABRA|DOBLE", "PALABRA|TRIPLE"}},
    {"IT", {"LETTERA|DOPPIA", "LETTERA|TRIPLA", "PAROLA|DOPPIA", "PAROLA|TRIPLA"}},
    {"NL", {"LETTER|DUBBEL", "LETTER|DRIEDUBBEL", "WOORD|DUBBEL", "WOORD|DRIEDUBBEL"}},
    {"SW", {"DUBBELT|BOKSTAVS-|VÄRDE", "TREDUBBELT|BOKSTAVS-|VÄRDE", "DUBBELT|ORDVÄRDE", "TREDUBBELT|ORDVÄRDE"}},
    {"PL", {"PODWÓJNA|PREMIA|LITEROWA", "POTRÓJNA|PREMIA|LITEROWA", "PODWÓJNA|PREMIA|SŁOWNA", "POTRÓJNA|PREMIA|SŁOWNA"}},
    {"HU", {"DUPLA|BETŰ-|ÉRTÉK", "TRIPLA|BETŰ-|ÉRTÉK", "DUPLA|SZÓ-|ÉRTÉK", "TRIPLA|SZÓ-|ÉRTÉK"}},
    {"DK", {"DOBBELT|BOGSTAV-|VÆRDI", "TREDOBBELT|BOGSTAV-|VÆRDI", "DOBBELT|ORDVÆRDI", "TREDOBBELT|ORDVÆRDI"}},
    {"CZ", {"DVOJNÁSOBNÁ|HODNOTA|PÍSMENE", "TROJNÁSOBNÁ|HODNOTA|PÍSMENE", "DVOJNÁSOBNÁ|HODNOTA|SLOVA",
            "TROJNÁSOBNÁ|HODNOTA|SLOVA"}},
    {"RU", {"ДВОЙНАЯ|ЦЕНА|БУКВЫ", "ТРОЙНАЯ|ЦЕНА|БУКВЫ", "ДВОЙНАЯ|ЦЕНА|СЛОВА", "ТРОЙНАЯ|ЦЕНА|СЛОВА"}},
    {"GR", {"ΔΙΠΛΟ|ΓΡΑΜΜΑ", "ΤΡΙΠΛΟ|ΓΡΑΜΜΑ", "ΔΙΠΛΗ|ΛΕΞΗ", "ΤΡΙΠΛΗ|ΛΕΞΗ"}},
    {"NO", {"DOBBEL|BOKSTAV-|VERDI", "TREDOBBEL|BOKSTAV-|VERDI", "DOBBEL|ORDVERDI", "TREDOBBEL|ORDVERDI"}},
    {"LT", {"LITTERA|DUPLEX", "LITTERA|TRIPLEX", "VERBUM|DUPLEX", "VERBUM|TRIPLEX"}},
};

const TRgb kColours[5] = {palette::kSquarePlain, palette::kSquareDoubleLetter, palette::kSquareTripleLetter,
                          palette::kSquareDoubleWord, palette::kSquareTripleWord};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  std::string line;
  while (std::getline(s, line, '|')) out.push_back(line);
  return out;
}

// A square's ground: its colour with a faint cloth grain, a light upper-left and a
// dark lower-right bevel, and a one-pixel grid line round it.
TArtCanvas Ground(int premium) {
  TArtCanvas c(kSize, kSize);
  TArtNoise grain(50 + premium);
  TRgb base = kColours[premium];
  c.Paint([&](int x, int y) {
    double n = grain.Fractal(x / 8.0, y / 8.0, 16, 2);
    TRgb p = Scale(base, 0.96 + 0.08 * n);
    int edge = std::min({x, y, kSize - 1 - x, kSize - 1 - y});
    if (edge < 2) return Scale(base, 0.62);
    if (edge < 6) {
      bool lit = std::min(x, y) <= std::min(kSize - 1 - x, kSize - 1 - y);
      return Scale(p, lit ? 1.10 : 0.86);
    }
    return p;
  });
  return c;
}

// Text colour that reads on the ground: dark ink on light squares, ivory on dark ones.
TRgb InkFor(int premium) {
  TRgb b = kColours[premium];
  double l = 0.3 * b.R + 0.59 * b.G + 0.11 * b.B;
  return l > 0.55 ? palette::kInk : palette::kIvory;
}

void Star(TArtCanvas& c, double r, TRgb fill, TRgb edge) {
  std::vector<double> pts;
  for (int i = 0; i < 10; ++i) {
    double a = kPi * i / 5.0, rr = i % 2 ? r * 0.42 : r;
    pts.push_back(kSize / 2.0 + rr * std::sin(a));
    pts.push_back(kSize / 2.0 + 3 - rr * std::cos(a));
  }
  std::vector<double> shadow = pts;
  for (size_t i = 0; i < shadow.size(); ++i) shadow[i] += 2.5;
  c.Polygon(shadow, Rgb255(0, 0, 0), 0.3);
  c.Polygon(pts, edge);
  std::vector<double> inner;
  for (int i = 0; i < 10; ++i) {
    double a = kPi * i / 5.0, rr = (i % 2 ? r * 0.42 : r) - 4;
    inner.push_back(kSize / 2.0 + rr * std::sin(a));
    inner.push_back(kSize / 2.0 + 3 - rr * std::cos(a));
  }
  c.Polygon(inner, fill);
}

TArtCanvas Named(TArtText& text, int premium, const std::string& name) {
  TArtCanvas c = Ground(premium);
  std::vector<std::string> lines = Lines(name);
  TlvFontSpec font{"Liberation Sans Narrow", -22, true};
  const int margin = 12, usable = kSize - 2 * margin;
  font.Height = text.FitHeight(font, lines, usable, 24);
  const int lineHeight = static_cast<int>(-font.Height * 1.12);
  int y = (kSize - lineHeight * static_cast<int>(lines.size())) / 2 - 2;
  for (const std::string& line : lines) {
    text.Draw(c, font, kSize / 2.0, y, line, InkFor(premium), TAlign::Centre);
    y += lineHeight;
  }
  return c;
}

}  // namespace

void WriteCellPictures(TArtOutput& out) {
  out.Bitmap("Cell0", Ground(0));
  for (int p = 0; p < 5; ++p) {
    TArtCanvas c = Ground(p);
    Star(c, 44, p == 0 ? palette::kStarGold : palette::kIvory, p == 0 ? palette::kGoldDark : Scale(kColours[p], 0.55));
    out.Bitmap("Cell" + std::to_string(p) + "Centre", c);
  }
  for (const TEditionNames& e : kNames)
    for (int p = 1; p <= 4; ++p) out.Bitmap("Cell" + std::to_string(p) + e.Code, Named(out.Text(), p, e.Names[p - 1]));
}

}  // namespace glyphora::art
