#pragma once
// Frames of the scene's containers. Board, racks and tile box turn only about the
// vertical axis, so a point in a container's frame reaches the scene by turning it by
// the yaw (in the sense of glRotatef about +y) and adding the origin.
//   FrameToScene({0, 0, -20}, 90, {1, 0, 0}) == {0, 0, -21}

#include <cmath>

#include "render/lvGLVector.h"

namespace glyphora {

inline TVector3 TurnYaw(const TVector3& v, float degrees) {
  const double a = degrees * M_PI / 180.0;
  const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
  return {v.X * c + v.Z * s, v.Y, v.Z * c - v.X * s};
}

inline TVector3 FrameToScene(const TVector3& origin, float yaw, const TVector3& local) {
  return AddVector(origin, TurnYaw(local, yaw));
}

inline TVector3 SceneToFrame(const TVector3& origin, float yaw, const TVector3& scene) {
  return TurnYaw(SubVector(scene, origin), -yaw);
}

}  // namespace glyphora

namespace glyphora {

// A rotation (degrees, applied about x, then y, then z as the items do) given in a frame
// turned by yawFrom, re-expressed in a frame turned by yawTo, so a tile changing owners
// keeps its pose on screen.
TVector3 ReframeRotation(const TVector3& rotation, float yawFrom, float yawTo);

}  // namespace glyphora
