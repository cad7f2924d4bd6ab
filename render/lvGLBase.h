#pragma once
// Base of every scene item: position and Euler rotation (degrees, applied about X,
// then Y, then Z), frame-counted straight moves, cubic Bezier flights and turns, and
// the two move events. All motion advances one step per drawn frame.
//
// A scene object's draw: store Picking, return when hidden, push the matrix,
// ApplyPosition(), ApplyRotation(), call its lists, pop the matrix. The Advance*
// halves do the motion without OpenGL, for tests and for callers that only step.

#include <array>
#include <functional>

#include "render/lvGLQuaternion.h"
#include "render/lvGLVector.h"

namespace glyphora {

class TTile;  // a game tile (scene/lvGLTiles.h); containers move them between each other

class TGLItemBase {
 public:
  using TEvent = std::function<void(TGLItemBase& sender)>;

  TGLItemBase() = default;
  virtual ~TGLItemBase() = default;

  // Position and rotation zero, visible, not moving, both events cleared; running
  // counters are left as they are.
  virtual void Reset();
  // Tile containers override these; the base only beeps (through OnBeep).
  virtual void RemoveTile(TTile* tile);
  virtual void AcceptTile(TTile*& tile);

  void SetMoving(bool value);
  void SetPositionXYZ(float x, float y, float z);  // leaves a running move alone
  void SetPosition(const TVector3& v);             // cancels a running move
  void SetRotation(const TVector3& v);             // cancels a running turn
  void SetRotationXYZ(float x, float y, float z);
  void SetSpeed(float s);  // s > 0, else 1.0
  // Flight from the current position to the owner's origin; with thirds P1 and P2 lie
  // a third of the way from each end, else on the ends; then P1.Y := h1, P2.Y := h2.
  void SetArcPath(bool thirds, float height1, float height2);
  void StartPath(bool reverse);
  // A flight from `from` to `distance` units in front of an eye looking at `target`,
  // rising to height 10 a third of the way; started at once. Returns the eye's turn
  // towards the target, from which the caller works out the turn that faces it.
  TQuaternion StartFlightToView(const TVector3& from, const TVector3& eye, const TVector3& target, float distance);
  // True when the item stands at that place and turn (within a hundred-thousandth).
  bool IsAt(const TVector3& position, const TVector3& rotation) const;
  void MoveTo(const TVector3& target);
  void TurnTo(const TVector3& target, bool yOnly);
  float PathLength() const;

  // One frame of motion, then glTranslatef / glRotatef.
  void ApplyPosition();
  void ApplyRotation();
  // The motion part only (no OpenGL).
  void AdvancePosition();
  void AdvanceRotation();

  bool Picking = false;
  TVector3 Position{};
  TVector3 Rotation{};
  bool Visible = true;
  float Speed = 1.0f;
  std::array<TVector3, 4> PathPoints{};
  bool OnPath = false;
  bool PathReverse = false;
  TVector3 MoveTarget{};
  unsigned MoveFramesLeft = 0;
  unsigned MoveFrames = 0;
  TVector3 MoveStep{};
  unsigned TurnFramesLeft = 0;
  TVector3 TurnTarget{};
  TVector3 TurnStep{};
  bool Moving = false;
  TEvent OnMoveStart;
  TEvent OnMoveEnd;
  bool Animate = true;
  // Developer option: draw the path and its control points while flying.
  bool ShowPath = false;
  // The base RemoveTile/AcceptTile sound (1000 Hz, 100 ms); none until sound exists.
  std::function<void()> OnBeep;

 private:
  void EndOfMotionCheck();
  bool SteppedThisFrame = false;
};

// A display list of an axis-aligned box of half-sizes x, y and z about the origin, drawn
// for picking only (top, four sides, bottom).
unsigned MakePickBoxList(float x, float y, float z);

}  // namespace glyphora
