#pragma once
// The player's hand on the table: a 3D arrow that glides over the table top, rides over
// whatever lies under it, finds what is under its tip with a selection pass seen from
// straight above, and carries one tile at a time between racks, board and pile.
//
// One mouse pixel is 0.05 scene units along the arrow's own axes; the arrow stays within
// 12 units of the table's centre (0, -20).

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <GL/gl.h>
#include <GL/glu.h>

#include "render/lvGLBase.h"
#include "scene/lvGLPicking.h"
#include "scene/lvInputInterface.h"

namespace glyphora {

struct TlvGameScene;
class TGLCamera;
class TTile;

struct TGLProbe {
  float Width = 0.5f, Depth = 0.5f;
  TVector3 Centre{};
};

class TGLArrow : public TGLItemBase {
 public:
  TGLArrow(TlvGameScene& scene, TGLCamera& camera, TlvInputHub& hub);
  ~TGLArrow() override;

  void SetEnabled(bool value);
  void Draw();
  // Largest height hit under the w x d rectangle at point (0 when nothing).
  float SurfaceHeight(const TVector3& point, float width, float depth);
  // The last hit of a one-pixel pick at the arrow's position, or none.
  const TGLHitItem* PickAtTip();
  // The selection pass over the pickable scene in a region of the given pixels around
  // the point, seen from straight above; fills Hits.
  void Pick(const TVector3& point, double pixelWidth, double pixelHeight);

  void MouseMove(int dx, int dy);
  void MouseDown(int button);
  void MouseUp(int button);
  void MouseWheel(int delta, bool& handled);
  // True when the key was taken (F5, F6, or the layout designer's keys).
  bool KeyUp(int key, unsigned shift);

  bool Moved = false;
  std::vector<TGLHitItem> Hits;
  TGLCamera& Camera;
  TTile* Carried = nullptr;
  std::unique_ptr<TlvInputInterface> Input;
  bool Enabled = false;
  int FrameCounter = 0;
  std::array<TGLProbe, 2> Probes{};
  bool DebugDisplay = false;
  GLuint DrawList = 0;  // the "3DArrow" model with its looks (built by the scene)
  // Selection passes run so far and their time (for the frame statistics).
  long PickCount = 0;
  double PickMs = 0;

  // The pickable scene in its order (table, board, book, notebook, pencil, racks, watch).
  std::function<void()> DrawPickables;
  // The frame loop has more than 5 ms to spare (then the probes run every frame).
  std::function<bool()> HasTimeToSpare;
  std::function<void()> OnNotebookKey;  // F5
  std::function<void()> OnBookKey;      // F6
  // A left click that carried nothing, for the book and the notebook.
  std::function<void(const TGLHitItem* hit)> OnClick;

 private:
  void SetHeights();
  void HoverPick();
  TlvGameScene& Scene;
  std::array<GLuint, 512> SelectBuffer{};
};

}  // namespace glyphora
