/*
 * Keeps the four page pictures in memory and, once textures exist, mirrors writes into them,
 * deferring uploads while held. AdvanceLeaf moves the turn angle 5 degrees a frame. At set angles
 * it reassigns which picture the visible pages and the two leaf faces show. At the end,
 * PairBackTextures points each side's back at the other picture of that side.
 */
#include "book/lvGLBookTurnPage.h"

#include <algorithm>

#include "book/lvGLBookFontUtils.h"
#include "render/lvGLTextures.h"

namespace glyphora {

TlvGLBookTurnPage::TlvGLBookTurnPage() {
  for (TlvBitmap& p : Pictures) {
    p = TlvBitmap(kWidth, kHeight, 24);
    p.Fill(kParchment.R, kParchment.G, kParchment.B);
  }
}

TlvGLBookTurnPage::~TlvGLBookTurnPage() {
  // Names stay zero until BuildLooks creates them, so nothing is deleted before that.
  if (Names[0]) glDeleteTextures(4, Names.data());
  for (GLuint list : {LeftList, LeftGutterList, RightList, RightGutterList})
    if (list) glDeleteLists(list, 1);
}

void TlvGLBookTurnPage::Upload(int picture) {
  if (!Names[picture]) return;
  if (Holds > 0) {
    Dirty[picture] = true;
    return;
  }
  UpdateTexture(Names[picture], Pictures[picture], 0, 0);
}

void TlvGLBookTurnPage::Release() {
  // A Release without a matching Hold leaves Holds at zero.
  if (Holds > 0) --Holds;
  if (Holds > 0) return;
  for (int i = 0; i < 4; ++i)
    if (Dirty[i]) {
      Dirty[i] = false;
      Upload(i);
    }
}

void TlvGLBookTurnPage::Copy(TSide side, bool back, const TlvBitmap& bitmap, int x, int y) {
  const int index = side == Left ? (back ? LeftBackTex : LeftTex) : (back ? RightBackTex : RightTex);
  TlvBitmap& target = Pictures[index];
  BlitBitmap(target, bitmap, x, y);
  // The picture is always written; its texture only after BuildLooks.
  if (!Names[index]) return;
  if (Holds > 0) {
    Dirty[index] = true;
    return;
  }
  // The upload is clipped to the picture. For example, a 100-wide bitmap at x 200 sends only
  // columns 200 to 255.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(kWidth, x + bitmap.Width()), y1 = std::min(kHeight, y + bitmap.Height());
  if (x1 > x0 && y1 > y0) UpdateTexture(Names[index], target.Crop(x0, y0, x1 - x0, y1 - y0), x0, y0);
}

void TlvGLBookTurnPage::PutWhole(TSide side, const TlvBitmap& page) {
  const int index = side == Left ? LeftBackTex : RightBackTex;
  // The back picture is reset to parchment first, so a smaller page leaves parchment around it.
  Pictures[index] = TlvBitmap(kWidth, kHeight, 24);
  Pictures[index].Fill(kParchment.R, kParchment.G, kParchment.B);
  BlitBitmap(Pictures[index], page, 0, 0);
  Upload(index);
}

void TlvGLBookTurnPage::StartTurn(int direction) {
  Direction = direction;
  // Direction 1 starts at +90 and counts down; any other direction starts at -90 and counts up.
  Angle = direction == 1 ? 90 : -90;
  Turning = true;
}

bool TlvGLBookTurnPage::AdvanceLeaf() {
  if (!Turning) return false;
  bool ended = false;
  if (Direction == 1) {
    Angle -= 5;
    // From 90: at 85 the leaf takes its faces, from 80 to -75 the left page shows its back, and at
    // -80 and -85 the right page shows the leaf's back face. At -90 the turn ends, after 36 steps.
    if (Angle <= -90) ended = true;
    else if (Angle <= -80) RightTex = LeafBackTex;
    else if (Angle > 80) {
      LeafBackTex = RightBackTex;
      LeafFrontTex = LeftTex;
    } else {
      LeftTex = LeftBackTex;
    }
  } else {
    Angle += 5;
    if (Angle >= 90) ended = true;
    else if (Angle >= 80) LeftTex = LeafFrontTex;
    else if (Angle >= -80) RightTex = RightBackTex;
    else {
      LeafFrontTex = LeftBackTex;
      LeafBackTex = RightTex;
    }
  }
  if (!ended) return true;
  Turning = false;
  PairBackTextures();
  if (OnTurnDone) OnTurnDone(*this);
  return false;
}

void TlvGLBookTurnPage::PairBackTextures() {
  // Each side's pictures pair by flipping the low bit: 0 with 1, and 2 with 3.
  LeftBackTex = LeftTex ^ 1;
  RightBackTex = 2 + ((RightTex - 2) ^ 1);
}

void TlvGLBookTurnPage::ShowBackPages() {
  LeftTex = LeftBackTex;
  RightTex = RightBackTex;
  PairBackTextures();
}

}  // namespace glyphora
