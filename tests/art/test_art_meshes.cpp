// Every generated mesh: its size, its faces' indices, its normals facing outwards,
// and the game's own 3DF reader accepting its bytes.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "render/lv3DObjectLoader.h"
#include "tools/art/ArtGenerators.h"
#include "render/lvMeshLayouts.h"

namespace glyphora::art {
namespace {

// One row per generated mesh: how to build it, its expected face count, its bounding box and
// minimum size, and whether it encloses a volume.
struct TMeshCase {
  const char* Name;
  std::function<TArtMesh()> Make;
  int Faces;             // expected face count, 0 = any
  TVec3 Lo, Hi;          // the mesh must lie inside this box ...
  float MinExtent;       // ... and be at least this long along its longest axis
  bool Closed;           // a closed surface: its enclosed volume must be positive
};

const TMeshCase kCases[] = {
    {"3DPencil", MakePencil, kPencilFaces, {-3.61f, -0.26f, -0.26f}, {3.61f, 0.26f, 0.26f}, 7.1f, true},
    {"3DWatch", MakeWatch, kWatchFaces, {-1.5f, -0.26f, -3.4f}, {1.5f, 0.21f, 3.4f}, 2.2f, false},
    {"3DWatchFast", MakeWatchFast, 0, {-1.2f, -0.26f, -1.2f}, {1.2f, 0.21f, 1.2f}, 2.2f, true},
    {"3DWatchDayDateHand", [] { return MakeWatchHand(0); }, 0, {-0.1f, 0.1f, -0.2f}, {0.1f, 0.13f, 0.1f}, 0.15f, false},
    {"3DWatchHourHand", [] { return MakeWatchHand(1); }, 0, {-0.1f, 0.1f, -0.6f}, {0.1f, 0.13f, 0.15f}, 0.5f, false},
    {"3DWatchMinuteHand", [] { return MakeWatchHand(2); }, 0, {-0.1f, 0.1f, -0.9f}, {0.1f, 0.13f, 0.2f}, 0.8f, false},
    {"3DWatchSecondHand", [] { return MakeWatchHand(3); }, 0, {-0.1f, 0.1f, -0.95f}, {0.1f, 0.13f, 0.3f}, 0.9f, false},
    {"3DRack", MakeRack, kRackFaces, {-4.1f, 0, -0.8f}, {4.1f, 1.4f, 1.5f}, 8.1f, true},
    {"3DRackButton", MakeRackButton, kRackButtonFaces, {-0.5f, -0.2f, -0.0675f}, {0.5f, 0.2f, 0.0675f}, 0.99f, true},
    {"3DArrow", MakeArrow, 0, {-0.1f, -0.01f, -0.1f}, {0.5f, 0.4f, 0.9f}, 0.7f, true},
    {"3DNotebook", MakeNotebook, 0, {-2.5f, -0.2f, -4.2f}, {2.5f, 0.2f, 4.0f}, 8.0f, false},
    {"3DBookOpenFront", MakeBookFront, kBookHalfFaces, {0, -0.46f, -3.5f}, {4.5f, 0.06f, 3.5f}, 7.0f, false},
    {"3DBookOpenBack", MakeBookBack, kBookHalfFaces, {0, -0.06f, -3.5f}, {4.5f, 0.46f, 3.5f}, 7.0f, false},
    {"3DBookOpenSpine", MakeBookSpine, kBookSpineFaces, {-2.51f, -0.51f, -3.5f}, {-1.9f, 0.51f, 3.5f}, 7.0f, false},
    {"3DLogo", MakeLogo, 0, {-1.0f, -1.0f, -0.1f}, {1.0f, 1.0f, 0.1f}, 2.0f, true},
    {"3DWorld", MakeWorld, 0, {-0.3f, -0.3f, -0.3f}, {0.3f, 0.3f, 0.3f}, 0.6f, true},
    {"3DRing", MakeRing, 0, {-0.44f, -0.44f, -0.07f}, {0.44f, 0.44f, 0.07f}, 0.86f, false},
};

// Test names and failure messages show the mesh's name.
void PrintTo(const TMeshCase& c, std::ostream* os) { *os << c.Name; }

class MeshTest : public ::testing::TestWithParam<TMeshCase> {};

TEST_P(MeshTest, SizeIndicesAndOutwardNormals) {
  const TMeshCase& c = GetParam();
  TArtMesh m = c.Make();
  if (c.Faces) { EXPECT_EQ(m.FaceCount(), c.Faces); }
  ASSERT_GT(m.FaceCount(), 0);
  // Extreme starting values let the first vertex set the box.
  TVec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (TVec3 v : m.Vertices()) {
    lo = {std::min(lo.X, v.X), std::min(lo.Y, v.Y), std::min(lo.Z, v.Z)};
    hi = {std::max(hi.X, v.X), std::max(hi.Y, v.Y), std::max(hi.Z, v.Z)};
  }
  EXPECT_GE(lo.X, c.Lo.X); EXPECT_GE(lo.Y, c.Lo.Y); EXPECT_GE(lo.Z, c.Lo.Z);
  EXPECT_LE(hi.X, c.Hi.X); EXPECT_LE(hi.Y, c.Hi.Y); EXPECT_LE(hi.Z, c.Hi.Z);
  // The largest of the three extents is compared, so a flat mesh passes on its longest side.
  EXPECT_GE(std::max({hi.X - lo.X, hi.Y - lo.Y, hi.Z - lo.Z}), c.MinExtent);
  for (TVec3 n : m.Normals()) EXPECT_NEAR(Length(n), 1.0f, 1e-4f);
  double volume = 0;
  int against = 0;
  for (const auto& f : m.FaceList()) {
    for (int k = 0; k < 3; ++k) {
      ASSERT_LT(f.V[k], m.Vertices().size());
      ASSERT_LT(f.N[k], m.Normals().size());
      // Texture indices are only checked when the mesh is textured.
      if (m.IsTextured()) { ASSERT_LT(f.T[k], m.TexCoords().size()); }
    }
    TVec3 a = m.Vertices()[f.V[0]], b = m.Vertices()[f.V[1]], d = m.Vertices()[f.V[2]];
    TVec3 winding = Cross(b - a, d - a);
    TVec3 stored = m.Normals()[f.N[0]] + m.Normals()[f.N[1]] + m.Normals()[f.N[2]];
    // The winding's cross product is compared with the sum of the three stored normals, and a
    // non-positive dot product counts the face as disagreeing.
    if (Dot(winding, stored) <= 0) ++against;
    // Each face adds the signed tetrahedron volume a·(b×d)/6 from the origin, so the sum is
    // positive for a closed mesh wound outward.
    volume += Dot(a, Cross(b, d)) / 6.0;
  }
  EXPECT_EQ(against, 0) << "faces whose normals disagree with their winding";
  if (c.Closed) { EXPECT_GT(volume, 0) << "a closed mesh wound inside out"; }
}

TEST_P(MeshTest, TheGamesReaderAcceptsTheBytes) {
  const TMeshCase& c = GetParam();
  TArtMesh m = c.Make();
  std::vector<uint8_t> bytes = m.To3DF();
  TlvResources none({});
  Tlv3DObjectLoader loader(none);
  // The bytes pass through the game's loader, which has no resources, and its counts must match
  // the mesh. An untextured mesh must give 0 texture coordinates.
  loader.LoadFromStream(bytes, c.Name);
  EXPECT_EQ(loader.FaceCount(), m.FaceCount());
  EXPECT_EQ(loader.VertexCount(), static_cast<int>(m.Vertices().size()));
  EXPECT_EQ(loader.NormalCount(), static_cast<int>(m.Normals().size()));
  EXPECT_EQ(loader.TexCoordCount(), m.IsTextured() ? static_cast<int>(m.TexCoords().size()) : 0);
}

// Each instance is named after its mesh's Name.
INSTANTIATE_TEST_SUITE_P(Art, MeshTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ArtMesh, ClosedBoxHasTwelveOutwardFacesAndEightCorners) {
  TArtMesh m(false);
  // A box has 8 corners, one normal for each of its 6 sides, and two triangles per side, giving 12
  // faces.
  m.Box({0, 0, 0}, {1, 2, 3});
  EXPECT_EQ(m.FaceCount(), 12);
  EXPECT_EQ(m.Vertices().size(), 8u);
  EXPECT_EQ(m.Normals().size(), 6u);
  std::vector<uint8_t> bytes = m.To3DF();
  // 8 header bytes plus 12 bytes for each face, vertex and normal: 8 + 144 + 96 + 72 = 320.
  EXPECT_EQ(bytes.size(), 8u + 12 * 12 + 8 * 12 + 6 * 12);
}

TEST(ArtMesh, LatheCountsFansAndBands) {
  std::vector<TProfilePoint> cap{{0, 1}, {1, 1, true}, {1, 0}};
  TArtMesh m(true);
  m.Lathe(cap, 8);
  EXPECT_EQ(m.FaceCount(), TArtMesh::LatheFaceCount(cap, 8));
  // With 8 segments: one fan of 8 triangles plus one band of 16, two triangles per segment.
  EXPECT_EQ(m.FaceCount(), 8 + 16);
}

TEST(ArtMesh, EarClipCutsAConcavePolygonIntoNMinusTwoTriangles) {
  // An L shape: six corners, one of them reflex.
  std::vector<TVec2> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  // A polygon with 6 corners must give 6 - 2 = 4 triangles.
  auto tris = EarClip(l);
  ASSERT_EQ(tris.size(), 4u);
  double area = 0;
  for (const auto& t : tris) {
    TVec2 a = l[t[0]], b = l[t[1]], c = l[t[2]];
    // Half the absolute cross product is each triangle's area whatever its winding. The total must
    // equal the L's area, a 2×2 square minus a 1×1 corner, which is 3.
    area += std::abs((b.S - a.S) * (c.T - a.T) - (b.T - a.T) * (c.S - a.S)) / 2;
  }
  EXPECT_DOUBLE_EQ(area, 3.0);
}

}  // namespace
}  // namespace glyphora::art
