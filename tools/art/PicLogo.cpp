// The pictures of the maker's logo and the introduction: "LogoWorld" (the globes'
// map: an invented world of noise-drawn continents, white land on black sea so that
// alpha from brightness leaves the sea clear), "LogoQuillmere" (the maker's name
// round the ring, white on black), "LogoMetal" (the emblem's cool chrome mirror ball)
// and "Tunnel" (the scrolling swirl behind the logo).

#include <algorithm>
#include <cmath>

#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtNoise.h"
#include "tools/art/ArtSphereMap.h"

namespace glyphora::art {

TArtCanvas LogoWorldPicture() {
  TArtCanvas world(256, 128);
  TArtNoise land(101);
  world.Paint([&](int x, int y) {
    double lat = (y + 0.5) / 128.0;  // 0 north .. 1 south
    double n = land.Fractal(x / 32.0, y / 32.0, 8, 5);
    double polar = std::pow(std::abs(lat - 0.5) * 2, 6);
    double v = std::clamp((n - 0.58 + 0.3 * polar) * 12, 0.0, 1.0);
    return Mix(Rgb255(0, 0, 0), Rgb255(235, 240, 245), v);
  });
  return world;
}

TArtCanvas LogoNamePicture(TArtText& text) {
  TArtCanvas name(256, 32);
  name.Fill({0, 0, 0});
  TlvFontSpec font{"Liberation Sans", -15, true};
  text.Draw(name, font, 128, 7, "QUILLMERE  \xE2\x80\xA2  SOFTWARE", Rgb255(255, 255, 255), TAlign::Centre);
  return name;
}

TArtCanvas LogoMetalPicture() {
  return SphereMap(128, [](TVec3 d) {
    d = Normalize(d);
    double sky = std::clamp(static_cast<double>(d.Y), 0.0, 1.0), ground = std::clamp(-static_cast<double>(d.Y), 0.0, 1.0);
    TRgb c = d.Y >= 0 ? Mix(Rgb255(200, 214, 240), Rgb255(70, 90, 150), sky) : Mix(Rgb255(60, 60, 80), Rgb255(20, 20, 30), ground);
    double spot = Dot(d, Normalize({-0.5f, 0.6f, 0.6f}));
    if (spot > 0.95) c = Mix(c, Rgb255(255, 255, 255), std::min(1.0, (spot - 0.95) / 0.02));
    return c;
  });
}

void WriteLogoPictures(TArtOutput& out) {
  out.Bitmap("LogoWorld", LogoWorldPicture());
  out.Bitmap("LogoQuillmere", LogoNamePicture(out.Text()));
  out.Jpeg("LogoMetal", LogoMetalPicture());
  TArtCanvas tunnel(256, 256);
  TArtNoise swirl(103);
  tunnel.Paint([&](int x, int y) {
    double u = x / 256.0, v = y / 256.0;
    double s = swirl.Fractal(u * 4, v * 4, 4, 4);
    double bands = 0.5 + 0.5 * std::sin(2 * kPi * (u * 3 + s * 1.5));
    return Mix(Rgb255(6, 10, 40), Rgb255(60, 90, 190), 0.25 + 0.6 * bands * s);
  });
  out.Jpeg("Tunnel", tunnel);
}

}  // namespace glyphora::art
