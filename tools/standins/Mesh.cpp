/*
 * Builds indexed triangle meshes and serialises them as little-endian 3DF bytes. Quad and Lathe
 * feed Tri, which files each corner through the Add* methods. These return an existing index when
 * an equal value is already stored, so shared corners are written once. Each face holds nine
 * 16-bit indices; for untextured meshes the last three stay 0 and are not written.
 */
#include "Mesh.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace standins {

namespace {

V3 Sub(V3 a, V3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
V3 Cross(V3 a, V3 b) { return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X}; }
V3 Unit(V3 v) {
  float l = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
  // A degenerate triangle has no normal direction, so it gets +Y instead of a division by zero.
  return l > 0 ? V3{v.X / l, v.Y / l, v.Z / l} : V3{0, 1, 0};
}

// Writes the low byte first, whatever the host's byte order.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutF(std::vector<uint8_t>& out, float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

}  // namespace

uint16_t Mesh::AddVertex(V3 v) {
  // This is a linear search with exact comparison, so adding n vertices costs O(n²).
  for (size_t i = 0; i < Vertices.size(); ++i)
    if (Vertices[i].X == v.X && Vertices[i].Y == v.Y && Vertices[i].Z == v.Z) return static_cast<uint16_t>(i);
  Vertices.push_back(v);
  return static_cast<uint16_t>(Vertices.size() - 1);
}

uint16_t Mesh::AddNormal(V3 n) {
  // Normals match within 1e-6 per component, because computed unit vectors of coplanar faces may
  // differ in their last bits.
  for (size_t i = 0; i < Normals.size(); ++i)
    if (std::fabs(Normals[i].X - n.X) < 1e-6f && std::fabs(Normals[i].Y - n.Y) < 1e-6f &&
        std::fabs(Normals[i].Z - n.Z) < 1e-6f)
      return static_cast<uint16_t>(i);
  Normals.push_back(n);
  return static_cast<uint16_t>(Normals.size() - 1);
}

uint16_t Mesh::AddTex(V2 t) {
  for (size_t i = 0; i < TexCoords.size(); ++i)
    if (TexCoords[i].S == t.S && TexCoords[i].T == t.T) return static_cast<uint16_t>(i);
  TexCoords.push_back(t);
  return static_cast<uint16_t>(TexCoords.size() - 1);
}

void Mesh::Tri(V3 a, V3 b, V3 c, V2 ta, V2 tb, V2 tc) {
  // The normal follows the winding: b − a crossed with c − a.
  uint16_t n = AddNormal(Unit(Cross(Sub(b, a), Sub(c, a))));
  std::array<uint16_t, 9> f{AddVertex(a), AddVertex(b), AddVertex(c), n, n, n, 0, 0, 0};
  if (Textured) {
    f[6] = AddTex(ta);
    f[7] = AddTex(tb);
    f[8] = AddTex(tc);
  }
  Faces.push_back(f);
}

void Mesh::Quad(V3 a, V3 b, V3 c, V3 d, V2 ta, V2 tb, V2 tc, V2 td) {
  Tri(a, b, c, ta, tb, tc);
  Tri(a, c, d, ta, tc, td);
}

void Mesh::Lathe(const std::vector<V2>& profile, int segments, V2 texScale) {
  const float step = 2.0f * 3.14159265f / static_cast<float>(segments);
  auto at = [&](V2 p, int k) {
    // k % segments maps the closing column back to angle 0, so the seam reuses the first column's
    // vertices exactly.
    float a = step * static_cast<float>(k % segments);
    return V3{std::cos(a) * p.S, p.T, -std::sin(a) * p.S};
  };
  // Tex coords are a planar projection of X and Z around the centre (0.5, 0.5).
  auto tex = [&](V3 v) { return V2{0.5f + v.X * texScale.S, 0.5f + v.Z * texScale.T}; };
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    for (int k = 0; k < segments; ++k) {
      V3 a = at(profile[i], k), b = at(profile[i + 1], k), c = at(profile[i + 1], k + 1), d = at(profile[i], k + 1);
      // At the axis, d coincides with a, so one triangle is enough.
      if (profile[i].S == 0.0f) Tri(a, b, c, tex(a), tex(b), tex(c));
      else Quad(a, b, c, d, tex(a), tex(b), tex(c), tex(d));
    }
  }
}

void Mesh::PermuteFaces(const std::vector<size_t>& order) {
  // Only the count is checked here; an index out of range throws from at().
  if (order.size() != Faces.size()) throw std::runtime_error("PermuteFaces: order must list every face once");
  std::vector<std::array<uint16_t, 9>> out;
  out.reserve(order.size());
  for (size_t i : order) out.push_back(Faces.at(i));
  Faces.swap(out);
}

std::vector<uint8_t> Mesh::To3DF() const {
  // Counts are stored as u16, so any count above 65535 is rejected.
  if (Faces.size() > 65535 || Vertices.size() > 65535 || Normals.size() > 65535 || TexCoords.size() > 65535)
    throw std::runtime_error("stand-in mesh too large for 3DF");
  std::vector<uint8_t> out;
  Put16(out, static_cast<uint16_t>(Faces.size()));
  Put16(out, static_cast<uint16_t>(Vertices.size()));
  Put16(out, static_cast<uint16_t>(Normals.size()));
  Put16(out, static_cast<uint16_t>(Textured ? TexCoords.size() : 0));
  for (const auto& f : Faces)
    for (int i = 0; i < (Textured ? 9 : 6); ++i) Put16(out, f[i]);
  for (const auto& v : Vertices) { PutF(out, v.X); PutF(out, v.Y); PutF(out, v.Z); }
  for (const auto& n : Normals) { PutF(out, n.X); PutF(out, n.Y); PutF(out, n.Z); }
  if (Textured)
    for (const auto& t : TexCoords) { PutF(out, t.S); PutF(out, t.T); }
  return out;
}

void Mesh::Save(const std::filesystem::path& file) const {
  std::vector<uint8_t> bytes = To3DF();
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream state is checked after writing, so both a failed open and a failed write raise.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace standins
