/*
 * Advances the logo's angle and phase, and derives the eye and the background's brightness from
 * them.
 */
#include "screensaver/scrLogoMotion.h"

#include <cmath>

namespace glyphora {

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180;
}

void TscrLogoMotion::Advance(uint32_t elapsedMs) {
  // 40 ms a degree, so 720 degrees take 28.8 s.
  Angle += static_cast<float>(elapsedMs) / 40.0f;
  if (Angle >= 720) {
    Angle -= 720;
    OrbitMode = !OrbitMode;
    if (OrbitMode) Clockwise = !Clockwise;
  }
}

TVector3 TscrLogoMotion::Eye() const {
  if (!OrbitMode) return {0, 0, 35};
  // Half the angle, so one orbit phase circles once; at Angle 180 the eye is at (-20, ±20, 0).
  const double h = Angle * 0.5 * kDegree;
  const float d = Clockwise ? 1.0f : -1.0f;
  return {static_cast<float>(-20 * std::sin(h)), static_cast<float>(20 * std::sin(h)) * d,
          static_cast<float>(35 * std::cos(h))};
}

float TscrLogoMotion::BackgroundBrightness() {
  if (!BackgroundFadeIn) return 0.85f;
  const float b = static_cast<float>(std::sin(Angle / 4 * kDegree));
  // The sine reaches 0.849 near Angle 232, about 9.3 s in; that frame still gets b.
  if (b > 0.849f) BackgroundFadeIn = false;
  return b;
}

void DiscPoint(int ring, int j, float& x, float& y) {
  // j = 256 repeats j = 0, which closes the ring.
  const double a = j * 2 * 3.14159265358979323846 / 256, radius = ring * ring / 1.414;
  x = static_cast<float>(std::cos(a) * radius + 0.5);
  y = static_cast<float>(std::sin(a) * radius + 0.5);
}

}  // namespace glyphora
