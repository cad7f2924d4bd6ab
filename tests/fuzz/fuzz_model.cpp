// A 3DF model as the game reads its meshes: read, then every face's corners looked at.
#include <cstdint>
#include <span>

#include "render/lv3DObjectLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glyphora;
  static const TlvResources resources(std::span<const TlvResourceEntry>{});
  Tlv3DObjectLoader loader(resources);
  try {
    loader.LoadFromStream(std::span<const uint8_t>(data, size), "fuzz");
  } catch (const std::exception&) {
    return 0;
  }
  float sum = 0;
  for (int face = 0; face < loader.FaceCount(); ++face)
    for (int corner = 0; corner < 3; ++corner) {
      const auto c = loader.Corner(face, corner);
      sum += c.Vertex[0] + c.Normal[1] + (c.TexCoord ? c.TexCoord[0] : 0);
    }
  static volatile float sink = 0;
  sink = sum;
  return 0;
}
