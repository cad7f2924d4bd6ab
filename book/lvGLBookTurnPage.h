#pragma once
// The open spread's pictures and the leaf that turns between spreads.
//
// Four page pictures of 256 x 512 (textures once there is a GL context): each side of
// the spread has a front one, shown, and a back one, which receives the next spread.
// Left pages use pictures 0 and 1, right pages 2 and 3. A turn (StartTurn) swings a
// leaf over the spine in 36 frames, 5 degrees a frame: forwards (direction 2) from the
// right page (-90 degrees) to the left (+90), backwards (1) the other way. The leaf
// carries the old page on one face and the new one on the other, and the page under it
// changes while the leaf covers it; at the end the old fronts become the backs.
//
// Geometry, in a cover's frame with the hinge's page corner at the origin: the page quad
// runs from 0.449 to 4.806 away from the spine line and from z -3.45 (the picture's top
// row) to 3.45; the gutter strip from 0 to 0.45 ("BookPageGutter"). The left page faces
// -y, the right page +y; so does the leaf's front (left) face and back (right) face.

#include <array>
#include <functional>

#include <GL/gl.h>

#include "notebook/lvGLGUI.h"
#include "platform/lvBitmap.h"

namespace glyphora {

class TlvGLBookTurnPage {
 public:
  static constexpr int kWidth = 256, kHeight = 512;
  static constexpr float kPageNear = 0.449f, kPageFar = 4.806f, kGutter = 0.45f, kHalfHeight = 3.45f;
  enum TSide { Left = 0, Right = 1 };

  TlvGLBookTurnPage();
  ~TlvGLBookTurnPage();
  TlvGLBookTurnPage(const TlvGLBookTurnPage&) = delete;
  TlvGLBookTurnPage& operator=(const TlvGLBookTurnPage&) = delete;

  // The four textures and the page lists (needs a GL context); pictures go up at once.
  void BuildLooks(GLuint gutterTexture);

  // Writing into a side's front or back picture: a control's bitmap at (x, y), or a
  // whole page into the back picture. While Held, uploads wait for Release, which sends
  // every picture written meanwhile in one piece.
  void Copy(TSide side, bool back, const TlvBitmap& bitmap, int x, int y);
  void PutWhole(TSide side, const TlvBitmap& page);
  void Hold() { ++Holds; }
  void Release();
  const TlvBitmap& Front(TSide side) const { return Pictures[side == Left ? LeftTex : RightTex]; }
  const TlvBitmap& Back(TSide side) const { return Pictures[side == Left ? LeftBackTex : RightBackTex]; }

  void StartTurn(int direction);
  // One frame of a turn without drawing: the angle and the pictures change hands.
  // False when no leaf is to be drawn this frame (no turn, or it just ended).
  bool AdvanceLeaf();
  void ShowBackPages();
  void PairBackTextures();

  // Inside the front (left) or back (right) cover's frame at the page's corner.
  void DrawLeftPage() const;
  void DrawRightPage() const;
  // Draws the leaf about the spine line (in the book's frame) at the angle AdvanceLeaf
  // gave it this frame; it does not move it (a turn is 36 frames, one step a frame).
  void DrawLeaf();

  std::array<TlvBitmap, 4> Pictures;
  std::array<GLuint, 4> Names{};
  int LeftTex = 0, LeftBackTex = 1, RightTex = 2, RightBackTex = 3;
  int LeafFrontTex = 0, LeafBackTex = 2;
  bool Turning = false;
  int Angle = 0;
  int Direction = 0;
  std::function<void(TlvGLBookTurnPage& sender)> OnTurnDone;
  GLuint LeftList = 0, LeftGutterList = 0, RightList = 0, RightGutterList = 0;
  GLuint GutterTexture = 0;
  float LeafPivotX = -1.50f;  // just in front of the open pages (x = -1.55)

 private:
  void Upload(int picture);
  int Holds = 0;
  std::array<bool, 4> Dirty{};
};

}  // namespace glyphora
