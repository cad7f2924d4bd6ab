#pragma once
// Small value types for building meshes: 3D points and directions, 2D tex coords.

#include <cmath>

namespace glyphora::art {

constexpr float kPi = 3.14159265358979f;

struct TVec2 {
  float S = 0, T = 0;
};

struct TVec3 {
  float X = 0, Y = 0, Z = 0;
};

inline TVec3 operator+(TVec3 a, TVec3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
inline TVec3 operator-(TVec3 a, TVec3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
inline TVec3 operator*(TVec3 a, float k) { return {a.X * k, a.Y * k, a.Z * k}; }
inline float Dot(TVec3 a, TVec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
inline TVec3 Cross(TVec3 a, TVec3 b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
inline float Length(TVec3 a) { return std::sqrt(Dot(a, a)); }
// The unit vector along a; a zero vector stays zero.
inline TVec3 Normalize(TVec3 a) {
  float l = Length(a);
  return l > 0 ? a * (1.0f / l) : a;
}

}  // namespace glyphora::art
