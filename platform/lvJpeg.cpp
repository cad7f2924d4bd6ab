/*
 * Decodes JPEG bytes into a 24-bit bitmap and encodes a bitmap into JPEG bytes with libjpeg. Both
 * directions replace libjpeg's error exit, which must never return, with a longjmp back into the
 * caller. There the codec is destroyed and the failure becomes an ElvImageError carrying libjpeg's
 * formatted message. Pixel rows pass through a scratch line so libjpeg's R,G,B order can be
 * swapped to and from the bitmap's B,G,R order.
 */
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>

#include <jpeglib.h>

#include "platform/lvImageFiles.h"

namespace glyphora {

namespace {

// Mgr must stay the first member: OnJpegError receives only the jpeg_error_mgr pointer and casts
// it back to the whole struct to reach Jump and Message.
struct JpegError {
  jpeg_error_mgr Mgr;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

// Installed as error_exit, which libjpeg requires never to return. It formats the message into
// Message and jumps back to the setjmp of the call in progress.
void OnJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->Message);
  std::longjmp(err->Jump, 1);
}

// Drops warnings and trace output while decoding instead of printing them.
void OnJpegMessage(j_common_ptr, int) {}

// A header may claim up to 65500 pixels a side in a few bytes; no picture of ours comes
// near these, and a claim beyond them is refused before anything is allocated for it.
constexpr unsigned kMaxSide = 16384;
// The limit is 64 Mi pixels. 8192x8192 equals it exactly and passes, while 16384x16384 passes the
// side test but fails this one.
constexpr uint64_t kMaxPixels = 64u << 20;

}  // namespace

TlvBitmap DecodeJpeg(std::span<const uint8_t> data, const std::string& name) {
  jpeg_decompress_struct info{};
  JpegError err{};
  info.err = jpeg_std_error(&err.Mgr);
  err.Mgr.error_exit = OnJpegError;
  err.Mgr.emit_message = OnJpegMessage;
  // Kept on the heap so the error branch reached by longjmp can delete it.
  TlvBitmap* result = new TlvBitmap();
  if (setjmp(err.Jump)) {
    jpeg_destroy_decompress(&info);
    delete result;
    throw ElvImageError("JPEG \"" + name + "\": " + err.Message);
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  // Checked right after the header and before jpeg_start_decompress, so nothing is sized from a
  // refused claim.
  if (info.image_width > kMaxSide || info.image_height > kMaxSide ||
      uint64_t{info.image_width} * info.image_height > kMaxPixels) {
    const std::string size = std::to_string(info.image_width) + "x" + std::to_string(info.image_height);
    jpeg_destroy_decompress(&info);
    delete result;
    throw ElvImageError("JPEG \"" + name + "\": too large (" + size + ")");
  }
  // Asks libjpeg to convert grayscale or YCbCr input to three-byte RGB, so every scanline holds
  // exactly output_width*3 bytes.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  *result = TlvBitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height), 24);
  std::vector<uint8_t> line(static_cast<size_t>(info.output_width) * 3);
  while (info.output_scanline < info.output_height) {
    int y = static_cast<int>(info.output_scanline);
    JSAMPROW row = line.data();
    jpeg_read_scanlines(&info, &row, 1);
    uint8_t* out = result->Row(y);
    for (size_t x = 0; x < info.output_width; ++x) {
      // libjpeg delivers R,G,B, but the bitmap stores B,G,R.
      out[x * 3 + 0] = line[x * 3 + 2];
      out[x * 3 + 1] = line[x * 3 + 1];
      out[x * 3 + 2] = line[x * 3 + 0];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  TlvBitmap out = std::move(*result);
  delete result;
  return out;
}

std::vector<uint8_t> EncodeJpeg(const TlvBitmap& bitmap, int quality) {
  jpeg_compress_struct info{};
  JpegError err{};
  info.err = jpeg_std_error(&err.Mgr);
  err.Mgr.error_exit = OnJpegError;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  if (setjmp(err.Jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    throw ElvImageError(std::string("JPEG encoding: ") + err.Message);
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(bitmap.Width());
  info.image_height = static_cast<JDIMENSION>(bitmap.Height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so the input description above must be set first.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> line(static_cast<size_t>(bitmap.Width()) * 3);
  const int bpp = bitmap.BytesPerPixel();
  while (info.next_scanline < info.image_height) {
    const uint8_t* in = bitmap.Row(static_cast<int>(info.next_scanline));
    for (int x = 0; x < bitmap.Width(); ++x) {
      // Takes bytes 2, 1 and 0 of each bpp-byte pixel. This lets 24-bit and 32-bit bitmaps both
      // encode, and any fourth byte is dropped.
      line[x * 3 + 0] = in[x * bpp + 2];
      line[x * 3 + 1] = in[x * bpp + 1];
      line[x * 3 + 2] = in[x * bpp + 0];
    }
    JSAMPROW row = line.data();
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // jpeg_mem_dest allocated and grew buffer itself, so its bytes are copied into a vector before
  // it is freed.
  std::vector<uint8_t> out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

}  // namespace glyphora
