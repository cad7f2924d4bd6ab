// The face ranges the drawing code picks materials by hold what they promise.

#include <gtest/gtest.h>

#include "tools/art/ArtGenerators.h"
#include "render/lvMeshLayouts.h"

namespace glyphora::art {
namespace {

// Corners and texture coordinates are looked up through the face's own index lists.
TVec3 Corner(const TArtMesh& m, int face, int k) { return m.Vertices()[m.FaceList()[face].V[k]]; }
TVec2 Tex(const TArtMesh& m, int face, int k) { return m.TexCoords()[m.FaceList()[face].T[k]]; }
// The normal follows the winding by the right-hand rule of the cross product, not the stored
// normals.
TVec3 FaceNormal(const TArtMesh& m, int face) {
  return Normalize(Cross(Corner(m, face, 1) - Corner(m, face, 0), Corner(m, face, 2) - Corner(m, face, 0)));
}

TEST(Layout, PencilDarkFacesAreTheTipAndTheEndAndItLiesOnAFlatSide) {
  TArtMesh m = MakePencil();
  for (int f = kPencilDark.First; f <= kPencilDark.Last; ++f)
    for (int k = 0; k < 3; ++k) EXPECT_GT(std::abs(Corner(m, f, k).X), 3.25f) << "face " << f;
  for (int f = kPencilBody.First; f <= kPencilBody.Last; ++f)
    for (int k = 0; k < 3; ++k) EXPECT_LT(std::abs(Corner(m, f, k).X), 3.4f) << "face " << f;
  // Starting at 0 means only a negative minimum is measured, and the pencil must rest
  // kPencilRestHeight below the origin.
  float lowest = 0;
  for (TVec3 v : m.Vertices()) lowest = std::min(lowest, v.Y);
  EXPECT_NEAR(lowest, -kPencilRestHeight, 1e-5f);
}

TEST(Layout, WatchDialIsFlatUnderTheGlassAndTheCaseSitsOnTheTable) {
  TArtMesh m = MakeWatch();
  ASSERT_EQ(m.FaceCount(), kWatchFaces);
  for (int f = kWatchDial.First; f <= kWatchDial.Last; ++f)
    for (int k = 0; k < 3; ++k) {
      EXPECT_FLOAT_EQ(Corner(m, f, k).Y, kWatchDialHeight);
      TVec2 t = Tex(m, f, k);
      // Every dial corner maps into the unit texture square.
      EXPECT_TRUE(t.S >= 0 && t.S <= 1 && t.T >= 0 && t.T <= 1);
    }
  for (int f = kWatchGlass.First; f <= kWatchGlass.Last; ++f) {
    // The glass lies more than 0.03 above the dial and faces upward.
    for (int k = 0; k < 3; ++k) EXPECT_GT(Corner(m, f, k).Y, kWatchDialHeight + 0.03f);
    EXPECT_GT(FaceNormal(m, f).Y, 0.5f) << "glass face " << f << " should face up";
  }
  float lowest = 0;
  for (TVec3 v : m.Vertices()) lowest = std::min(lowest, v.Y);
  EXPECT_NEAR(lowest, -0.25f, 0.002f);
  // The hands turn above the dial and below the glass.
  for (int h = 0; h < 4; ++h) {
    TArtMesh hand = MakeWatchHand(h);
    for (TVec3 v : hand.Vertices()) {
      EXPECT_GT(v.Y, kWatchDialHeight);
      EXPECT_LT(v.Y, 0.15f);
    }
  }
}

TEST(Layout, RackBackPlateFacesThePlayerWithTheWholePicture) {
  TArtMesh m = MakeRack();
  // Starting with min above max means the first coordinate sets both bounds.
  float sMin = 1, sMax = 0, tMin = 1, tMax = 0;
  for (int f = kRackBackPlate.First; f <= kRackBackPlate.Last; ++f) {
    TVec3 n = FaceNormal(m, f);
    EXPECT_GT(n.Y, 0.5f);
    EXPECT_GT(n.Z, 0.3f);
    for (int k = 0; k < 3; ++k) {
      TVec2 t = Tex(m, f, k);
      sMin = std::min(sMin, t.S), sMax = std::max(sMax, t.S), tMin = std::min(tMin, t.T), tMax = std::max(tMax, t.T);
      // The top row of the picture lies along the plate's upper edge.
      if (t.T == 0) { EXPECT_GT(Corner(m, f, k).Y, 1.2f); }
      // s grows to the right as the player sees it.
      EXPECT_NEAR(t.S, (Corner(m, f, k).X + kRackHalfLength) / (2 * kRackHalfLength), 1e-5f);
    }
  }
  // The picture's full 0..1 range must be used on both axes.
  EXPECT_EQ(sMin, 0);
  EXPECT_EQ(sMax, 1);
  EXPECT_EQ(tMin, 0);
  EXPECT_EQ(tMax, 1);
  // Slots hold tiles at y 0.6, z 0.5 leaning back 45 degrees: the back rest is behind them.
  for (const auto& f : m.FaceList())
    for (int k = 0; k < 3; ++k) {
      TVec3 v = m.Vertices()[f.V[k]];
      // Within the slots' height band, any vertex in front of z 0.9 must lie below the plane y + z
      // = 0.96.
      if (v.Y > 0.2f && v.Y < 0.9f && v.Z < 0.9f) { EXPECT_LT(v.Y + v.Z, 0.96f) << "rack wall through a tile"; }
    }
}

TEST(Layout, RackButtonPictureOnlyOnItsFrontFace) {
  TArtMesh m = MakeRackButton();
  for (int f = 0; f < m.FaceCount(); ++f) {
    // Faces outside the front range must map every corner to texture coordinate (0, 0).
    bool face = f >= kRackButtonFace.First && f <= kRackButtonFace.Last;
    if (face) { EXPECT_GT(FaceNormal(m, f).Z, 0.99f); }
    for (int k = 0; k < 3; ++k) {
      TVec2 t = Tex(m, f, k);
      if (!face) {
        EXPECT_EQ(t.S, 0) << "face " << f;
        EXPECT_EQ(t.T, 0) << "face " << f;
      }
    }
  }
}

TEST(Layout, NotebookPageAndBackCoverTheBodyFaces) {
  TArtMesh m = MakeNotebook();
  for (int f = kNotebookPage.First; f <= kNotebookPage.Last; ++f) {
    EXPECT_GT(FaceNormal(m, f).Y, 0.99f);
    for (int k = 0; k < 3; ++k) {
      TVec3 v = Corner(m, f, k);
      TVec2 t = Tex(m, f, k);
      // A planar projection: X from -2.5 to 2.5 maps s to 0..1, and Z from kNotebookPageTop to 4
      // maps t to 0..1.
      EXPECT_NEAR(t.S, (v.X + 2.5f) / 5.0f, 1e-5f);
      EXPECT_NEAR(t.T, (v.Z - kNotebookPageTop) / (4.0f - kNotebookPageTop), 1e-5f);
    }
  }
  for (int f = kNotebookBack.First; f <= kNotebookBack.Last; ++f) EXPECT_LT(FaceNormal(m, f).Y, -0.99f);
}

TEST(Layout, BookCoversFaceOutAndInsidePagesFaceIntoTheBook) {
  // Front half: cover up, pages down; the back half the other way round.
  struct TCase {
    TArtMesh Mesh;
    TFaceRange Cover;
    float Out;
  } cases[] = {{MakeBookFront(), kBookFrontCover, 1}, {MakeBookBack(), kBookBackCover, -1}};
  for (const TCase& c : cases) {
    for (int f = c.Cover.First; f <= c.Cover.Last; ++f) EXPECT_GT(FaceNormal(c.Mesh, f).Y * c.Out, 0.99f);
    for (int f = kBookHalfInsidePage.First; f <= kBookHalfInsidePage.Last; ++f) {
      EXPECT_LT(FaceNormal(c.Mesh, f).Y * c.Out, -0.99f);
      EXPECT_NEAR(Corner(c.Mesh, f, 0).Y, -0.45f * c.Out, 1e-5f);
    }
  }
  TArtMesh spine = MakeBookSpine();
  // The spine's outer faces point toward -X and its inside faces toward +X.
  for (int f = kBookSpineOuter.First; f <= kBookSpineOuter.Last; ++f) EXPECT_LT(FaceNormal(spine, f).X, 0.0f);
  for (int f = kBookSpineInside.First; f <= kBookSpineInside.Last; ++f) EXPECT_GT(FaceNormal(spine, f).X, 0.99f);
}

TEST(Layout, ArrowTipIsTheLowestPointAtTheOrigin) {
  TArtMesh m = MakeArrow();
  // Starting at 1 lets a minimum of exactly 0 be found, and some vertex must lie at the origin
  // itself.
  float lowest = 1;
  for (TVec3 v : m.Vertices()) lowest = std::min(lowest, v.Y);
  EXPECT_NEAR(lowest, 0, 1e-5f);
  bool tip = false;
  for (TVec3 v : m.Vertices()) tip = tip || Length(v) < 1e-5f;
  EXPECT_TRUE(tip);
}

}  // namespace
}  // namespace glyphora::art
