#pragma once
// A triangle mesh being built for a stand-in model, written in the 3DF layout:
// u16 face count, vertex count, normal count, tex-coord count; per face 3 vertex,
// 3 normal and (when there are tex coords) 3 tex-coord indices; then the float arrays.

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace standins {

struct V3 {
  float X, Y, Z;
};
struct V2 {
  float S, T;
};

class Mesh {
 public:
  explicit Mesh(bool textured) : Textured(textured) {}

  // One triangle with a flat normal (from its winding, counter-clockwise = front).
  void Tri(V3 a, V3 b, V3 c, V2 ta = {0, 0}, V2 tb = {0, 0}, V2 tc = {0, 0});
  // Two triangles a-b-c, a-c-d.
  void Quad(V3 a, V3 b, V3 c, V3 d, V2 ta = {0, 0}, V2 tb = {0, 0}, V2 tc = {0, 0}, V2 td = {0, 0});
  // A surface of revolution about Y: the profile (radius, height) points from the axis
  // outwards or downwards, `segments` around. A first point of radius 0 makes a fan
  // (segments faces), every later step 2 x segments faces.
  void Lathe(const std::vector<V2>& profile, int segments, V2 texScale);
  size_t FaceCount() const { return Faces.size(); }
  // Reorders the faces: new face i is old face order[i].
  void PermuteFaces(const std::vector<size_t>& order);

  std::vector<uint8_t> To3DF() const;
  void Save(const std::filesystem::path& file) const;

 private:
  uint16_t AddVertex(V3 v);
  uint16_t AddNormal(V3 n);
  uint16_t AddTex(V2 t);

  bool Textured;
  std::vector<V3> Vertices, Normals;
  std::vector<V2> TexCoords;
  std::vector<std::array<uint16_t, 9>> Faces;
};

}  // namespace standins
