#pragma once
// Hand-built geometry of the table scene kept as plain data before it goes into a
// display list, so its shape can be checked without a GL context.
//
// A mesh is a list of flat convex polygons. Each carries its outward normal; its
// corners run counter-clockwise seen from the front (the side the normal points to),
// which is the winding back-face culling keeps. Example: the unit square facing up
//   {Normal (0, 1, 0), corners (0,0,0) (0,0,1) (1,0,1) (1,0,0)}
// S and T are the texture coordinates of a corner (0 when the surface has none).

#include <array>
#include <vector>

namespace glyphora {

struct TlvSceneVertex {
  float X = 0, Y = 0, Z = 0;
  float S = 0, T = 0;
};

struct TlvScenePolygon {
  std::array<float, 3> Normal{};
  std::vector<TlvSceneVertex> Corners;
};

using TlvSceneMesh = std::vector<TlvScenePolygon>;

// The unit normal of the corners' winding (counter-clockwise = towards the viewer);
// a zero vector for a degenerate polygon.
std::array<float, 3> WindingNormal(const std::vector<TlvSceneVertex>& corners);

// Adds a flat convex polygon that faces `outward`: the corners are put in the order
// whose winding agrees with it, and the stored normal is the unit winding normal.
void AddFacing(TlvSceneMesh& mesh, std::vector<TlvSceneVertex> corners, std::array<float, 3> outward);

// Number of triangles the mesh sends (a polygon of n corners is a fan of n - 2).
int TriangleCount(const TlvSceneMesh& mesh);

}  // namespace glyphora
