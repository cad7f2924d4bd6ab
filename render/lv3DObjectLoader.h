#pragma once
// Reader of the 3DF triangle-mesh format and its hand-over to OpenGL.
//
// Layout (little-endian, no padding, no magic):
//   u16 FaceCount, u16 VertexCount, u16 NormalCount, u16 TexCoordCount (0 = none)
//   FaceCount x { u16 vertex[3], u16 normal[3], (u16 texcoord[3] when TexCoordCount > 0) }
//   VertexCount x { f32 X, Y, Z }, NormalCount x { f32 X, Y, Z }, TexCoordCount x { f32 S, T }
// A face with tex coords is 18 bytes, without 12. Example: a single untextured triangle
// (1 face, 3 vertices, 1 normal) is 8 + 12 + 36 + 12 = 68 bytes.
//
// Unlike the trusting original, a resource whose size does not match its counts or
// whose face refers past an array raises ElvModelError naming the mesh.

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/lvResources.h"

namespace glyphora {

class ElvModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Tlv3DObjectLoader {
 public:
  explicit Tlv3DObjectLoader(const TlvResources& resources) : Resources(resources) {}

  // Reads the "3DF" resource of that name (any case).
  void LoadFromResource(const std::string& name);
  void LoadFromStream(std::span<const uint8_t> data, const std::string& name);
  void Clear();

  int FaceCount() const { return static_cast<int>(Faces.size()); }
  int VertexCount() const { return static_cast<int>(Vertices.size() / 3); }
  int NormalCount() const { return static_cast<int>(Normals.size() / 3); }
  int TexCoordCount() const { return static_cast<int>(TexCoords.size() / 2); }

  // The data of one corner (0..2) of a face; TexCoord is null without tex coords.
  struct TCorner {
    const float* Vertex;
    const float* Normal;
    const float* TexCoord;
  };
  TCorner Corner(int face, int corner) const;

  // OpenGL hand-over (inside glBegin/glEnd or a display list being compiled).
  void SendVertex(int face, int corner) const;
  void SendNormal(int face, int corner) const;
  void SendTexCoord(int face, int corner) const;
  // Per corner 0, 1, 2: normal, tex coord (when the mesh has them), vertex.
  void SendFace(int face) const;
  // glBegin(GL_TRIANGLES), SendFace of every face in file order, glEnd.
  void SendAll() const;
  // Loads the named mesh, compiles every face of it into a new display list (SendAll)
  // and clears the loader again; returns the list.
  unsigned CompileList(const std::string& name);
  // The same for faces first..last (inclusive), e.g. a material's face range.
  void SendRange(int first, int last) const;
  // Normals and vertices only, or vertices only (picking lists), for a face range.
  void SendRangeNormalsVertices(int first, int last) const;
  void SendRangeVertices(int first, int last) const;

 private:
  const TlvResources& Resources;
  std::vector<std::array<uint16_t, 9>> Faces;
  std::vector<float> Vertices, Normals, TexCoords;
};

}  // namespace glyphora
