/*
 * Builds a windowless notebook for the tests. The constructor puts both settings folders inside
 * the test's temporary folder, collects settings notices into Told, and creates the fonts and then
 * the environment that refers to them. Show hooks each control's paint callback, so every bitmap a
 * control paints is copied onto a fresh paper picture. The pointer, key and text helpers call the
 * controls' entry points directly, in the order the page would. Value and StoreSettings read and
 * write the single settings file under the user folder.
 */
#include "tests/notebook/notebook_fixture.h"

#include <filesystem>

#include "platform/lvEvents.h"
#include "platform/lvIniFile.h"
#include "resources/GameResources.h"

namespace glyphora::test {

namespace {

TlvLanguageEnvironment LanguageOf(int language) {
  TlvLanguageEnvironment env;
  env.InstallLanguage = language;
  return env;
}

}  // namespace

NotebookRig::NotebookRig(int interfaceLanguage)
    : Language(LanguageOf(interfaceLanguage)), Resources(GameResources()) {
  Settings.UserFolder = Dir.Path / "config";
  Settings.MachineFolder = Dir.Path / "machine";
  Settings.Notices->Sink = [this](const std::string& line) { Told.push_back(line); };
  Fonts = std::make_unique<TlvGLNBFontUtils>(Renderer, Resources, GLYPHORA_DATA_ROOT);
  // Env is created after Fonts because it holds a reference to *Fonts.
  Env = std::make_unique<TlvGLNBEnvironment>(TlvGLNBEnvironment{*Fonts, Language, Settings});
}

void NotebookRig::Show(TlvGLNBPage& page) {
  PageImage = Fonts->MakePaperBitmap();
  Paints = 0;
  for (TlvGLGUI* c : page.Controls.Items) {
    // Copies each painted bitmap at its rectangle and drops pixels that fall off the page. The
    // bitmap stores blue, green, red, which is why p[2] is passed as red.
    c->OnPaint = [this](TlvGLGUI&, const TlvBitmap& bitmap, const TlvRect& rect) {
      ++Paints;
      for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
          const int px = rect.Left + x, py = rect.Top + y;
          if (px < 0 || py < 0 || px >= PageImage.Width() || py >= PageImage.Height()) continue;
          const uint8_t* p = bitmap.Pixel(x, y);
          PageImage.SetRGB(px, py, p[2], p[1], p[0]);
        }
    };
    // Refresh makes the control paint at once, through the hook just installed.
    c->Refresh();
  }
}

void NotebookRig::Move(TlvGLNBPage& page, int x, int y, unsigned shift) {
  // The loop runs over a copy, so a handler that changes the page's control list cannot disturb
  // it.
  const std::vector<TlvGLGUI*> controls = page.Controls.Items;
  for (TlvGLGUI* c : controls) c->MouseMove(x, y, shift);
}

void NotebookRig::Click(TlvGLNBPage& page, int x, int y, int button) {
  Move(page, x, y);
  const std::vector<TlvGLGUI*> controls = page.Controls.Items;
  // Every control sees the press before any control sees the release.
  for (TlvGLGUI* c : controls) c->MouseDown(x, y, button);
  for (TlvGLGUI* c : controls) c->MouseUp(x, y, button);
}

void NotebookRig::Click(TlvGLNBPage& page, const TlvGLGUI& control, int button) {
  Click(page, control.Left + control.Width / 2, control.Top + control.Height / 2, button);
}

void NotebookRig::Key(TlvGLNBPage& page, int key, unsigned shift) {
  const std::vector<TlvGLGUI*> controls = page.Controls.Items;
  int down = key;
  for (TlvGLGUI* c : controls)
    if (down != 0) c->KeyDown(down, shift);
  int up = key;
  // Key-up runs from the last control back to the first and stops in the same way.
  for (auto it = controls.rbegin(); it != controls.rend() && up != 0; ++it) (*it)->KeyUp(up, shift);
}

void NotebookRig::Type(TlvGLNBPage& page, const std::string& text) {
  std::string left = text;
  for (TlvGLGUI* c : page.Controls.Items)
    if (!left.empty()) c->KeyPress(left);
}

void NotebookRig::StoreSettings(const std::string& text) const {
  const auto file = Settings.UserFolder / "Quillmere Software" / "Glyphora3D.conf";
  std::filesystem::create_directories(file.parent_path());
  WriteFile(file.string(), text);
}

std::string NotebookRig::Value(const std::string& section, const std::string& name) const {
  const TlvIniFile file = TlvIniFile::Load(Settings.UserFolder / "Quillmere Software" / "Glyphora3D.conf");
  const TlvIniSection* s = file.FindSection(section);
  // A missing file, section or value each give "".
  const TlvIniValue* v = s ? s->Find(name) : nullptr;
  return v ? v->Text : std::string();
}

}  // namespace glyphora::test
