#pragma once
// A triangle mesh under construction, written out in the 3DF layout the game reads:
//   u16 FaceCount, VertexCount, NormalCount, TexCoordCount (0 = none)
//   per face: u16 vertex[3], u16 normal[3], (u16 texcoord[3] when textured)
//   then f32 X, Y, Z per vertex, f32 X, Y, Z per normal, f32 S, T per tex coord.
// Example: one untextured triangle is 8 + 12 + 3 x 12 + 12 = 68 bytes.
//
// Equal vertices, normals and tex coords are stored once (exact match), in the order
// first used, so the same calls always give the same bytes. Every triangle is wound
// counter-clockwise seen from the side its normals point to: the helpers flip the
// corner order when the given normals say the other side is the front.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "tools/art/ArtVector.h"

namespace glyphora::art {

// One point of a profile turned about the Y axis: radius, height, and whether the
// surface has a crease there (the two sides keep their own normals).
struct TProfilePoint {
  float Radius, Height;
  bool Crease = false;
};

// Triangles of a simple polygon (either winding) by ear clipping, as index triples.
std::vector<std::array<int, 3>> EarClip(const std::vector<TVec2>& polygon);

// A rotation (rows of a 3 x 3 matrix) followed by a move; the default is no change.
struct TPlacement {
  TVec3 Row[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  TVec3 Move{};
  TVec3 Turn(TVec3 v) const { return {Dot(Row[0], v), Dot(Row[1], v), Dot(Row[2], v)}; }
  TVec3 Apply(TVec3 v) const { return Turn(v) + Move; }
  // Turns by `degrees` about the X, Y or Z axis (right-handed), then moves.
  static TPlacement AboutX(float degrees, TVec3 move = {});
  static TPlacement AboutY(float degrees, TVec3 move = {});
  static TPlacement AboutZ(float degrees, TVec3 move = {});
};

class TArtMesh {
 public:
  explicit TArtMesh(bool textured) : Textured(textured) {}

  struct TFace {
    std::array<uint16_t, 3> V, N, T;
  };

  // A triangle with one normal per corner; the winding follows the normals.
  void Tri(TVec3 a, TVec3 b, TVec3 c, TVec3 na, TVec3 nb, TVec3 nc, TVec2 ta = {}, TVec2 tb = {}, TVec2 tc = {});
  // A flat triangle facing `outward` (its normal is the plane's, on that side).
  void FlatTri(TVec3 a, TVec3 b, TVec3 c, TVec3 outward, TVec2 ta = {}, TVec2 tb = {}, TVec2 tc = {});
  // A flat quad a-b-c-d (two triangles a-b-c, a-c-d) facing `outward`.
  void FlatQuad(TVec3 a, TVec3 b, TVec3 c, TVec3 d, TVec3 outward, TVec2 ta = {}, TVec2 tb = {}, TVec2 tc = {},
                TVec2 td = {});
  // A quad with a normal per corner (two triangles a-b-c, a-c-d).
  void SmoothQuad(TVec3 a, TVec3 b, TVec3 c, TVec3 d, TVec3 na, TVec3 nb, TVec3 nc, TVec3 nd, TVec2 ta = {},
                  TVec2 tb = {}, TVec2 tc = {}, TVec2 td = {});

  // Turns a profile about Y in `segments` steps. The profile runs from the top centre
  // outwards and down (so its outward side is to the right of the direction of travel
  // in the (radius, height) plane). A point of radius 0 gives a fan of `segments`
  // triangles, every other step 2 x `segments`. `uv` maps (angle fraction 0..1,
  // profile index, point) to a tex coord; null gives (0, 0). Angle 0 is -Z (12 o'clock
  // seen from above), growing clockwise seen from above.
  using TUvFunction = std::function<TVec2(float around, int index, TVec3 point)>;
  void Lathe(const std::vector<TProfilePoint>& profile, int segments, const TUvFunction& uv = nullptr,
             TVec3 centre = {0, 0, 0});
  // Faces a lathe of this profile and segment count adds.
  static int LatheFaceCount(const std::vector<TProfilePoint>& profile, int segments);

  // A box from `lo` to `hi` with outward flat faces (12 triangles).
  void Box(TVec3 lo, TVec3 hi);

  int FaceCount() const { return static_cast<int>(Faces.size()); }
  bool IsTextured() const { return Textured; }
  const std::vector<TFace>& FaceList() const { return Faces; }
  const std::vector<TVec3>& Vertices() const { return VertexList; }
  const std::vector<TVec3>& Normals() const { return NormalList; }
  const std::vector<TVec2>& TexCoords() const { return TexList; }

  // Appends all faces of `other` (same textured-ness), each point p placed at
  // place.Apply(p) and each normal turned with it.
  void Append(const TArtMesh& other, const TPlacement& place = {});
  // New face i is old face order[i]; order must be a permutation.
  void Reorder(const std::vector<int>& order);

  std::vector<uint8_t> To3DF() const;

 private:
  uint16_t AddVertex(TVec3 v);
  uint16_t AddNormal(TVec3 n);
  uint16_t AddTex(TVec2 t);

  bool Textured;
  std::vector<TFace> Faces;
  std::vector<TVec3> VertexList, NormalList;
  std::vector<TVec2> TexList;
  std::map<std::tuple<float, float, float>, uint16_t> VertexIndex, NormalIndex;
  std::map<std::pair<float, float>, uint16_t> TexIndex;
};

}  // namespace glyphora::art
