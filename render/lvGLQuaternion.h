#pragma once
// Unit quaternions for the camera and the logo. Angles in radians. Axis indices:
// 0 = X, 1 = Y, 2 = Z. The rotation matrix rows (right, up, back) are those of the
// world-to-view rotation: a camera with orientation Q looks along -BackVector().

#include "render/lvGLVector.h"

namespace glyphora {

struct TQuaternion {
  float X = 0, Y = 0, Z = 0, W = 1;

  static TQuaternion Create() { return {}; }
  static TQuaternion CreateCopy(const TQuaternion& q) { return q; }
  // Rotation about Z by az times rotation about Y by ay times rotation about X by ax.
  static TQuaternion CreateEuler(float ax, float ay, float az);
  // (normalised axis x sin(angle / 2), cos(angle / 2))
  static TQuaternion CreateAxisAngle(const TVector3& axis, float angle);
  // Faces from eye towards target: yaw -atan2(D.X, D.Z), then RotateAbout(0, pitch),
  // D = eye - target. Its BackVector is D normalised; its right vector stays level.
  static TQuaternion LookAt(const TVector3& eye, const TVector3& target);

  void Assign(const TQuaternion& q) { *this = q; }
  void Conjugate();
  // self := q x self (Hamilton product), then normalise.
  void PreMultiply(const TQuaternion& q);
  // angle = 2 acos W; axis (1, 0, 0) when sin(angle / 2) < 1e-5.
  void ToAxisAngle(float& angle, TVector3& axis) const;
  void Normalize();
  TVector3 RightVector() const;
  TVector3 UpVector() const;
  TVector3 BackVector() const;
  // self := rotation about that axis x self; ignored when |angle| < 1e-5.
  void RotateAbout(int axisIndex, float angle);
  void ToEuler(TVector3& v) const;
};

TQuaternion Multiply(const TQuaternion& a, const TQuaternion& b);  // Hamilton product a x b
float Dot4(const TQuaternion& a, const TQuaternion& b);
// Spherical interpolation; the result is not normalised.
TQuaternion Slerp(TQuaternion from, const TQuaternion& to, float t);

}  // namespace glyphora
