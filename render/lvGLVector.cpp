/*
 * Plain value functions on TVector3 that keep no state. The segment and Bezier helpers are built
 * from Dot, SubVector, ScaleVector and VectorLength.
 */
#include "render/lvGLVector.h"

namespace glyphora {

TVector3 MakeVector(float x, float y, float z) { return {x, y, z}; }
TVector3 SquareParts(const TVector3& v) { return {v.X * v.X, v.Y * v.Y, v.Z * v.Z}; }
float VectorLength(const TVector3& v) { return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z); }

TVector3 Normalize(const TVector3& v) {
  float l = VectorLength(v);
  return l > 0 ? DivVector(v, l) : v;
}

TVector3 Cross(const TVector3& a, const TVector3& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

float Dot(const TVector3& a, const TVector3& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
TVector3 AddVector(const TVector3& a, const TVector3& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
TVector3 SubVector(const TVector3& a, const TVector3& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
TVector3 ScaleVector(const TVector3& v, float s) { return {v.X * s, v.Y * s, v.Z * s}; }
TVector3 DivVector(const TVector3& v, float s) { return {v.X / s, v.Y / s, v.Z / s}; }

TVector3 RotateY(const TVector3& v, float a) {
  // A quarter turn (a = pi/2) maps (1, 0, 0) to (0, 0, -1).
  return {v.X * std::cos(a) + v.Z * std::sin(a), v.Y, v.Z * std::cos(a) - v.X * std::sin(a)};
}

bool SameVector(const TVector3& a, const TVector3& b) {
  return std::fabs(a.X - b.X) < 1e-5f && std::fabs(a.Y - b.Y) < 1e-5f && std::fabs(a.Z - b.Z) < 1e-5f;
}

TVector3 BezierPoint(const TVector3& p0, const TVector3& p1, const TVector3& p2, const TVector3& p3, float t) {
  const float u = 1 - t;
  // The four weights sum to 1 for any t, so t = 0 gives p0 and t = 1 gives p3.
  const float a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
  return {a * p0.X + b * p1.X + c * p2.X + d * p3.X, a * p0.Y + b * p1.Y + c * p2.Y + d * p3.Y,
          a * p0.Z + b * p1.Z + c * p2.Z + d * p3.Z};
}

TVector3 ClosestPointOnSegment(const TVector3& p, const TVector3& a, const TVector3& b) {
  TVector3 ab = SubVector(b, a);
  float len2 = Dot(ab, ab);
  // A segment of zero length has no direction, so its single point a is returned.
  if (len2 <= 0) return a;
  // t is the projection of p onto A-B as a fraction of the segment's length. For example, p = (3,
  // 0, 0) on (0, 0, 0)-(2, 0, 0) gives t = 1.5, which is clamped to b.
  float t = Dot(SubVector(p, a), ab) / len2;
  if (t < 0) return a;
  if (t > 1) return b;
  return AddVector(ScaleVector(a, 1 - t), ScaleVector(b, t));
}

float DistanceToSegment(const TVector3& p, const TVector3& a, const TVector3& b) {
  return VectorLength(SubVector(p, ClosestPointOnSegment(p, a, b)));
}

float BezierPathLength(const TVector3& p0, const TVector3& p1, const TVector3& p2, const TVector3& p3) {
  const float direct = VectorLength(SubVector(p0, p3));
  // For p0 = (0, 0, 0), p1 = (3, 0, 0), p2 = (0, 0, 0) and p3 = (3, 0, 0), the direct distance is
  // 3 and the arms give (3 + 3) / 1.5 = 4, so the result is 4.
  const float arms = (VectorLength(SubVector(p0, p1)) + VectorLength(SubVector(p3, p2))) / 1.5f;
  return direct > arms ? direct : arms;
}

}  // namespace glyphora
