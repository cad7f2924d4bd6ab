// Stand-in meshes: simple shapes of the right size whose face index ranges match the
// ones the drawing code selects materials by.

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "Standins.h"

namespace standins {

namespace {

constexpr float kPi = 3.14159265f;

// Hexagon corner k (0..5) of radius r at length x, one flat side down.
V3 Hex(float x, float r, int k) {
  float a = static_cast<float>(k % 6) * kPi / 3.0f;
  return {x, r * std::sin(a), r * std::cos(a)};
}

// A ring of six quads between two hexagons.
void HexBand(Mesh& m, float x0, float r0, float x1, float r1, float s0, float s1) {
  for (int k = 0; k < 6; ++k) {
    float t0 = static_cast<float>(k) / 6.0f, t1 = static_cast<float>(k + 1) / 6.0f;
    m.Quad(Hex(x0, r0, k), Hex(x0, r0, k + 1), Hex(x1, r1, k + 1), Hex(x1, r1, k),
           {s0, t0}, {s0, t1}, {s1, t1}, {s1, t0});
  }
}

// A flat hand pointing along -Z from the centre, lying at height y.
Mesh Hand(float length, float width, float y) {
  Mesh m(false);
  float tail = length * 0.2f;
  m.Quad({-width, y, tail}, {width, y, tail}, {width * 0.4f, y, -length}, {-width * 0.4f, y, -length});
  return m;
}

std::vector<V2> Resample(const std::vector<V2>& keys, int points) {
  std::vector<float> along{0};
  for (size_t i = 1; i < keys.size(); ++i)
    along.push_back(along.back() + std::hypot(keys[i].S - keys[i - 1].S, keys[i].T - keys[i - 1].T));
  std::vector<V2> out;
  for (int p = 0; p < points; ++p) {
    float d = along.back() * static_cast<float>(p) / static_cast<float>(points - 1);
    size_t i = 1;
    while (i + 1 < keys.size() && along[i] < d) ++i;
    float f = (d - along[i - 1]) / (along[i] - along[i - 1]);
    out.push_back({keys[i - 1].S + (keys[i].S - keys[i - 1].S) * f, keys[i - 1].T + (keys[i].T - keys[i - 1].T) * f});
  }
  return out;
}

}  // namespace

// Pencil along X, 7.2 long, a hexagon of apothem 0.21665 lying on a flat side.
// Faces: 0-23 body, 24-35 sharpened wood, 36-41 lead, 42-43 label, 44-67 the black
// painted end, 68-73 the end cap.
Mesh Pencil() {
  const float r = 0.25f;
  auto s = [](float x) { return (x + 3.5f) / 7.2f; };
  Mesh m(true);
  HexBand(m, -3.2f, r, -0.1f, r, s(-3.2f), s(-0.1f));
  HexBand(m, -0.1f, r, 3.0f, r, s(-0.1f), s(3.0f));
  HexBand(m, 3.0f, r, 3.5f, 0.07f, s(3.0f), s(3.5f));
  for (int k = 0; k < 6; ++k) m.Tri(Hex(3.5f, 0.07f, k), Hex(3.5f, 0.07f, k + 1), {3.7f, 0, 0}, {s(3.5f), 0}, {s(3.5f), 1}, {1, 0.5f});
  const float top = r * std::sin(kPi / 3.0f) + 0.002f;
  m.Quad({-2.0f, top, 0.08f}, {-2.0f, top, -0.08f}, {-0.8f, top, -0.08f}, {-0.8f, top, 0.08f});
  HexBand(m, -3.5f, r, -3.35f, r, 0, s(-3.35f));
  HexBand(m, -3.35f, r, -3.2f, r, s(-3.35f), s(-3.2f));
  for (int k = 0; k < 6; ++k) m.Tri(Hex(-3.5f, r, k + 1), Hex(-3.5f, r, k), {-3.5f, 0, 0});
  if (m.FaceCount() != 74) throw std::logic_error("pencil stand-in face layout changed");
  return m;
}

// Watch body, 4470 faces: case 0-3003, glass 3004-3513, case 3514-3863, dial
// 3864-3893, case 3894-4469. Radius 1.15, from y = -0.25 (table) to the glass at 0.18.
Mesh WatchBody() {
  Mesh m(true);
  std::vector<V2> caseKeys{{0.95f, 0.12f}, {1.08f, 0.15f}, {1.15f, 0.10f}, {1.15f, -0.20f},
                           {1.05f, -0.25f}, {0.6f, -0.25f}};
  m.Lathe(Resample(caseKeys, 31), 65, {0.43f, 0.43f});  // 3900 faces
  for (int k = 0; k < 15; ++k) {                        // crown at 3 o'clock: 30 faces
    float a0 = 2 * kPi * k / 15, a1 = 2 * kPi * (k + 1) / 15, rr = 0.08f;
    V3 p0{1.14f, std::sin(a0) * rr - 0.05f, std::cos(a0) * rr}, p1{1.14f, std::sin(a1) * rr - 0.05f, std::cos(a1) * rr};
    V3 q0{1.3f, p0.Y, p0.Z}, q1{1.3f, p1.Y, p1.Z};
    m.Quad(p0, q0, q1, p1);
  }
  m.Lathe({{0, 0.18f}, {0.35f, 0.175f}, {0.7f, 0.16f}, {0.95f, 0.13f}}, 102, {0.5f, 0.5f});  // glass 510
  m.Lathe({{0, 0.10f}, {0.95f, 0.10f}}, 30, {0.5f / 0.95f, 0.5f / 0.95f});                   // dial 30
  std::vector<size_t> order;
  auto take = [&](size_t from, size_t count) {
    for (size_t i = 0; i < count; ++i) order.push_back(from + i);
  };
  take(0, 3004);     // case
  take(3930, 510);   // glass
  take(3004, 350);   // case
  take(4440, 30);    // dial
  take(3354, 576);   // case
  m.PermuteFaces(order);
  if (m.FaceCount() != 4470) throw std::logic_error("watch stand-in face layout changed");
  return m;
}

Mesh WatchFast() {
  Mesh m(false);
  m.Lathe({{0, 0.18f}, {1.15f, 0.18f}, {1.15f, -0.25f}}, 16, {0, 0});
  return m;
}

void WriteModels(const std::filesystem::path& dir) {
  Pencil().Save(dir / "3DPencil.3df");
  WatchBody().Save(dir / "3DWatch.3df");
  WatchFast().Save(dir / "3DWatchFast.3df");
  Hand(0.5f, 0.045f, 0.11f).Save(dir / "3DWatchHourHand.3df");
  Hand(0.82f, 0.035f, 0.115f).Save(dir / "3DWatchMinuteHand.3df");
  Hand(0.86f, 0.012f, 0.12f).Save(dir / "3DWatchSecondHand.3df");
  Hand(0.17f, 0.02f, 0.105f).Save(dir / "3DWatchDayDateHand.3df");
}

}  // namespace standins
