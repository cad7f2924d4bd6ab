// A notebook text field with a person at the keys: the bytes are a run of key presses,
// typed text, clicks and pastes; the field never holds more than fits nor a character
// it does not allow, and its caret stays inside its text.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "notebook/lvGLNBFontUtils.h"
#include "notebook/lvGLNBGUIControls.h"
#include "platform/lvEvents.h"
#include "platform/lvFontRenderer.h"
#include "resources/GameResources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glyphora;
  // Renderer, resources and fonts are built once for all runs; each run gets a new list and a new
  // field.
  static TlvFontRenderer renderer;
  static const TlvResources resources(GameResources());
  static TlvGLNBFontUtils fonts(renderer, resources, GLYPHORA_DATA_ROOT);
  TlvGLGUIList list;
  TlvGLNBEdit& edit = list.Add<TlvGLNBEdit>(fonts);
  edit.Left = 90;
  // The first byte sets the width between 124 and 323, which moves the fit limit checked below.
  edit.Width = 124 + (size ? data[0] % 200 : 0);
  edit.SetLine(5);
  edit.OnPaint = [](TlvGLGUI&, const TlvBitmap&, const TlvRect&) {};
  // Bit 0 of the second byte chooses a letter set or none; with none, the allowed-character check
  // is skipped.
  edit.AllowedChars = size > 1 && (data[1] & 1) ? U"ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ " : U"";
  edit.UpperCase = size > 1 && (data[1] & 2);
  std::string pasted;
  edit.ClipboardText = [&pasted] { return pasted; };
  static const int keys[] = {vk::Home, vk::End, vk::Left, vk::Right, vk::Delete, vk::Back, vk::Return, vk::Escape};
  // From byte 2 on, each pair of bytes is an operation and its argument; a last odd byte is
  // unused.
  for (size_t i = 2; i + 1 < size; i += 2) {
    const uint8_t op = data[i], arg = data[i + 1];
    int key = keys[arg % 8];
    switch (op % 6) {
      case 0: edit.MouseDown(edit.Left + 5, edit.Top + 5, arg % 3); edit.MouseUp(edit.Left + 5, edit.Top + 5, arg % 3); break;
      // x 5 lies left of the field, whose Left is 90, so this click misses it.
      case 1: edit.MouseDown(5, 900, mbLeft); edit.MouseUp(5, 900, mbLeft); break;
      case 2: edit.KeyDown(key, 0); break;
      case 3: edit.KeyUp(key, 0); break;
      case 4: {
        std::string text(reinterpret_cast<const char*>(data + i + 1), std::min<size_t>(4, size - i - 1));
        edit.KeyPress(text);
        break;
      }
      default: {
        // Up to arg % 40 bytes from the argument byte on, clipped at the input's end, become the
        // clipboard, which Ctrl+V reads through ClipboardText.
        pasted.assign(reinterpret_cast<const char*>(data + i + 1), std::min<size_t>(arg % 40, size - i - 1));
        int v = 'V';
        edit.KeyDown(v, ssCtrl);
        break;
      }
    }
    // After every operation three rules are checked: the caret is within the character count, the
    // text is narrower than the field, and each character is allowed.
    const std::u32string text = Utf8ToU32(edit.Text);
    if (edit.CursorPos > static_cast<int>(text.size())) std::abort();
    if (!text.empty() && fonts.TextWidth(edit, edit.Text) >= edit.Width) std::abort();
    if (!edit.AllowedChars.empty())
      for (char32_t c : text)
        if (edit.AllowedChars.find(c) == std::u32string::npos) std::abort();
  }
  return 0;
}
