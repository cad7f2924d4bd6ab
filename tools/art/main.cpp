// glyphora-art OUTDIR: generates the game's own models and pictures into
// OUTDIR/3df, OUTDIR/jpeg and OUTDIR/bitmap, the same bytes on every run.
// glyphora-art --preview SHEET.png ZOOM PICTURE...: a contact sheet for review.
// glyphora-art --view-meshes DIR: four views of every generated mesh, DIR/<Name>.png.
// glyphora-art --icons DIR: the program's icon, DIR/<N>x<N>/apps/glyphora3d.png.
// glyphora-art --saver OUTDIR: the screen saver's own set, in the same folder layout.

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/art/ArtGenerators.h"
#include "tools/art/ArtPreview.h"

int main(int argc, char** argv) {
  if (argc >= 5 && std::string(argv[1]) == "--preview") {
    try {
      glyphora::art::WritePreview({argv + 4, argv + argc}, std::stoi(argv[3]), argv[2]);
    } catch (const std::exception& e) {
      std::cerr << "glyphora-art: " << e.what() << "\n";
      return 1;
    }
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--view-meshes") {
    try {
      glyphora::art::WriteMeshViews(argv[2]);
    } catch (const std::exception& e) {
      std::cerr << "glyphora-art: " << e.what() << "\n";
      return 1;
    }
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--icons") {
    try {
      glyphora::TlvFontRenderer fonts;
      glyphora::art::TArtText text(fonts);
      glyphora::art::WriteIcons(argv[2], text);
    } catch (const std::exception& e) {
      std::cerr << "glyphora-art: " << e.what() << "\n";
      return 1;
    }
    return 0;
  }
  const bool saver = argc == 3 && std::string(argv[1]) == "--saver";
  if (argc != 2 && !saver) {
    std::cerr << "usage: glyphora-art OUTDIR | glyphora-art --saver OUTDIR | glyphora-art --preview SHEET.png ZOOM "
                 "PICTURE...\n";
    return 2;
  }
  const char* dir = argv[argc - 1];
  try {
    glyphora::TlvFontRenderer fonts;
    glyphora::art::TArtOutput out(dir, fonts);
    if (saver) glyphora::art::WriteSaverResources(out);
    else glyphora::art::WriteAll(out);
    std::ofstream(std::filesystem::path(dir) / "stamp") << out.FileCount() << " files\n";
  } catch (const std::exception& e) {
    std::cerr << "glyphora-art: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
