#pragma once
// The scene camera: straight moves and flights around the target, look-at and level
// modes, orbit turns and the developer's free camera. Angles in radians.
// Apply() runs first in every frame: listener, one step of motion, the view matrix.

#include <array>
#include <functional>
#include <memory>

#include <GL/gl.h>

#include "render/lvGLQuaternion.h"

namespace glyphora {

class TGLCamera {
 public:
  using TEvent = std::function<void(TGLCamera& sender)>;
  // Listener position, back and up vectors for the sound system (none until sound exists).
  using TListener = std::function<void(const TVector3& at, const TVector3& back, const TVector3& up)>;

  TGLCamera() = default;
  ~TGLCamera();
  TGLCamera(const TGLCamera&) = delete;
  TGLCamera& operator=(const TGLCamera&) = delete;

  void SetPosition(const TVector3& p);
  void SetTarget(const TVector3& t);
  void MoveTo(const TVector3& p);
  // Straight when the target lies more than 5 units (on the ground plane) from the
  // line of travel, else a flight that swings 10 units around the target.
  void FlyTo(const TVector3& p);
  void StartPath(bool reverse);
  void SetLookAtTarget(bool value);
  void SetKeepLevel(bool value);
  void SetFreeCamera(bool value);
  void SetShowAxes(bool value);
  void Orient();
  void Level();
  // Axis 0/1/2: world (0,0,1)/(1,0,0)/(0,1,0) or the camera's back/right/up vectors.
  void Move(int axis, bool world, float amount);
  void Turn(int axis, float angle);
  TVector3 EulerAngles() const;

  // The whole per-frame step: Advance() then the view matrix (and developer drawings).
  void Apply();
  // Listener call, one step of motion and of levelling; no OpenGL.
  void Advance();

  std::unique_ptr<TGLCamera> ViewCamera;
  float Speed = 0.5f;
  std::array<TVector3, 4> PathPoints{};
  bool OnPath = false;
  bool PathReverse = false;
  TVector3 Destination{};
  unsigned MoveFramesLeft = 0;
  unsigned MoveFrames = 0;
  TVector3 MoveStep{};
  TQuaternion Orientation{};
  TVector3 Position{};
  TVector3 Target{};
  bool FreeCamera = false;
  bool ShowAxes = false;
  bool ShowBody = false;
  bool LookAtTarget = false;
  bool KeepLevel = false;
  float Distance = 0;
  bool Turning = false;
  TQuaternion LevelFrom{};
  TQuaternion LevelTo{};
  float LevelStep = 0.05f;
  float LevelProgress = 0;
  float FieldOfView = 40;
  GLuint AxesList = 0;
  GLuint BodyList = 0;
  TEvent OnArrive;
  TListener OnListener;

 private:
  void UpdateDistance();
  void LoadView() const;
  void BuildDeveloperLists();
  float PathLength() const;
};

}  // namespace glyphora
