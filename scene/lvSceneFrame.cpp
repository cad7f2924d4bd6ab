/*
 * Re-expresses an item's x-then-y-then-z rotation when it moves between frames that differ only in
 * yaw. It composes the yaw difference with the rotation as 3 by 3 matrices and reads the Euler
 * angles back out of the product.
 */
#include "scene/lvSceneFrame.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace glyphora {

namespace {

using TMatrix = std::array<std::array<double, 3>, 3>;

TMatrix Multiply(const TMatrix& a, const TMatrix& b) {
  TMatrix r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r[i][j] += a[i][k] * b[k][j];
  return r;
}

TMatrix Axis(int axis, double degrees) {
  const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  switch (axis) {
    case 0: return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
    case 1: return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
    default: return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
  }
}

double Degrees(double radians) { return radians * 180.0 / M_PI; }

}  // namespace

TVector3 ReframeRotation(const TVector3& rotation, float yawFrom, float yawTo) {
  // Equal yaws return the rotation as given, without the round-off of the matrix trip.
  if (std::fabs(yawFrom - yawTo) < 1e-5f) return rotation;
  // The yaw difference stands leftmost, so it turns the whole pose about the vertical axis.
  const TMatrix m = Multiply(Axis(1, yawFrom - yawTo),
                             Multiply(Axis(0, rotation.X), Multiply(Axis(1, rotation.Y), Axis(2, rotation.Z))));
  // m = Rx(A) Ry(B) Rz(C): m[0][2] = sin B, m[1][2] = -sin A cos B, m[0][1] = -cos B sin C.
  const double b = std::asin(std::clamp(m[0][2], -1.0, 1.0));
  double a, c;
  // Near B = ±90 degrees cos B vanishes and A and C can no longer be told apart; then C is set to
  // 0 and A is taken from the remaining terms.
  if (std::fabs(m[0][2]) < 0.99999) {
    a = std::atan2(-m[1][2], m[2][2]);
    c = std::atan2(-m[0][1], m[0][0]);
  } else {
    a = std::atan2(m[2][1], m[1][1]);
    c = 0;
  }
  return {static_cast<float>(Degrees(a)), static_cast<float>(Degrees(b)), static_cast<float>(Degrees(c))};
}

}  // namespace glyphora
