// Shapes of the hand-built scene objects: holes and their walls, closed and outward
// facing solids, texture mapping of the tile face and the board squares.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "scene/lvCellTextures.h"
#include "scene/lvSceneGeometry.h"

namespace glyphora {
namespace {

// The layout is 15 × 15, row-major with index row * 15 + col. Every square is code 0 except the
// centre, index 7 * 15 + 7 = 112, which gets code 5.
std::array<uint8_t, 225> Plain() {
  std::array<uint8_t, 225> l{};
  l[7 * 15 + 7] = 5;
  return l;
}

// Each coordinate is divided by the corner count as it is added, which gives the mean corner
// position.
std::array<float, 3> Centroid(const TlvScenePolygon& p) {
  std::array<float, 3> c{};
  for (const TlvSceneVertex& v : p.Corners) {
    c[0] += v.X / p.Corners.size();
    c[1] += v.Y / p.Corners.size();
    c[2] += v.Z / p.Corners.size();
  }
  return c;
}

// Sum of the polygons' area vectors: zero for a closed surface.
std::array<double, 3> AreaSum(const TlvSceneMesh& mesh) {
  // The sum adds half the cross product of each pair of neighbouring corners. Over a closed
  // surface whose polygons are all wound the same way, these area vectors cancel to zero.
  std::array<double, 3> s{};
  for (const TlvScenePolygon& p : mesh)
    for (size_t i = 0; i < p.Corners.size(); ++i) {
      const TlvSceneVertex& a = p.Corners[i];
      const TlvSceneVertex& b = p.Corners[(i + 1) % p.Corners.size()];
      // X component of a × b; the next two lines give the Y and Z components.
      s[0] += 0.5 * (a.Y * b.Z - a.Z * b.Y);
      s[1] += 0.5 * (a.Z * b.X - a.X * b.Z);
      s[2] += 0.5 * (a.X * b.Y - a.Y * b.X);
    }
  return s;
}

// A dot product of 1 needs the normal worked out from the winding and the stored Normal to be unit
// length and to point the same way.
void ExpectWindingAgreesWithNormal(const TlvSceneMesh& mesh) {
  for (const TlvScenePolygon& p : mesh) {
    auto n = WindingNormal(p.Corners);
    EXPECT_NEAR(n[0] * p.Normal[0] + n[1] * p.Normal[1] + n[2] * p.Normal[2], 1.0f, 1e-4f);
  }
}

// Every edge a hole shares with a playing square gets one wall. The board's edge needs none, so a
// hole on the edge at (14, 5) gets 3 walls.
TEST(BoardGeometry, HolesGetWallsFacingIntoThemFromEachPlayingNeighbour) {
  struct TCase {
    std::vector<std::pair<int, int>> Holes;
    size_t Walls;
  };
  // Side-by-side holes at (7, 8) and (7, 9) have 4 + 4 edges, minus the two sides of the edge they
  // share, giving 6.
  const TCase cases[] = {
      {{}, 0},
      {{{7, 8}}, 4},               // in the open: four neighbours
      {{{0, 0}}, 2},               // in a corner: the rim closes two sides
      {{{7, 8}, {7, 9}}, 6},       // side by side: no wall between them
      {{{3, 3}, {4, 4}}, 8},       // diagonal neighbours share no edge
      {{{14, 5}}, 3},
  };
  for (const TCase& c : cases) {
    std::array<uint8_t, 225> layout = Plain();
    // A square marked kNoGoSquare is a hole.
    for (auto [r, col] : c.Holes) layout[r * 15 + col] = kNoGoSquare;
    TlvBoardMeshes board = BoardMeshes(layout);
    ASSERT_EQ(board.Walls.size(), c.Walls) << "holes " << c.Holes.size();
    size_t squares = 0;
    for (const TlvSceneMesh& m : board.Cells) squares += m.size();
    // Every playing square gives exactly one polygon, spread over the Cells meshes by code.
    EXPECT_EQ(squares, 225 - c.Holes.size());
    for (const TlvScenePolygon& w : board.Walls) {
      auto m = Centroid(w);
      // Every wall's middle lies at height 0.15.
      EXPECT_NEAR(m[1], 0.15f, 1e-5f);
      // Half a square along the normal is the middle of a hole.
      const int col = static_cast<int>(std::lround(m[0] + 0.5f * w.Normal[0] + 7));
      // Square centres sit at col - 7 and row - 7. For example, the wall between (7, 7) and the
      // hole at (7, 8) has x 0.5 and normal +x, which gives col 0.5 + 0.5 + 7 = 8.
      const int row = static_cast<int>(std::lround(m[2] + 0.5f * w.Normal[2] + 7));
      ASSERT_TRUE(row >= 0 && row < 15 && col >= 0 && col < 15);
      EXPECT_EQ(layout[row * 15 + col], kNoGoSquare) << "wall faces square (" << row << ", " << col << ")";
    }
    ExpectWindingAgreesWithNormal(board.Walls);
    // The pick mesh has one polygon per playing square plus nine more, whatever the holes.
    EXPECT_EQ(BoardPickMesh(layout).size(), 225 - c.Holes.size() + 1 + 8);
  }
}

// A square with code 4 goes into Cells[4] and the centre's code 5 into Cells[5]; each lies flat at
// height 0.3 and faces up.
TEST(BoardGeometry, SquaresSitInTheirPremiumMeshUprightFromSeatOne) {
  std::array<uint8_t, 225> layout = Plain();
  layout[2 * 15 + 3] = 4;
  TlvBoardMeshes board = BoardMeshes(layout);
  ASSERT_EQ(board.Cells[4].size(), 1u);
  ASSERT_EQ(board.Cells[5].size(), 1u);
  const TlvScenePolygon& sq = board.Cells[4][0];
  EXPECT_FLOAT_EQ(sq.Normal[1], 1.0f);
  for (const TlvSceneVertex& v : sq.Corners) {
    EXPECT_FLOAT_EQ(v.Y, 0.3f);
    // Square (2, 3) spans x -4.5..-3.5, so S runs from 0 at x -4.5 to 1 at x -3.5.
    EXPECT_FLOAT_EQ(v.S, v.X - (3 - 7.5f));  // picture left edge at the square's -x side
    EXPECT_FLOAT_EQ(v.T, v.Z - (2 - 7.5f));  // picture top row at the far (-z) side
  }
}

// Rim polygons are sorted by normal: flat tops, tilted slopes, and upright walls facing out or in.
// The walls are told apart by their distance from the centre.
TEST(BoardGeometry, RimHasItsFourPartsOnEverySide) {
  TlvBoardMeshes board = BoardMeshes(Plain());
  ASSERT_EQ(board.Rim.size(), 16u);
  int tops = 0, slopes = 0, outer = 0, inner = 0;
  for (const TlvScenePolygon& p : board.Rim) {
    auto c = Centroid(p);
    // The centroid dotted with the horizontal part of the normal is positive only when the polygon
    // faces away from the board's centre.
    const float out = c[0] * p.Normal[0] + c[2] * p.Normal[2];  // > 0: faces away from the centre
    if (p.Normal[1] > 0.99f) {
      ++tops;
      EXPECT_NEAR(c[1], 0.5f, 1e-5f);
    } else if (p.Normal[1] > 0.5f) {
      ++slopes;
      EXPECT_GT(out, 0);
    } else if (out > 0) {
      ++outer;
      // A wall centred on its side lies at its half-width from the centre: 7.9 for the outer walls
      // and 7.5 for the inner ones.
      EXPECT_NEAR(std::hypot(c[0], c[2]), 7.9f, 1e-4f);
    } else {
      ++inner;
      EXPECT_NEAR(std::hypot(c[0], c[2]), 7.5f, 1e-4f);
    }
  }
  EXPECT_EQ(tops, 4);
  EXPECT_EQ(slopes, 4);
  EXPECT_EQ(outer, 4);
  EXPECT_EQ(inner, 4);
}

// Code 11 at row 3, col 4 must be rejected, by BoardMeshes and by BoardPickMesh alike.
TEST(BoardGeometry, ValueOutOfRangeNamesTheSquare) {
  std::array<uint8_t, 225> layout = Plain();
  layout[3 * 15 + 4] = 11;
  try {
    BoardMeshes(layout);
    FAIL();
  } catch (const std::invalid_argument& e) {
    // The message names the square as (row, col) and gives the bad value.
    EXPECT_NE(std::string(e.what()).find("(3, 4)"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("11"), std::string::npos) << e.what();
  }
  EXPECT_THROW(BoardPickMesh(layout), std::invalid_argument);
}

TEST(TileGeometry, BodyIsAClosedOutwardSolidWithTheFaceOnTop) {
  TlvSceneMesh body = TileBodyMesh();
  auto s = AreaSum(body);
  for (double v : s) EXPECT_NEAR(v, 0.0, 1e-6);
  ExpectWindingAgreesWithNormal(body);
  for (const TlvScenePolygon& p : body) {
    auto c = Centroid(p);
    EXPECT_GT(c[0] * p.Normal[0] + c[1] * p.Normal[1] + c[2] * p.Normal[2], 0) << "every face points outwards";
    for (const TlvSceneVertex& v : p.Corners) {
      // ±0.49 in X and Z and ±0.125 in Y bound every corner.
      EXPECT_LE(std::max(std::abs(v.X), std::abs(v.Z)), 0.49f + 1e-6f);
      EXPECT_GE(v.Y, -0.125f);
      EXPECT_LE(v.Y, 0.125f);
    }
  }
  // The face: (-0.44, -0.44) has (0, 0), (0.44, 0.44) has (1, 1).
  const TlvScenePolygon& top = body.front();
  // The checks below rely on the top face being listed first.
  ASSERT_FLOAT_EQ(top.Normal[1], 1.0f);
  for (const TlvSceneVertex& v : top.Corners) {
    // The face covers x -0.44..0.44, so x -0.44 gives S 0, x 0 gives 0.5 and x 0.44 gives 1.
    EXPECT_FLOAT_EQ(v.S, (v.X + 0.44f) / 0.88f);
    EXPECT_FLOAT_EQ(v.T, (v.Z + 0.44f) / 0.88f);
  }
  // Everything else samples the picture's rim, never its letter or value.
  for (size_t i = 1; i < body.size(); ++i)
    for (const TlvSceneVertex& v : body[i].Corners) {
      // A coordinate counts as rim when it lies within 1/128 of either edge of the picture.
      const bool rimS = v.S < 1.0f / 128 || v.S > 127.0f / 128;
      const bool rimT = v.T < 1.0f / 128 || v.T > 127.0f / 128;
      EXPECT_TRUE(rimS || rimT) << "polygon " << i << " samples (" << v.S << ", " << v.T << ")";
    }
}

// The table must be closed and wound to match its normals. The tray's outer walls face away from
// its centre, its inner walls face towards it, and all its parts together form one shell.
TEST(FurnitureGeometry, TableIsClosedAndTrayWallsFaceTheRightWay) {
  TlvSceneMesh table = TableMesh();
  // The table must have exactly 9 × 6 = 54 polygons.
  EXPECT_EQ(table.size(), 9u * 6);
  auto s = AreaSum(table);
  for (double v : s) EXPECT_NEAR(v, 0.0, 1e-3);
  ExpectWindingAgreesWithNormal(table);

  TlvTrayMeshes tray = TrayMeshes();
  ASSERT_EQ(tray.OuterWalls.size(), 4u);
  ASSERT_EQ(tray.InnerWalls.size(), 4u);
  for (const TlvScenePolygon& p : tray.OuterWalls) {
    auto c = Centroid(p);
    EXPECT_GT(c[0] * p.Normal[0] + c[2] * p.Normal[2], 0);
  }
  for (const TlvScenePolygon& p : tray.InnerWalls) {
    auto c = Centroid(p);
    EXPECT_LT(c[0] * p.Normal[0] + c[2] * p.Normal[2], 0);
    // Each inner wall's centroid must lie on x = ±4.3 or on z = ±7.9, so the smaller of the two
    // gaps is zero.
    EXPECT_NEAR(std::min(4.3f - std::abs(c[0]), 7.9f - std::abs(c[2])), 0.0f, 1e-5f);
  }
  // The tray's surfaces join into one closed shell.
  TlvSceneMesh all;
  // The five parts are joined into one mesh because no part is closed on its own.
  for (const TlvSceneMesh* m : {&tray.OuterBottom, &tray.OuterWalls, &tray.Rim, &tray.InnerFloor, &tray.InnerWalls})
    all.insert(all.end(), m->begin(), m->end());
  for (double v : AreaSum(all)) EXPECT_NEAR(v, 0.0, 1e-4);
  // The inner floor lies at height 0.1.
  EXPECT_FLOAT_EQ(tray.InnerFloor.front().Corners.front().Y, 0.1f);
}

// The five polygons all face sideways or up, so the box has no bottom.
TEST(ButtonGeometry, PickBoxIsOpenBelow) {
  TlvSceneMesh box = ButtonPickMesh();
  ASSERT_EQ(box.size(), 5u);
  // A normal Y above -0.5 rules out any face pointing downwards.
  for (const TlvScenePolygon& p : box) EXPECT_GT(p.Normal[1], -0.5f);
  auto s = AreaSum(box);
  EXPECT_NEAR(s[1], 1.0 * 0.135, 1e-5);  // only the top's area is left unbalanced
}

// Codes 0..4 give Cell<code>, with the language added for every code but 0. Codes 5..9 give
// Cell<code - 5>Centre with no language, so 9 gives Cell4Centre.
TEST(CellTextures, ResourceNamesPerPremiumCode) {
  const std::pair<int, const char*> cases[] = {{0, "Cell0"},       {1, "Cell1EN"},     {4, "Cell4EN"},
                                               {5, "Cell0Centre"}, {6, "Cell1Centre"}, {9, "Cell4Centre"}};
  for (auto [code, name] : cases) EXPECT_EQ(CellResourceName(code, "EN"), name);
  EXPECT_EQ(CellResourceName(3, "PL"), "Cell3PL");
}

}  // namespace
}  // namespace glyphora
