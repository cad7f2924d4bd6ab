/*
 * Builds tiny meshes byte by byte in the layout the loader reads, then checks its face, index and
 * error handling. A stream opens with four 16-bit counts: faces, vertices, normals and tex coords.
 * Then come the per-face indices and the float vectors, all written low byte first. The last test
 * reads two meshes embedded in the game resources.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "render/lv3DObjectLoader.h"
#include "resources/GameResources.h"

namespace glyphora {
namespace {

// Little-endian: low byte first, then high byte.
void Put16(std::vector<uint8_t>& v, uint16_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
void PutF(std::vector<uint8_t>& v, float f) {
  uint32_t u;
  // memcpy carries the float's bits into an integer without converting the value.
  std::memcpy(&u, &f, 4);
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// One triangle, three vertices, two normals, optionally three tex coords.
std::vector<uint8_t> Triangle(bool textured) {
  std::vector<uint8_t> d;
  Put16(d, 1);
  Put16(d, 3);
  Put16(d, 2);
  Put16(d, textured ? 3 : 0);
  // The face's three corners use vertices 2, 1 and 0 in that order.
  for (uint16_t i : {2, 1, 0}) Put16(d, i);  // vertices
  for (uint16_t i : {1, 1, 0}) Put16(d, i);  // normals
  if (textured)
    for (uint16_t i : {0, 2, 1}) Put16(d, i);
  for (float f : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f}) PutF(d, f);
  for (float f : {0.f, 1.f, 0.f, 0.f, 0.f, -1.f}) PutF(d, f);
  if (textured)
    for (float f : {0.f, 0.f, 1.f, 0.f, 0.5f, 1.f}) PutF(d, f);
  return d;
}

// A resource table with one entry and no data, for loaders that read only from streams.
const TlvResourceEntry kNone[] = {{"", "", nullptr, 0}};

TEST(ObjectLoader, UntexturedMeshesStoreSixIndicesPerFace) {
  TlvResources res(kNone);
  Tlv3DObjectLoader loader(res);
  std::vector<uint8_t> d = Triangle(false);
  // The sizes add up as 8 header bytes, 6 indices of 2 bytes, 9 floats and 6 floats of 4 bytes:
  // 80.
  EXPECT_EQ(d.size(), 8u + 12u + 36u + 24u);
  loader.LoadFromStream(d, "tri");
  EXPECT_EQ(loader.FaceCount(), 1);
  EXPECT_EQ(loader.TexCoordCount(), 0);
  auto c0 = loader.Corner(0, 0);
  EXPECT_EQ(c0.Vertex[2], 1.f);   // vertex 2 = (0, 0, 1)
  EXPECT_EQ(c0.Normal[2], -1.f);  // normal 1 = (0, 0, -1)
  EXPECT_EQ(c0.TexCoord, nullptr);
  // Corner 2 uses normal 0, which is (0, 1, 0).
  EXPECT_EQ(loader.Corner(0, 2).Normal[1], 1.f);
}

TEST(ObjectLoader, TexturedMeshesStoreNineIndicesPerFace) {
  TlvResources res(kNone);
  Tlv3DObjectLoader loader(res);
  std::vector<uint8_t> d = Triangle(true);
  EXPECT_EQ(d.size(), 8u + 18u + 36u + 24u + 24u);
  loader.LoadFromStream(d, "tri");
  ASSERT_NE(loader.Corner(0, 1).TexCoord, nullptr);
  EXPECT_EQ(loader.Corner(0, 1).TexCoord[1], 1.f);  // tex coord 2 = (0.5, 1)
  // Corner 2 uses tex coord 1, which is (1, 0).
  EXPECT_EQ(loader.Corner(0, 2).TexCoord[0], 1.f);
}

TEST(ObjectLoader, SizeMismatchAndBadIndicesRaiseNamingTheMesh) {
  TlvResources res(kNone);
  Tlv3DObjectLoader loader(res);
  std::vector<uint8_t> shortData = Triangle(true);
  // Dropping one byte makes the stream shorter than its counts require.
  shortData.pop_back();
  std::vector<uint8_t> badIndex = Triangle(false);
  badIndex[8] = 9;  // first vertex index past the three vertices
  // The third input is two bytes, too short even for the header.
  for (const auto& d : {shortData, badIndex, std::vector<uint8_t>{1, 0}}) {
    try {
      loader.LoadFromStream(d, "3DBroken");
      ADD_FAILURE();
    } catch (const ElvModelError& e) {
      // Every failure must name the mesh passed to LoadFromStream.
      EXPECT_NE(std::string(e.what()).find("3DBroken"), std::string::npos) << e.what();
    }
  }
}

TEST(ObjectLoader, EmbeddedWatchHasTheFaceLayoutTheDrawingRelieson) {
  TlvResources res(GameResources());
  Tlv3DObjectLoader loader(res);
  loader.LoadFromResource("3dwatch");
  EXPECT_EQ(loader.FaceCount(), 4470);
  EXPECT_GT(loader.TexCoordCount(), 0);
  // The dial (3864..3893) lies flat at one height; the glass (3004..3513) above it.
  float dialY = loader.Corner(3864, 0).Vertex[1];
  for (int f = 3864; f <= 3893; ++f)
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(loader.Corner(f, c).Vertex[1], dialY);
  for (int f = 3004; f <= 3513; ++f) EXPECT_GT(loader.Corner(f, 0).Vertex[1], dialY);
  // The same loader is reused for a second resource.
  loader.LoadFromResource("3DPencil");
  EXPECT_GE(loader.FaceCount(), 68);
}

}  // namespace
}  // namespace glyphora
