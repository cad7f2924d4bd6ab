/*
 * Builds the contents page as six number labels with auto-sized buttons beside them, forwards each
 * button's click to OnSelect, and adds a key-up hook that maps unshifted digit keys to the same
 * entries.
 */
#include "book/lvGLBookContents.h"

#include "platform/lvEvents.h"

namespace glyphora {

TlvGLBookContents::TlvGLBookContents(TlvGLBookEnvironment& env) : TlvGLBookPage(env, true) {
  Title = env.Text(7);
  PageNumber = 2;
  AddNavButtons(nbClose | nbNext);
  const std::string captions[6] = {env.Text(8), env.Text(9), env.Text(10), env.Text(11), "Glyphora Solution",
                                   env.Text(12)};
  // Row i sits at top 100 + 48*i, so the sixth entry (i = 5) is at 340; Tag keeps i so OnSelect
  // can tell the entries apart.
  for (int i = 0; i < 6; ++i) {
    TlvGLBookLabel& number = Controls.Add<TlvGLBookLabel>(Fonts, std::to_string(i + 1) + ".");
    number.Left = 20;
    number.Top = 100 + 48 * i;
    number.Width = 12;
    Numbers[i] = &number;
    TlvGLBookButton& entry = Controls.Add<TlvGLBookButton>(Fonts, captions[i]);
    entry.Left = 32;
    entry.Top = 100 + 48 * i;
    entry.AutoSize = true;
    entry.ShowFocusRect = false;
    entry.Tag = i;
    entry.OnClick = [this](TlvGLGUI& sender) {
      if (OnSelect) OnSelect(static_cast<TlvGLBookButton&>(sender));
    };
    Entries[i] = &entry;
  }
  OnPageKeyUp = [this](TlvGLBookPage&, int& key, unsigned shift) {
    if (shift != 0 || key < '1' || key > '6') return;
    for (TlvGLBookButton* e : Entries) e->SetHot(false);
    TlvGLBookButton& entry = *Entries[key - '1'];
    // The key is zeroed before the call, so it counts as used even when the entry is disabled or
    // OnSelect is unset.
    key = 0;
    if (entry.Enabled && OnSelect) OnSelect(entry);
  };
}

}  // namespace glyphora
