#pragma once
// Where the generators put their work: <dir>/3df/<Name>.3df, <dir>/jpeg/<Name>.jpg and
// <dir>/bitmap/<Name>.bmp, the folder layout the resource embedding step reads.
// A file is rewritten only when its bytes change, so a rebuild re-embeds nothing.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/lvFontRenderer.h"
#include "tools/art/ArtCanvas.h"
#include "tools/art/ArtMesh.h"
#include "tools/art/ArtText.h"

namespace glyphora::art {

class TArtOutput {
 public:
  TArtOutput(std::filesystem::path dir, TlvFontRenderer& fonts);

  void Mesh(const std::string& name, const TArtMesh& mesh);
  // JPEG at a fixed high quality.
  void Jpeg(const std::string& name, const TArtCanvas& canvas);
  // Uncompressed 24-bit Windows bitmap.
  void Bitmap(const std::string& name, const TArtCanvas& canvas);

  TArtText& Text() { return Texts; }
  int FileCount() const { return Files; }

 private:
  void Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

  std::filesystem::path Dir;
  TArtText Texts;
  int Files = 0;
};

}  // namespace glyphora::art
