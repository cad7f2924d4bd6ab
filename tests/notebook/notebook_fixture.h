#pragma once
// Notebook pages without a window: the handwriting face from the build's Fonts/
// folder, the interface texts, a settings folder of the test's own, and a page whose
// controls paint into a page picture. The pointer is played by calling the controls'
// entry points with page pixels, as the page pointer does.

#include <memory>
#include <string>
#include <vector>

#include "engine/lvLanguageManager.h"
#include "notebook/lvGLNBFontUtils.h"
#include "notebook/lvGLNBPage.h"
#include "platform/lvFontRenderer.h"
#include "platform/lvRegistry.h"
#include "platform/lvResources.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora::test {

struct NotebookRig {
  // interfaceLanguage 1..14 (the "Install language" the settings give).
  explicit NotebookRig(int interfaceLanguage = 1);

  // Shows the page as the notebook would: a fresh paper and every control painted.
  void Show(TlvGLNBPage& page);
  // The pointer pressed and released at a page pixel (button 0 left, 1 right), or at
  // the middle of a control; moves first, as the pointer would.
  void Click(TlvGLNBPage& page, int x, int y, int button = 0);
  void Click(TlvGLNBPage& page, const TlvGLGUI& control, int button = 0);
  void Move(TlvGLNBPage& page, int x, int y, unsigned shift = 0);
  // Keys as the page pointer hands them on: down to every control first to last, up
  // last to first; text goes to every control until one takes it.
  void Key(TlvGLNBPage& page, int key, unsigned shift = 0);
  void Type(TlvGLNBPage& page, const std::string& text);
  // The settings file's value, "" when missing (e.g. Value("Player2", "Computer")).
  std::string Value(const std::string& section, const std::string& name) const;
  // Replaces the settings file, e.g. "[Glyphora3D]\nShow watch = bool:0\n".
  void StoreSettings(const std::string& text) const;

  TempDir Dir;
  TlvSettingsLocation Settings;
  TlvLanguageManager Language;
  TlvFontRenderer Renderer;
  TlvResources Resources;
  std::unique_ptr<TlvGLNBFontUtils> Fonts;
  std::unique_ptr<TlvGLNBEnvironment> Env;
  std::vector<std::string> Told;  // what the settings reported (instead of stderr)
  TlvBitmap PageImage;  // what the shown page painted
  int Paints = 0;       // bitmaps handed over since the page was shown
};

}  // namespace glyphora::test
