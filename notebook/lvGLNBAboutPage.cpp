/*
 * Builds the about page entirely in its constructor: centred labels for the version, three maker
 * lines and the credit groups, then a return button and a right-aligned system button, whose
 * clicks forward to OnReturn and OnSystem.
 */
#include "notebook/lvGLNBAboutPage.h"

#include <vector>

namespace glyphora {

namespace {

// The maker, on lines 5, 7 and 9.
constexpr const char* kMaker[] = {"Quillmere Software", "Word games for the kitchen table",
                                  "Made with care in a small studio"};

struct TCredit {
  int Heading;  // interface text
  int Line;
  std::vector<const char*> Names;  // on every second line below the heading
};

}  // namespace

// The GLYPHORA_FILE_VERSION macro, as text.
std::string TlvGLNBAboutPage::FileVersion() { return GLYPHORA_FILE_VERSION; }

// The host is not used.
TlvGLNBAboutPage::TlvGLNBAboutPage(TlvGLNBEnvironment& env, TlvNotebookHost&) : TlvGLNBPage(env) {
  SetTitle(env.Text(92));
  VersionLabel = &AddCentredLabel("Glyphora 3D v" + FileVersion(), 3);
  for (int k = 0; k < 3; ++k) AddCentredLabel(kMaker[k], 5 + 2 * k);

  const TCredit credits[] = {
      {93, 13, {"Maren Holloway"}},
      {94, 18, {"Tobias Ellery", "Ines Marchetti"}},
      {95, 25, {"Rowan Achterberg", "The Quillmere Sound Room"}},
  };
  for (const TCredit& c : credits) {
    TlvGLNBLabel& heading = AddCentredLabel(env.Text(c.Heading), c.Line);
    heading.State = 1;
    heading.Underline = true;
    int line = c.Line + 2;
    for (const char* name : c.Names) {
      AddCentredLabel(name, line);
      line += 2;
    }
  }

  AddReturnButton(5, [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  });
  SystemButton = &Controls.Add<TlvGLNBButton>(Fonts);
  SystemButton->Underline = true;
  SystemButton->SetLine(32);
  SystemButton->SetAutoCaption(env.Text(61) + " >");
  // Must follow SetAutoCaption, which sets the width; the button then ends at x 502.
  SystemButton->Left = 502 - SystemButton->Width;
  SystemButton->OnClick = [this](TlvGLGUI&) {
    if (OnSystem) OnSystem(*this);
  };
}

}  // namespace glyphora
