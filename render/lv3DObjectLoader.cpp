/*
 * Parses a 3DF mesh of little-endian 16-bit counts and indices and 32-bit floats into arrays,
 * checking its size and every index, then sends faces to OpenGL in immediate mode or records them
 * once into a display list. Every Send method looks its data up through Corner.
 */
#include "render/lv3DObjectLoader.h"

#include <cassert>
#include <cstring>

#include <GL/gl.h>

namespace glyphora {

namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

float F32(const uint8_t* p) {
  // Bytes are assembled little-endian and their bits copied into a float, so the value does not
  // depend on the host's byte order.
  uint32_t u = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

}  // namespace

void Tlv3DObjectLoader::Clear() {
  Faces.clear();
  Vertices.clear();
  Normals.clear();
  TexCoords.clear();
}

void Tlv3DObjectLoader::LoadFromResource(const std::string& name) {
  LoadFromStream(Resources.Get("3DF", name), name);
}

void Tlv3DObjectLoader::LoadFromStream(std::span<const uint8_t> d, const std::string& name) {
  Clear();
  auto bad = [&](const std::string& why) { return ElvModelError("3DF mesh \"" + name + "\": " + why); };
  if (d.size() < 8) throw bad("shorter than its 8-byte header (" + std::to_string(d.size()) + " bytes)");
  const size_t faces = U16(&d[0]), vertices = U16(&d[2]), normals = U16(&d[4]), texs = U16(&d[6]);
  // A face holds three vertex and three normal indices, plus three texture coordinate indices when
  // the mesh has any.
  const size_t perFace = texs > 0 ? 9 : 6;
  // Example: 1 face, 3 vertices, 1 normal and no texture coordinates need 8 + 12 + 36 + 12 = 68
  // bytes; any other size is refused.
  const size_t expect = 8 + faces * perFace * 2 + vertices * 12 + normals * 12 + texs * 8;
  if (d.size() != expect)
    throw bad("size " + std::to_string(d.size()) + " bytes, but its counts need " + std::to_string(expect));
  const uint8_t* p = d.data() + 8;
  Faces.resize(faces);
  for (size_t f = 0; f < faces; ++f) {
    // Zeroing leaves the texture slots 0 in a mesh without texture coordinates.
    Faces[f].fill(0);
    for (size_t i = 0; i < perFace; ++i, p += 2) Faces[f][i] = U16(p);
    for (int c = 0; c < 3; ++c) {
      // Checking every index here keeps the lookups in Corner within the arrays.
      if (Faces[f][c] >= vertices || Faces[f][3 + c] >= normals || (texs && Faces[f][6 + c] >= texs))
        throw bad("face " + std::to_string(f) + " refers to a missing vertex, normal or texture coordinate");
    }
  }
  auto floats = [&](std::vector<float>& out, size_t n) {
    out.resize(n);
    for (size_t i = 0; i < n; ++i, p += 4) out[i] = F32(p);
  };
  floats(Vertices, vertices * 3);
  floats(Normals, normals * 3);
  floats(TexCoords, texs * 2);
}

Tlv3DObjectLoader::TCorner Tlv3DObjectLoader::Corner(int face, int corner) const {
  assert(face >= 0 && face < FaceCount() && corner >= 0 && corner < 3 &&
         "Corner: face must be below FaceCount() and corner 0..2");
  const auto& f = Faces[static_cast<size_t>(face)];
  // Indices count whole entries, so they are scaled by 3 floats per vertex or normal and 2 per
  // texture coordinate.
  return {&Vertices[f[corner] * 3u], &Normals[f[3 + corner] * 3u],
          TexCoords.empty() ? nullptr : &TexCoords[f[6 + corner] * 2u]};
}

void Tlv3DObjectLoader::SendVertex(int face, int corner) const { glVertex3fv(Corner(face, corner).Vertex); }
void Tlv3DObjectLoader::SendNormal(int face, int corner) const { glNormal3fv(Corner(face, corner).Normal); }
void Tlv3DObjectLoader::SendTexCoord(int face, int corner) const {
  if (const float* t = Corner(face, corner).TexCoord) glTexCoord2fv(t);
}

void Tlv3DObjectLoader::SendFace(int face) const {
  for (int c = 0; c < 3; ++c) {
    TCorner k = Corner(face, c);
    glNormal3fv(k.Normal);
    // Normal and texture coordinate are set before glVertex3fv, which takes the current ones for
    // that vertex.
    if (k.TexCoord) glTexCoord2fv(k.TexCoord);
    glVertex3fv(k.Vertex);
  }
}

// With no faces, last is -1 and nothing is sent between glBegin and glEnd.
void Tlv3DObjectLoader::SendAll() const { SendRange(0, FaceCount() - 1); }

unsigned Tlv3DObjectLoader::CompileList(const std::string& name) {
  LoadFromResource(name);
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  SendAll();
  glEndList();
  // The list keeps the geometry, so the arrays are emptied; the loader holds no mesh afterwards.
  Clear();
  return list;
}

void Tlv3DObjectLoader::SendRange(int first, int last) const {
  glBegin(GL_TRIANGLES);
  // A last beyond the mesh is clipped to its final face.
  for (int f = first; f <= last && f < FaceCount(); ++f) SendFace(f);
  glEnd();
}

void Tlv3DObjectLoader::SendRangeNormalsVertices(int first, int last) const {
  glBegin(GL_TRIANGLES);
  for (int f = first; f <= last && f < FaceCount(); ++f)
    for (int c = 0; c < 3; ++c) {
      TCorner k = Corner(f, c);
      glNormal3fv(k.Normal);
      glVertex3fv(k.Vertex);
    }
  glEnd();
}

void Tlv3DObjectLoader::SendRangeVertices(int first, int last) const {
  glBegin(GL_TRIANGLES);
  for (int f = first; f <= last && f < FaceCount(); ++f)
    for (int c = 0; c < 3; ++c) glVertex3fv(Corner(f, c).Vertex);
  glEnd();
}

}  // namespace glyphora
