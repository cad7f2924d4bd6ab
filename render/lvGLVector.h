#pragma once
// Three-component vectors of the scene and their helpers. Scene units: the table top
// at height 0, the board centre at (0, 0, -20), the floor at height -17. Angles in
// radians here; item rotations elsewhere are in degrees.

#include <cmath>

namespace glyphora {

struct TVector3 {
  float X = 0, Y = 0, Z = 0;
};

inline constexpr TVector3 ZeroVector{0, 0, 0};

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4), as
// every real-to-integer conversion of the scene and the timing does.
inline long RoundEven(double v) { return std::lrint(v); }

TVector3 MakeVector(float x, float y, float z);
TVector3 SquareParts(const TVector3& v);
float VectorLength(const TVector3& v);
// V / length; a zero vector is returned unchanged (the guard for the undefined case).
TVector3 Normalize(const TVector3& v);
TVector3 Cross(const TVector3& a, const TVector3& b);
float Dot(const TVector3& a, const TVector3& b);
TVector3 AddVector(const TVector3& a, const TVector3& b);
TVector3 SubVector(const TVector3& a, const TVector3& b);  // a - b
TVector3 ScaleVector(const TVector3& v, float s);
TVector3 DivVector(const TVector3& v, float s);
// (X cos a + Z sin a, Y, Z cos a - X sin a)
TVector3 RotateY(const TVector3& v, float angle);
// Every component differs by less than 1e-5.
bool SameVector(const TVector3& a, const TVector3& b);
// (1-T)^3 P0 + 3T(1-T)^2 P1 + 3T^2(1-T) P2 + T^3 P3
TVector3 BezierPoint(const TVector3& p0, const TVector3& p1, const TVector3& p2, const TVector3& p3, float t);
// The length a flight along a Bezier path is timed by: the straight distance between its
// ends, or the two control arms' lengths over 1.5 when that is longer.
float BezierPathLength(const TVector3& p0, const TVector3& p1, const TVector3& p2, const TVector3& p3);
// The point of segment A-B nearest to P: (1,1,0) on (0,0,0)-(2,2,0) is (1,1,0).
TVector3 ClosestPointOnSegment(const TVector3& p, const TVector3& a, const TVector3& b);
float DistanceToSegment(const TVector3& p, const TVector3& a, const TVector3& b);

}  // namespace glyphora
