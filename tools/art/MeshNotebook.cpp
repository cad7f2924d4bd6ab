// "3DNotebook": the spiral notebook. Faces 0-15 the four sides (each in two bands:
// the page block and the card back), 16-17 the back, 18-19 the page, 20-21 the
// binding strip above the page, then the wire coils.

#include <stdexcept>

#include "tools/art/ArtGenerators.h"
#include "render/lvMeshLayouts.h"

namespace glyphora::art {

namespace {

constexpr float kHalfX = 2.5f, kHalfY = 0.125f, kHalfZ = 4.0f, kCard = -0.085f;
constexpr int kCoils = 22, kLoopSteps = 12, kTubeSides = 4;
constexpr float kCoilRadius = 0.19f, kWire = 0.018f, kCoilZ = -3.955f;

// Tex coords on the page-edge picture: the stacked sheets fill its left seven eighths.
TVec2 EdgeUv(float along, float height) { return {along * 0.875f, height}; }
constexpr TVec2 kWireUv{0.94f, 0.5f};

}  // namespace

TArtMesh MakeNotebook() {
  TArtMesh m(true);
  // Four sides, each as the page block (top) and the card back (bottom).
  struct TSide {
    TVec3 A, B, Out;  // the side's two top corners (seen from outside, left to right)
  };
  const TSide sides[] = {{{-kHalfX, 0, kHalfZ}, {kHalfX, 0, kHalfZ}, {0, 0, 1}},
                         {{kHalfX, 0, kHalfZ}, {kHalfX, 0, -kHalfZ}, {1, 0, 0}},
                         {{kHalfX, 0, -kHalfZ}, {-kHalfX, 0, -kHalfZ}, {0, 0, -1}},
                         {{-kHalfX, 0, -kHalfZ}, {-kHalfX, 0, kHalfZ}, {-1, 0, 0}}};
  for (const TSide& s : sides) {
    auto at = [&](const TVec3& p, float y) { return TVec3{p.X, y, p.Z}; };
    const float along = Length(s.B - s.A) / 2.0f;
    m.FlatQuad(at(s.A, kHalfY), at(s.B, kHalfY), at(s.B, kCard), at(s.A, kCard), s.Out, EdgeUv(0, 0),
               EdgeUv(along, 0), EdgeUv(along, 0.8f), EdgeUv(0, 0.8f));
    m.FlatQuad(at(s.A, kCard), at(s.B, kCard), at(s.B, -kHalfY), at(s.A, -kHalfY), s.Out, EdgeUv(0, 0.85f),
               EdgeUv(along, 0.85f), EdgeUv(along, 1), EdgeUv(0, 1));
  }
  // The back: the whole picture, its top row at the far end, seen from below.
  m.FlatQuad({-kHalfX, -kHalfY, -kHalfZ}, {kHalfX, -kHalfY, -kHalfZ}, {kHalfX, -kHalfY, kHalfZ},
             {-kHalfX, -kHalfY, kHalfZ}, {0, -1, 0}, {1, 0}, {0, 0}, {0, 1}, {1, 1});
  // The page: s left to right, t from the far (top) edge to the near one.
  m.FlatQuad({-kHalfX, kHalfY, kNotebookPageTop}, {kHalfX, kHalfY, kNotebookPageTop}, {kHalfX, kHalfY, kHalfZ},
             {-kHalfX, kHalfY, kHalfZ}, {0, 1, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1});
  m.FlatQuad({-kHalfX, kHalfY, -kHalfZ}, {kHalfX, kHalfY, -kHalfZ}, {kHalfX, kHalfY, kNotebookPageTop},
             {-kHalfX, kHalfY, kNotebookPageTop}, {0, 1, 0}, EdgeUv(0, 0.1f), EdgeUv(1, 0.1f), EdgeUv(1, 0.12f),
             EdgeUv(0, 0.12f));
  // Wire coils round the far edge: each a loop in the YZ plane with a square tube.
  for (int c = 0; c < kCoils; ++c) {
    float x = -kHalfX + 0.2f + (2 * kHalfX - 0.4f) * static_cast<float>(c) / (kCoils - 1);
    auto point = [&](int step, int side) {
      float a = 2 * kPi * static_cast<float>(step) / kLoopSteps, b = 2 * kPi * static_cast<float>(side) / kTubeSides;
      TVec3 centre{x, std::sin(a) * kCoilRadius * 0.8f, kCoilZ + std::cos(a) * kCoilRadius * 0.6f};
      TVec3 radial = Normalize({0, std::sin(a), std::cos(a)});
      TVec3 n = radial * std::cos(b) + TVec3{std::sin(b), 0, 0};
      return std::pair{centre + n * kWire, n};
    };
    for (int i = 0; i < kLoopSteps; ++i)
      for (int k = 0; k < kTubeSides; ++k) {
        auto [p00, n00] = point(i, k);
        auto [p01, n01] = point(i, k + 1);
        auto [p10, n10] = point(i + 1, k);
        auto [p11, n11] = point(i + 1, k + 1);
        m.SmoothQuad(p00, p10, p11, p01, n00, n10, n11, n01, kWireUv, kWireUv, kWireUv, kWireUv);
      }
  }
  if (m.FaceCount() != 22 + kCoils * kLoopSteps * kTubeSides * 2) throw std::logic_error("notebook face layout changed");
  return m;
}

}  // namespace glyphora::art
