/*
 * Writes meshes, JPEGs and bitmaps into per-kind subfolders of one base folder, which the
 * constructor creates. Every write goes through Write, and Write leaves the file untouched when
 * its bytes already match.
 */
#include "tools/art/ArtOutput.h"

#include <fstream>
#include <iterator>

#include "platform/lvImageFiles.h"

namespace glyphora::art {

TArtOutput::TArtOutput(std::filesystem::path dir, TlvFontRenderer& fonts) : Dir(std::move(dir)), Texts(fonts) {
  for (const char* kind : {"3df", "jpeg", "bitmap"}) std::filesystem::create_directories(Dir / kind);
}

void TArtOutput::Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  // Counts every request, including the unchanged files skipped below.
  ++Files;
  {
    // A missing file reads as empty, so any non-empty output is written. The inner scope closes
    // this reader before the file is opened for writing.
    std::ifstream old(file, std::ios::binary);
    std::vector<uint8_t> oldBytes((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (oldBytes == bytes) return;
  }
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw ElvImageError("cannot write " + file.string());
}

void TArtOutput::Mesh(const std::string& name, const TArtMesh& mesh) { Write(Dir / "3df" / (name + ".3df"), mesh.To3DF()); }

void TArtOutput::Jpeg(const std::string& name, const TArtCanvas& canvas) {
  // Quality 92 on the encoder's scale.
  Write(Dir / "jpeg" / (name + ".jpg"), EncodeJpeg(canvas.ToBitmap(), 92));
}

void TArtOutput::Bitmap(const std::string& name, const TArtCanvas& canvas) {
  Write(Dir / "bitmap" / (name + ".bmp"), EncodeBmp(canvas.ToBitmap()));
}

}  // namespace glyphora::art
