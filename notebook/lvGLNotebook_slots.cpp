// The notebook's slot pages and the board layout page: where their events lead, and the
// layout designer at the table.
#include "notebook/lvGLNBBoardLayout.h"
#include "notebook/lvGLNBMainMenu.h"
#include "notebook/lvGLNBPlayerScore.h"
#include "notebook/lvGLNBSettingsMenu.h"
#include "notebook/lvGLNBSlotPages.h"
#include "notebook/lvGLNotebook.h"
#include "scene/lvBoardDesigner.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"

namespace glyphora {

// Save and load game pages share one return handler. A loaded game goes straight back to the table
// with its last score sheet shown.
void TGLNotebook::LinkSlotPages() {
  SaveGame->OnReturn = LoadGame->OnReturn = [this](TlvGLGUI&) { ShowPage(*MainMenu); };
  LoadGame->OnLoaded = [this](TlvGLGUI&) {
    Scores->ShowLastSheet();
    ShowPage(*Scores);
    CloseNotebook();
  };
  BoardLayout->OnReturn = [this](TlvGLGUI&) { ShowPage(*SettingsMenu); };
  BoardLayout->OnSelect = [this](TlvGLNBButton& action) { LayoutAction(action.Tag); };
  SaveBoard->OnReturn = LoadBoard->OnReturn = [this](TlvGLGUI&) { ShowPage(*BoardLayout); };
  SaveBoard->OnMenu = LoadBoard->OnMenu = [this](TlvGLGUI&) { ShowPage(*SettingsMenu); };
  TlvBoardDesigner* designer = Host.Scene ? Host.Scene->Designer : nullptr;
  // Without a designer the symmetry links and the designer's callbacks stay unset.
  if (!designer) return;
  BoardLayout->OnSymmetryChange = [designer](int bits) { designer->Symmetry = bits; };
  // Symmetry bits are passed both ways, so the page and the designer show the same setting.
  designer->OnSymmetryChange = [this](int bits) { BoardLayout->SetSymmetry(bits); };
  designer->RestoreLayout = [this] {
    if (Host.RestoreLayout) Host.RestoreLayout();
  };
  // Escape in the designer reopens the notebook, and OpenNotebook ends design mode.
  designer->OnEscape = [this] { OpenNotebook(); };
}

void TGLNotebook::SetDesignMode(bool value) {
  DesignMode = value;
  // The designer is active exactly while DesignMode is set.
  if (Host.Scene && Host.Scene->Designer) Host.Scene->Designer->Active = value;
}

// The board layout page's actions: 1 the original layout, 2 every square plain, 3 the
// designer at the table, 4 and 5 the board slots.
void TGLNotebook::LayoutAction(int tag) {
  TlvGameScene* scene = Host.Scene;
  switch (tag) {
    case 1:
      if (Host.RestoreLayout) Host.RestoreLayout();
      break;
    case 2:
      if (scene && scene->Board) scene->Board->Layout.ClearLayout();
      break;
    case 3:
      // Tag 3 gathers every tile into the box and resets scores before design mode starts. Because
      // design mode is on before CloseNotebook runs, the cover stays open on the table. While the
      // box is still moving, the close is deferred.
      if (scene && scene->Box) scene->Box->CollectAll();
      if (Host.Players) Host.Players->ResetScores();
      SetDesignMode(true);
      CloseNotebook();
      break;
    case 4: ShowPage(*SaveBoard); break;
    case 5: ShowPage(*LoadBoard); break;
    default: break;
  }
}

}  // namespace glyphora
