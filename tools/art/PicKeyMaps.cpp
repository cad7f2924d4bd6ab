// The key maps the book shows beside its word field, "KeyMap" + edition code, 235 x 96:
// the four rows of letter keys of the edition's own keyboard layout (the program's built-in
// key map, which it uses when the system keyboard does not suit the edition), each key
// with its letter; the keys of the edition's tile letters in ink, the others faint.

#include <string>

#include "engine/lvLanguageManager.h"
#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtPalette.h"

namespace glyphora::art {

namespace {

const TRgb kPageParchment = Rgb255(242, 201, 155);

// Windows virtual keys of the four rows, as a PC keyboard has them.
const std::vector<std::vector<int>> kRows = {
    {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 189, 187},
    {'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 219, 221},
    {'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 186, 222, 192, 220},
    {'Z', 'X', 'C', 'V', 'B', 'N', 'M', 188, 190, 191}};
const int kRowLeft[4] = {2, 10, 14, 20};

TArtCanvas KeyMap(TArtText& text, int edition) {
  TlvLanguageManager language;
  language.SetEdition(edition);
  TArtCanvas c(235, 96);
  c.Fill(kPageParchment);
  const TlvFontSpec font{"Liberation Sans", -11, true};
  for (size_t row = 0; row < kRows.size(); ++row)
    for (size_t k = 0; k < kRows[row].size(); ++k) {
      const double x = kRowLeft[row] + 17.0 * k, y = 2 + 23.5 * row;
      const uint8_t typed = language.KeyToChar(kRows[row][k]);
      const uint8_t upper = language.DisplayUpCase(typed);
      const bool letter = typed != 0 && language.DisplayLetterSet.test(upper);
      const uint8_t ch = letter ? upper : typed;
      c.RoundRect(x + 0.5, y + 0.5, x + 16, y + 21, 2.5, Rgb255(120, 84, 50));
      c.RoundRect(x + 1.3, y + 1.3, x + 15.2, y + 19.5, 2, letter ? palette::kTileCream : Rgb255(226, 196, 160));
      if (ch != 0)
        text.Draw(c, font, x + 8.2, static_cast<int>(y + 3), language.DisplayToUtf8(std::string(1, static_cast<char>(ch))),
                  letter ? palette::kInk : Rgb255(150, 120, 95), TAlign::Centre);
    }
  return c;
}

}  // namespace

void WriteKeyMapPictures(TArtOutput& out) {
  for (int edition = 1; edition <= kEditionCount; ++edition)
    out.Bitmap("KeyMap" + TlvLanguageManager::EditionCode(edition), KeyMap(out.Text(), edition));
}

}  // namespace glyphora::art
