// The pictures the programs decode: the first byte chooses JPEG, BMP or PNG.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

#include "platform/lvImageFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glyphora;
  // An empty input has no selector byte; without this check data[0] would be read past the buffer.
  if (size < 1) return 0;
  // The selector byte is not part of the picture, so the decoders get the remaining size - 1
  // bytes, which may be none.
  const std::span<const uint8_t> picture(data + 1, size - 1);
  try {
    switch (data[0] % 3) {
      case 0: DecodeJpeg(picture, "fuzz.jpg"); break;
      case 1: DecodeBmp(picture, "fuzz.bmp"); break;
      default: {
        // LoadPng is given a file name, so the bytes go to a file named per process; being static,
        // the name is built once.
        static const std::string file = "/tmp/glyphora-fuzz-" + std::to_string(::getpid()) + ".png";
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
        LoadPng(file);
        break;
      }
    }
  } catch (const std::exception&) {
  }
  return 0;
}
