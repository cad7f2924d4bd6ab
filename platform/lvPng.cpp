/*
 * Writes a bitmap as an 8-bit RGB PNG file and reads any PNG back as a 24-bit bitmap, using
 * libpng. Writing uses the low-level API with libpng's setjmp error handling. Reading uses the
 * simplified png_image API, which converts the file to blue-first three-byte pixels in one step.
 */
#include <csetjmp>
#include <cstdio>

#include <png.h>

#include "platform/lvImageFiles.h"

namespace glyphora {

void SavePng(const TlvBitmap& bitmap, const std::filesystem::path& file) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) throw ElvImageError("cannot write " + file.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng longjmps here on any later error. The same branch also covers a failed allocation,
  // since png_destroy_write_struct accepts null structs.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw ElvImageError("cannot encode PNG " + file.string());
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.Width()),
               static_cast<png_uint_32>(bitmap.Height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> line(static_cast<size_t>(bitmap.Width()) * 3);
  const int bpp = bitmap.BytesPerPixel();
  for (int y = 0; y < bitmap.Height(); ++y) {
    const uint8_t* in = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      // Reverses the bitmap's B,G,R bytes (plus any fourth byte) into R,G,B; the fourth byte is
      // dropped.
      line[x * 3 + 0] = in[x * bpp + 2];
      line[x * 3 + 1] = in[x * bpp + 1];
      line[x * 3 + 2] = in[x * bpp + 0];
    }
    png_write_row(png, line.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The close result is checked because buffered bytes are only written out when the file is
  // closed.
  if (std::fclose(f) != 0) throw ElvImageError("cannot write " + file.string());
}

TlvBitmap LoadPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str()))
    throw ElvImageError("cannot read PNG " + file.string() + ": " + image.message);
  image.format = PNG_FORMAT_BGR;
  TlvBitmap out(static_cast<int>(image.width), static_cast<int>(image.height), 24);
  // A row stride of 0 asks libpng for packed rows of width*3 bytes, so the bitmap's rows are taken
  // as packed.
  if (!png_image_finish_read(&image, nullptr, out.Bytes().data(), 0, nullptr)) {
    png_image_free(&image);
    throw ElvImageError("cannot decode PNG " + file.string() + ": " + image.message);
  }
  return out;
}

}  // namespace glyphora
