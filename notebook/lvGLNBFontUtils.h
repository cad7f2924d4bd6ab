#pragma once
// The notebook's handwriting face, its ruled paper and its text drawing, shared by
// every notebook control. One for the whole program.
//
// The face "Glyphora3D - Notepad" is made from the font files in the Fonts/ folder
// beside the program (the Latin, Latin Extended, Greek and Cyrillic files of a
// handwriting family, regular and bold) and, after them, Debian's Comic Neue when it
// is installed; each character comes from the first file that has it. Without any of
// them the program cannot start ("Glyphora3D.dll load error").
//
// Paper: 512 x 1024, colour (241, 255, 255), 32 ruled lines two pixels thick at
// y = 55 + 30 i (i = 0..31); line 0, the header line, in (255, 192, 192), the others
// in (192, 255, 255).

#include <filesystem>
#include <string>
#include <vector>

#include "notebook/lvGLGUI.h"
#include "platform/lvBitmap.h"
#include "platform/lvFontRenderer.h"

namespace glyphora {

class TlvResources;
class TlvGLNBGUI;

class TlvGLNBFontUtils {
 public:
  static constexpr const char* FaceName = "Glyphora3D - Notepad";
  static constexpr const char* LoadError = "Glyphora3D.dll load error";
  static constexpr int PageWidth = 512, PageHeight = 1024;
  static constexpr double kWidthScale = 0.86;

  // Registers the face from dataRoot/Fonts (and Comic Neue) and loads the sprites
  // "NotepadBits2". Raises std::runtime_error(LoadError) when no face file is usable.
  TlvGLNBFontUtils(TlvFontRenderer& fonts, const TlvResources& resources, const std::filesystem::path& dataRoot);

  // The files that make the face, regular and bold, in the order they are asked.
  static std::vector<std::string> FaceFiles(const std::filesystem::path& dataRoot, bool bold);

  TlvBitmap MakePaperBitmap() const;
  // The paper (colour and ruled lines) under that rectangle of the page.
  TlvBitmap MakeBlankBitmap(const TlvRect& rect) const;
  int TextWidth(const TlvGLNBGUI& control, const std::string& text);
  // Text drawn on blank paper of the rectangle (see the controls' alignment codes);
  // unless the alignment has an ellipsis (4, 5) a text too wide is cut from its end
  // for good. caretPos >= 0 draws the caret after that many characters.
  TlvBitmap RenderText(const TlvGLNBGUI& control, const TlvRect& rect, int caretPos, const std::string& underlineText,
                       int alignment, int colourIndex, std::string& text);
  // A text in any font and size drawn over a bitmap (the options page's preview).
  void DrawText(TlvBitmap& target, const TlvFontSpec& font, int x, int y, const std::string& text, uint8_t r,
                uint8_t g, uint8_t b);
  int TextWidth(const TlvFontSpec& font, const std::string& text);

  TlvBitmap Sprites;  // 66 x 78: 3 x 3 cells of 22 x 26
  TlvFontRenderer& Renderer;

 private:
  TlvFontSpec SpecOf(const TlvGLNBGUI& control) const;
  TlvBitmap Paper;
};

// Characters of a UTF-8 text (code points) and the text back.
std::u32string Utf8ToU32(const std::string& text);
std::string U32ToUtf8(const std::u32string& text);

// The editing keys every text field shares, on a line of UTF-8 text with the caret at a
// character index: Home, End, Left and Right move the caret, Delete and Backspace take
// out the character after or before it.
enum class TlvCaretKey { Other, Moved, Changed };
TlvCaretKey CaretKey(int key, std::string& text, int& caret);

}  // namespace glyphora
