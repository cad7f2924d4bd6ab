// The notebook as an item of the table: opening and closing, waiting for the tile box,
// the page pointer's limits and the close during a game.
#include <gtest/gtest.h>

#include "notebook/lvGLNBMainMenu.h"
#include "notebook/lvGLNBPlayerScore.h"
#include "notebook/lvGLNotebook.h"
#include "render/lvGLCamera.h"
#include "platform/lvEvents.h"
#include "tests/notebook/notebook_fixture.h"
#include "tests/scene/scene_harness.h"

namespace glyphora::test {
namespace {

class NotebookItem : public ::testing::Test {
 protected:
  NotebookItem() : Table({"at", "cat", "tac", "act"}, 3) {
    // The camera stands high above the table and looks down and ahead at it.
    Camera.SetPosition({0, 23.5f, 0});
    Camera.SetTarget({0, 0.6f, -20});
    Host.Camera = &Camera;
    Host.Scene = &Table.Scene;
    Host.Players = Table.Players.get();
    // The notebook is made last, after the host holds the camera, scene and players that the
    // constructor is given.
    Notebook = std::make_unique<TGLNotebook>(*Rig.Env, Host, Hub);
  }
  // One frame of the notebook and the table without drawing.
  void Frame() {
    // The notebook's own advance runs first, then its position, rotation and cover, and the table
    // last.
    Notebook->Advance();
    Notebook->AdvancePosition();
    Notebook->AdvanceRotation();
    Notebook->Cover.Advance();
    Table.Frame();
  }
  void Settle(int limit = 400) {
    // Runs frames while the notebook moves or has an open or close pending, but at most limit
    // frames, so a state that never settles still ends the loop.
    for (int i = 0; i < limit && (Notebook->Moving || Notebook->OpenPending || Notebook->ClosePending); ++i) Frame();
  }

  NotebookRig Rig;
  SceneRig Table;
  TlvInputHub Hub;
  TGLCamera Camera;
  TlvNotebookHost Host;
  std::unique_ptr<TGLNotebook> Notebook;
};

TEST_F(NotebookItem, OpensOnTheMainMenuWithItsCoverAndComesBackToRest) {
  ASSERT_TRUE(Notebook->AtRest);
  // Picking the notebook opens it, at once, on the main menu.
  Notebook->Picked(3001);
  EXPECT_FALSE(Notebook->AtRest);
  EXPECT_EQ(Notebook->CurrentPage, Notebook->MainMenu.get());
  EXPECT_FALSE(Notebook->Cover.Closed);
  // Keyboard input is already enabled while the notebook is still flying, before the cursor
  // becomes active.
  EXPECT_TRUE(Notebook->Cursor.Input->Enabled) << "keys reach the page during the flight";
  Settle();
  EXPECT_TRUE(Notebook->Cursor.Active);
  EXPECT_FALSE(Notebook->OutOfTheWay());
  int key = vk::Escape;
  // OnKeyUp takes the key through a variable, so a named int is passed rather than the constant.
  Notebook->Cursor.Input->OnKeyUp(key, 0);
  // Escape on the main menu starts the close and at once takes the cursor away from the page.
  EXPECT_TRUE(Notebook->Closing);
  EXPECT_FALSE(Notebook->Cursor.Active);
  Settle();
  EXPECT_TRUE(Notebook->AtRest);
  // With no game running, the cover shuts once the notebook is back.
  EXPECT_TRUE(Notebook->Cover.Closed) << "no game: the cover closes";
}

TEST_F(NotebookItem, OpeningWaitsWhileTheTileBoxIsMovingAboveTheTable) {
  Table.Box->GoTo(2);
  ASSERT_TRUE(Table.Box->Moving);
  // The box is moving, so opening is only put off: the notebook stays at rest with OpenPending
  // set.
  Notebook->OpenNotebook();
  EXPECT_TRUE(Notebook->OpenPending);
  EXPECT_TRUE(Notebook->AtRest);
  int frames = 0;
  // At most 500 frames, so a pending open that never clears still ends the loop.
  while (Notebook->OpenPending && frames < 500) {
    Frame();
    ++frames;
  }
  EXPECT_FALSE(Notebook->OpenPending);
  EXPECT_FALSE(Table.Box->Moving) << "it opened only once the box stopped";
  EXPECT_FALSE(Notebook->AtRest);
}

TEST_F(NotebookItem, ThePagePointerStaysOnThePage) {
  TGLNBCursor& c = Notebook->Cursor;
  struct Case {
    int dx, dy, x, y;
  } cases[] = {{-100000, 0, 0, 507}, {100000, 0, 512, 507}, {0, -100000, 512, 0}, {0, 100000, 512, 1024}};
  for (const auto& k : cases) {
    c.MoveX(k.dx);
    // MoveZ moves the pointer down the page, changing PixelY.
    c.MoveZ(k.dy);
    EXPECT_EQ(c.PixelX, k.x);
    EXPECT_EQ(c.PixelY, k.y);
  }
  c.MoveToPixel(256, 507);
  c.MoveX(50);  // fifty mouse pixels are one notebook unit, 102.4 page pixels
  // 256 plus 102.4 page pixels is 358.4, and 358 is expected.
  EXPECT_EQ(c.PixelX, 358);
}

TEST_F(NotebookItem, ClosingDuringAGameKeepsTheCoverOpenAndReopensOnTheScores) {
  Table.SetSeats("cc");
  // Two seats marked "cc" are set before the game starts.
  ASSERT_TRUE(Table.Players->StartGame());
  Notebook->OpenNotebook();
  Settle();
  ASSERT_EQ(Notebook->CurrentPage, Notebook->MainMenu.get());
  // Closing through the page's X while a game runs.
  Notebook->CurrentPage->CloseClick(*Notebook->CurrentPage);
  Settle();
  EXPECT_TRUE(Notebook->AtRest);
  // During a game the cover stays open after the close.
  EXPECT_FALSE(Notebook->Cover.Closed);
  Notebook->OpenNotebook();
  // Reopening during a game goes to the scores, not the main menu, and the main menu now offers to
  // abort.
  EXPECT_EQ(Notebook->CurrentPage, Notebook->Scores.get());
  EXPECT_EQ(Notebook->MainMenu->Entry(3).Caption, "ABORT GAME");
}

}  // namespace
}  // namespace glyphora::test
