/*
 * Builds indexed triangle meshes and writes them as 3DF bytes. Vertices, normals and texture
 * coordinates each go into a list with a map from exact float value to index, so a repeated value
 * reuses its entry and indices fit in 16 bits. Every triangle made by FlatTri, the quads, Lathe
 * and Box passes through Tri, which drops degenerate triangles and orders corners to agree with
 * their normals; Append copies another mesh's faces, re-adding their values through the same maps.
 * EarClip cuts a 2D outline into index triples on its own. To3DF writes the counts, the faces,
 * then the value lists, all little-endian.
 */
#include "tools/art/ArtMesh.h"

#include <cassert>
#include <cstring>
#include <stdexcept>
#include <string>

namespace glyphora::art {

namespace {

// -0 and +0 are one key.
float Key(float v) { return v + 0.0f; }

// Low byte first: 0x1234 is written as 34 12.
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// The float's IEEE bits are written low byte first, whatever the host's byte order.
void PutF32(std::vector<uint8_t>& out, float f) {
  uint32_t bits;
  static_assert(sizeof bits == sizeof f);
  std::memcpy(&bits, &f, sizeof bits);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

// An index above 65535 cannot be written as a 16-bit index, so it throws length_error.
uint16_t Checked(size_t index, const char* what) {
  if (index > 0xFFFF) throw std::length_error(std::string("mesh has more than 65535 ") + what);
  return static_cast<uint16_t>(index);
}

// The z part of (a − o) × (b − o): positive when o, a, b turn counter-clockwise with S to the
// right and T up, zero when they lie on a line.
double Cross2(TVec2 o, TVec2 a, TVec2 b) { return (a.S - o.S) * (b.T - o.T) - (a.T - o.T) * (b.S - o.S); }

}  // namespace

// The shoelace sum's sign gives the outline's winding, and sense folds both windings into one
// test; a zero area counts as clockwise. Each pass cuts off the first corner that is convex and
// whose triangle holds no other remaining corner, until three corners are left; the returned
// triples are indices into poly.
std::vector<std::array<int, 3>> EarClip(const std::vector<TVec2>& poly) {
  double area = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const TVec2& a = poly[i];
    const TVec2& b = poly[(i + 1) % poly.size()];
    area += a.S * b.T - b.S * a.T;
  }
  const double sense = area > 0 ? 1 : -1;
  std::vector<int> left;
  for (size_t i = 0; i < poly.size(); ++i) left.push_back(static_cast<int>(i));
  std::vector<std::array<int, 3>> tris;
  while (left.size() > 3) {
    bool cut = false;
    for (size_t i = 0; i < left.size() && !cut; ++i) {
      int p = left[(i + left.size() - 1) % left.size()], c = left[i], n = left[(i + 1) % left.size()];
      // Concave corners and corners on a straight run (cross product zero) cannot be ears.
      if (Cross2(poly[p], poly[c], poly[n]) * sense <= 0) continue;
      bool inside = false;
      for (int q : left) {
        if (q == p || q == c || q == n) continue;
        // A corner on the candidate's edge blocks it too.
        if (Cross2(poly[p], poly[c], poly[q]) * sense >= 0 && Cross2(poly[c], poly[n], poly[q]) * sense >= 0 &&
            Cross2(poly[n], poly[p], poly[q]) * sense >= 0)
          inside = true;
      }
      if (inside) continue;
      tris.push_back({p, c, n});
      // Removing the ear's corner makes its two neighbours adjacent for the next pass.
      left.erase(left.begin() + static_cast<long>(i));
      cut = true;
    }
    // A full pass with no ear ends the cut, as a self-crossing outline gives.
    if (!cut) throw std::logic_error("polygon cannot be cut into triangles (does it cross itself?)");
  }
  // The last three corners form the final triangle.
  tris.push_back({left[0], left[1], left[2]});
  return tris;
}

// Only exactly equal coordinates share an index; Key folds −0 into +0 for both the lookup and the
// stored value, and values that differ in the last bit get separate entries.
uint16_t TArtMesh::AddVertex(TVec3 v) {
  auto key = std::make_tuple(Key(v.X), Key(v.Y), Key(v.Z));
  auto it = VertexIndex.find(key);
  if (it != VertexIndex.end()) return it->second;
  uint16_t i = Checked(VertexList.size(), "vertices");
  VertexList.push_back({Key(v.X), Key(v.Y), Key(v.Z)});
  VertexIndex.emplace(key, i);
  return i;
}

uint16_t TArtMesh::AddNormal(TVec3 n) {
  // Normalizing before the lookup makes (0, 0, 2) and (0, 0, 1) share one entry.
  n = Normalize(n);
  auto key = std::make_tuple(Key(n.X), Key(n.Y), Key(n.Z));
  auto it = NormalIndex.find(key);
  if (it != NormalIndex.end()) return it->second;
  uint16_t i = Checked(NormalList.size(), "normals");
  NormalList.push_back({Key(n.X), Key(n.Y), Key(n.Z)});
  NormalIndex.emplace(key, i);
  return i;
}

uint16_t TArtMesh::AddTex(TVec2 t) {
  auto key = std::make_pair(Key(t.S), Key(t.T));
  auto it = TexIndex.find(key);
  if (it != TexIndex.end()) return it->second;
  // Texture coordinates are shared the same way as vertices, by exact value.
  uint16_t i = Checked(TexList.size(), "tex coords");
  TexList.push_back({Key(t.S), Key(t.T)});
  TexIndex.emplace(key, i);
  return i;
}

// Triangles with a cross product at or below 1e-12 add nothing. When the triangle's own normal
// points against the sum of its vertex normals, b and c swap along with their normals and texture
// coordinates, so each corner keeps its attributes and the winding agrees with the shading.
// Texture indices are only added when the mesh is Textured and stay zero otherwise.
void TArtMesh::Tri(TVec3 a, TVec3 b, TVec3 c, TVec3 na, TVec3 nb, TVec3 nc, TVec2 ta, TVec2 tb, TVec2 tc) {
  TVec3 geometric = Cross(b - a, c - a);
  if (Length(geometric) <= 1e-12f) return;  // degenerate: nothing to draw
  if (Dot(geometric, na + nb + nc) < 0) {
    std::swap(b, c);
    std::swap(nb, nc);
    std::swap(tb, tc);
  }
  TFace f{};
  f.V = {AddVertex(a), AddVertex(b), AddVertex(c)};
  f.N = {AddNormal(na), AddNormal(nb), AddNormal(nc)};
  if (Textured) f.T = {AddTex(ta), AddTex(tb), AddTex(tc)};
  Faces.push_back(f);
}

void TArtMesh::FlatTri(TVec3 a, TVec3 b, TVec3 c, TVec3 outward, TVec2 ta, TVec2 tb, TVec2 tc) {
  TVec3 n = Normalize(Cross(b - a, c - a));
  // outward only picks which side the flat normal faces; its length does not matter.
  if (Dot(n, outward) < 0) n = n * -1.0f;
  Tri(a, b, c, n, n, n, ta, tb, tc);
}

void TArtMesh::FlatQuad(TVec3 a, TVec3 b, TVec3 c, TVec3 d, TVec3 outward, TVec2 ta, TVec2 tb, TVec2 tc,
                        TVec2 td) {
  // The quad is split along the diagonal a–c, so it should be flat and convex for the two
  // triangles to cover it.
  FlatTri(a, b, c, outward, ta, tb, tc);
  FlatTri(a, c, d, outward, ta, tc, td);
}

void TArtMesh::SmoothQuad(TVec3 a, TVec3 b, TVec3 c, TVec3 d, TVec3 na, TVec3 nb, TVec3 nc, TVec3 nd, TVec2 ta,
                          TVec2 tb, TVec2 tc, TVec2 td) {
  Tri(a, b, c, na, nb, nc, ta, tb, tc);
  Tri(a, c, d, na, nc, nd, ta, tc, td);
}

// Mirrors Lathe's loop: a span with both radii zero adds nothing, a span touching the axis adds a
// fan of one triangle per segment, and any other span adds two per segment. Radii 0, 1, 1, 0 with
// 8 segments give 8 + 16 + 8 = 32. Tri drops degenerate triangles, so the mesh can end up with
// fewer.
int TArtMesh::LatheFaceCount(const std::vector<TProfilePoint>& profile, int segments) {
  int faces = 0;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    bool fan = profile[i].Radius == 0 || profile[i + 1].Radius == 0;
    bool empty = profile[i].Radius == 0 && profile[i + 1].Radius == 0;
    if (!empty) faces += fan ? segments : 2 * segments;
  }
  return faces;
}

// Spins the profile about a vertical axis through centre; the j = 0 column lies at angle 0, at (0,
// height, −radius) from centre.
void TArtMesh::Lathe(const std::vector<TProfilePoint>& profile, int segments, const TUvFunction& uv, TVec3 centre) {
  assert(profile.size() >= 2 && segments >= 3 && "a lathe needs two profile points and three segments");
  const size_t n = profile.size();
  // Outward 2D normal (radial, up) of segment i, from the direction of travel.
  auto segNormal = [&](size_t i) {
    // The segment's direction (dr, dy) is turned a quarter turn to (−dy, dr); a segment running
    // down from height 1 to 0 at radius 1 gets (1, 0), pointing away from the axis.
    float dr = profile[i + 1].Radius - profile[i].Radius, dy = profile[i + 1].Height - profile[i].Height;
    float l = std::hypot(dr, dy);
    return std::pair<float, float>{-dy / l, dr / l};
  };
  // Normal at point i seen from segment s (s = i - 1 or i).
  auto pointNormal = [&](size_t i, size_t s) {
    auto own = segNormal(s);
    // A crease keeps each segment's own normal for a hard edge; otherwise it is averaged with the
    // segment on the other side of point i, where one exists.
    if (profile[i].Crease) return own;
    std::pair<float, float> sum = own;
    if (s == i && i > 0) {
      auto o = segNormal(i - 1);
      sum = {sum.first + o.first, sum.second + o.second};
    } else if (s + 1 == i && i + 1 < n) {
      auto o = segNormal(i);
      sum = {sum.first + o.first, sum.second + o.second};
    }
    float l = std::hypot(sum.first, sum.second);
    return std::pair<float, float>{sum.first / l, sum.second / l};
  };
  auto at = [&](size_t i, int j) {
    // j % segments puts column segments exactly on column 0, so the seam's positions match and
    // AddVertex shares them.
    float a = 2 * kPi * static_cast<float>(j % segments) / static_cast<float>(segments);
    return centre + TVec3{profile[i].Radius * std::sin(a), profile[i].Height, -profile[i].Radius * std::cos(a)};
  };
  auto normalAt = [&](size_t i, size_t s, int j) {
    auto [r, y] = pointNormal(i, s);
    // A point on the axis gets a normal straight up or down, so every triangle of a fan agrees at
    // its tip.
    if (profile[i].Radius == 0) {  // the axis: a fan's centre points along the axis
      r = 0;
      y = y >= 0 ? 1.0f : -1.0f;
    }
    float a = 2 * kPi * static_cast<float>(j % segments) / static_cast<float>(segments);
    return TVec3{r * std::sin(a), y, -r * std::cos(a)};
  };
  auto tex = [&](size_t i, int j) {
    // Without a uv function all texture coordinates are zero; with one, u runs 0..1 unwrapped, so
    // the seam column j = segments keeps u = 1 instead of wrapping to 0.
    if (!uv) return TVec2{};
    return uv(static_cast<float>(j) / static_cast<float>(segments), static_cast<int>(i), at(i, j) - centre);
  };
  for (size_t i = 0; i + 1 < n; ++i) {
    // Two axis points in a row make no surface, as LatheFaceCount also assumes.
    if (profile[i].Radius == 0 && profile[i + 1].Radius == 0) continue;
    for (int j = 0; j < segments; ++j) {
      TVec3 p00 = at(i, j), p01 = at(i, j + 1), p10 = at(i + 1, j), p11 = at(i + 1, j + 1);
      TVec3 n00 = normalAt(i, i, j), n01 = normalAt(i, i, j + 1), n10 = normalAt(i + 1, i, j),
            n11 = normalAt(i + 1, i, j + 1);
      TVec2 t00 = tex(i, j), t01 = tex(i, j + 1), t10 = tex(i + 1, j), t11 = tex(i + 1, j + 1);
      if (profile[i].Radius == 0) {
        // The fan's tip is one point, so its texture S is set to the middle of the wedge's two
        // columns.
        TVec2 tc{(t00.S + t01.S) / 2, t00.T};
        Tri(p00, p10, p11, n00, n10, n11, tc, t10, t11);
      } else if (profile[i + 1].Radius == 0) {
        TVec2 tc{(t10.S + t11.S) / 2, t10.T};
        Tri(p00, p01, p10, n00, n01, n10, t00, t01, tc);
      } else {
        // Both points off the axis: the span between two columns becomes a quad of two triangles.
        SmoothQuad(p00, p10, p11, p01, n00, n10, n11, n01, t00, t10, t11, t01);
      }
    }
  }
}

void TArtMesh::Box(TVec3 lo, TVec3 hi) {
  TVec3 c[8];
  // Bits 0, 1 and 2 of i pick hi for X, Y and Z, so c[5] is (hi.X, lo.Y, hi.Z); each face below
  // joins the four corners sharing one bit value, with an outward axis normal.
  for (int i = 0; i < 8; ++i) c[i] = {(i & 1) ? hi.X : lo.X, (i & 2) ? hi.Y : lo.Y, (i & 4) ? hi.Z : lo.Z};
  FlatQuad(c[0], c[1], c[3], c[2], {0, 0, -1});
  FlatQuad(c[4], c[5], c[7], c[6], {0, 0, 1});
  FlatQuad(c[0], c[2], c[6], c[4], {-1, 0, 0});
  FlatQuad(c[1], c[3], c[7], c[5], {1, 0, 0});
  FlatQuad(c[0], c[1], c[5], c[4], {0, -1, 0});
  FlatQuad(c[2], c[3], c[7], c[6], {0, 1, 0});
}

TPlacement TPlacement::AboutX(float degrees, TVec3 move) {
  // Degrees become radians, and the three braces are the matrix rows, with move as the offset.
  float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
  return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}, move};
}

TPlacement TPlacement::AboutY(float degrees, TVec3 move) {
  float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
  return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}, move};
}

TPlacement TPlacement::AboutZ(float degrees, TVec3 move) {
  float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
  return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}, move};
}

void TArtMesh::Append(const TArtMesh& other, const TPlacement& place) {
  assert(other.Textured == Textured && "append meshes that agree on tex coords");
  // Faces skip Tri, so winding is not checked again; their values go through the Add* functions,
  // so corners equal to ones already in this mesh share their indices. The meshes must agree on
  // Textured, which is only asserted.
  for (const TFace& f : other.Faces) {
    TFace g{};
    for (int k = 0; k < 3; ++k) {
      g.V[k] = AddVertex(place.Apply(other.VertexList[f.V[k]]));
      g.N[k] = AddNormal(place.Turn(other.NormalList[f.N[k]]));
      if (Textured) g.T[k] = AddTex(other.TexList[f.T[k]]);
    }
    Faces.push_back(g);
  }
}

// order[k] is the old index of the face that goes to place k; only the size is asserted, and at()
// throws for an index past the end.
void TArtMesh::Reorder(const std::vector<int>& order) {
  assert(order.size() == Faces.size() && "Reorder wants one entry per face");
  std::vector<TFace> out;
  out.reserve(order.size());
  for (int i : order) out.push_back(Faces.at(static_cast<size_t>(i)));
  Faces = std::move(out);
}

// Layout: four 16-bit counts (faces, vertices, normals, texture coordinates), then per face three
// vertex, three normal and, if Textured, three texture indices, then 12 bytes per vertex, 12 per
// normal and 8 per texture coordinate. An untextured Box with 12 faces, 8 vertices and 6 normals
// gives 8 + 144 + 96 + 72 = 320 bytes.
std::vector<uint8_t> TArtMesh::To3DF() const {
  std::vector<uint8_t> out;
  PutU16(out, Checked(Faces.size(), "faces"));
  PutU16(out, static_cast<uint16_t>(VertexList.size()));
  PutU16(out, static_cast<uint16_t>(NormalList.size()));
  // An untextured mesh writes a texture count of zero, so face records carry no texture indices.
  PutU16(out, static_cast<uint16_t>(Textured ? TexList.size() : 0));
  for (const TFace& f : Faces) {
    for (uint16_t v : f.V) PutU16(out, v);
    for (uint16_t v : f.N) PutU16(out, v);
    if (Textured)
      for (uint16_t v : f.T) PutU16(out, v);
  }
  for (TVec3 v : VertexList) {
    PutF32(out, v.X);
    PutF32(out, v.Y);
    PutF32(out, v.Z);
  }
  for (TVec3 v : NormalList) {
    PutF32(out, v.X);
    PutF32(out, v.Y);
    PutF32(out, v.Z);
  }
  if (Textured)
    for (TVec2 t : TexList) {
      PutF32(out, t.S);
      PutF32(out, t.T);
    }
  return out;
}

}  // namespace glyphora::art
