#pragma once
// Picture formats: JPEG through libjpeg, Windows BMP (read and write), PNG through
// libpng (write). Errors raise ElvImageError naming the picture.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/lvBitmap.h"

namespace glyphora {

// Decodes a baseline or progressive JPEG (grey or colour) into a 24-bit bitmap.
TlvBitmap DecodeJpeg(std::span<const uint8_t> data, const std::string& name);
// Encodes a bitmap as a colour JPEG (used by the stand-in picture generator).
std::vector<uint8_t> EncodeJpeg(const TlvBitmap& bitmap, int quality);

// Reads an uncompressed 24- or 32-bit BMP (bottom-up or top-down) into a bitmap of
// the same depth; 8-bit palette BMPs become 24-bit.
TlvBitmap DecodeBmp(std::span<const uint8_t> data, const std::string& name);
// Writes a 24-bit BMP file (bottom-up rows padded to 4 bytes).
std::vector<uint8_t> EncodeBmp(const TlvBitmap& bitmap);
void SaveBmp(const TlvBitmap& bitmap, const std::filesystem::path& file);

// Writes an 8-bit RGB PNG.
void SavePng(const TlvBitmap& bitmap, const std::filesystem::path& file);
// Reads a PNG file into a 24-bit bitmap (used by tests that look at screenshots).
TlvBitmap LoadPng(const std::filesystem::path& file);

}  // namespace glyphora
