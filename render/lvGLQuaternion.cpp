/*
 * Builds and combines rotations for the camera and the logo. Multiply and Dot4 underlie everything
 * else. CreateAxisAngle, CreateEuler and LookAt build orientations. RotateAbout and PreMultiply
 * put a new rotation on the left and renormalise, which keeps rounding from drifting the length
 * away from 1. The Right, Up and Back vectors read the rows of the rotation matrix, and Slerp
 * blends between two orientations.
 */
#include "render/lvGLQuaternion.h"

#include <cassert>
#include <cmath>

namespace glyphora {

TQuaternion Multiply(const TQuaternion& a, const TQuaternion& b) {
  // The product is not commutative: a rotated vector gets b's rotation first and then a's.
  return {a.W * b.X + a.X * b.W + a.Y * b.Z - a.Z * b.Y, a.W * b.Y - a.X * b.Z + a.Y * b.W + a.Z * b.X,
          a.W * b.Z + a.X * b.Y - a.Y * b.X + a.Z * b.W, a.W * b.W - a.X * b.X - a.Y * b.Y - a.Z * b.Z};
}

float Dot4(const TQuaternion& a, const TQuaternion& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W; }

TQuaternion TQuaternion::CreateAxisAngle(const TVector3& axis, float angle) {
  TVector3 n = glyphora::Normalize(axis);
  float s = std::sin(angle / 2);
  return {n.X * s, n.Y * s, n.Z * s, std::cos(angle / 2)};
}

TQuaternion TQuaternion::CreateEuler(float ax, float ay, float az) {
  TQuaternion qx = CreateAxisAngle({1, 0, 0}, ax), qy = CreateAxisAngle({0, 1, 0}, ay),
              qz = CreateAxisAngle({0, 0, 1}, az);
  // qz x qy x qx applies the X rotation first, then Y, then Z.
  return Multiply(Multiply(qz, qy), qx);
}

TQuaternion TQuaternion::LookAt(const TVector3& eye, const TVector3& target) {
  TVector3 d = SubVector(eye, target);
  // For example, an eye at (0, 0, 10) with the target at the origin gives D = (0, 0, 10), a yaw of
  // 0 and a pitch of 0: the identity, which looks along -Z towards the target.
  TQuaternion q = CreateAxisAngle({0, 1, 0}, -std::atan2(d.X, d.Z));
  // The pitch is D's angle above the horizontal plane. RotateAbout premultiplies it, so it tilts
  // about the view's own X axis after the yaw.
  q.RotateAbout(0, std::atan2(d.Y, std::sqrt(d.X * d.X + d.Z * d.Z)));
  return q;
}

void TQuaternion::Conjugate() {
  X = -X;
  Y = -Y;
  Z = -Z;
}

void TQuaternion::Normalize() {
  float l = std::sqrt(X * X + Y * Y + Z * Z + W * W);
  // A zero quaternion becomes the identity instead of dividing by zero.
  if (l <= 0) {
    *this = {};
    return;
  }
  X /= l;
  Y /= l;
  Z /= l;
  W /= l;
}

void TQuaternion::PreMultiply(const TQuaternion& q) {
  *this = Multiply(q, *this);
  Normalize();
}

void TQuaternion::ToAxisAngle(float& angle, TVector3& axis) const {
  // Clamping keeps acos defined when rounding pushes W slightly outside [-1, 1].
  float w = W > 1 ? 1 : (W < -1 ? -1 : W);
  angle = 2 * std::acos(w);
  float s = std::sin(angle / 2);
  // When sin(angle / 2) is near 0 the rotation is close to none and the axis cannot be recovered,
  // so X is returned.
  axis = s < 1e-5f ? TVector3{1, 0, 0} : TVector3{X / s, Y / s, Z / s};
}

TVector3 TQuaternion::RightVector() const {
  TQuaternion q = *this;
  q.Normalize();
  return {1 - 2 * (q.Y * q.Y + q.Z * q.Z), 2 * (q.X * q.Y - q.W * q.Z), 2 * (q.X * q.Z + q.W * q.Y)};
}

TVector3 TQuaternion::UpVector() const {
  TQuaternion q = *this;
  q.Normalize();
  return {2 * (q.X * q.Y + q.W * q.Z), 1 - 2 * (q.X * q.X + q.Z * q.Z), 2 * (q.Y * q.Z - q.W * q.X)};
}

TVector3 TQuaternion::BackVector() const {
  TQuaternion q = *this;
  q.Normalize();
  return {2 * (q.X * q.Z - q.W * q.Y), 2 * (q.Y * q.Z + q.W * q.X), 1 - 2 * (q.X * q.X + q.Y * q.Y)};
}

void TQuaternion::RotateAbout(int axisIndex, float angle) {
  assert(axisIndex >= 0 && axisIndex <= 2 && "RotateAbout: axis index is 0 (X), 1 (Y) or 2 (Z)");
  // A tiny angle also skips the renormalisation.
  if (std::fabs(angle) < 1e-5f) return;
  TVector3 axis{axisIndex == 0 ? 1.f : 0.f, axisIndex == 1 ? 1.f : 0.f, axisIndex == 2 ? 1.f : 0.f};
  PreMultiply(CreateAxisAngle(axis, angle));
}

void TQuaternion::ToEuler(TVector3& v) const {
  const float halfPi = 1.5707963267948966f;
  // The clamp covers rounding past ±1. At the poles (Y = ±π/2) X and Z cannot be told apart, so Z
  // is set to 0 and X carries the whole turn.
  float s = 2 * (X * Z - Y * W);
  v.Y = s < -1 ? -halfPi : (s > 1 ? halfPi : std::asin(s));
  if (v.Y >= halfPi) {
    v.X = std::atan2(X * Y - Z * W, 0.5f - (X * X + Z * Z));
    v.Z = 0;
  } else if (v.Y <= -halfPi) {
    v.X = -std::atan2(X * Y - Z * W, 0.5f - (X * X + Z * Z));
    v.Z = 0;
  } else {
    v.X = std::atan2(-(Z * Y + X * W), 0.5f - (X * X + Y * Y));
    v.Z = std::atan2(-(X * Y + Z * W), 0.5f - (Z * Z + Y * Y));
  }
}

TQuaternion Slerp(TQuaternion from, const TQuaternion& to, float t) {
  // A t close to 0 or 1 returns that endpoint unchanged.
  if (t < 1e-5f) return from;
  if (t > 0.99999f) return to;
  float c = Dot4(from, to);
  // q and -q are the same rotation. Flipping from makes the blend follow the shorter arc.
  if (c < 0) {
    from = {-from.X, -from.Y, -from.Z, -from.W};
    c = -c;
  }
  float w0, w1;
  // For nearly equal quaternions, sin(a) is close to 0, so linear weights are used to avoid
  // dividing by it.
  if (1 - c <= 1e-5f) {
    w0 = 1 - t;
    w1 = t;
  } else {
    float a = std::acos(c), s = std::sin(a);
    w0 = std::sin((1 - t) * a) / s;
    w1 = std::sin(t * a) / s;
  }
  return {from.X * w0 + to.X * w1, from.Y * w0 + to.Y * w1, from.Z * w0 + to.Z * w1, from.W * w0 + to.W * w1};
}

}  // namespace glyphora
