// glyphora-standins OUTDIR: writes deterministic stand-in models and pictures of the
// right sizes and face layouts, for the resource pipeline to embed until real art lands.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "Standins.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: glyphora-standins OUTDIR\n";
    return 2;
  }
  try {
    std::filesystem::path out = argv[1];
    for (const char* kind : {"3df", "jpeg", "bitmap"}) std::filesystem::create_directories(out / kind);
    standins::WriteModels(out / "3df");
    standins::WritePictures(out / "jpeg", out / "bitmap");
    std::ofstream(out / "stamp") << "ok\n";
  } catch (const std::exception& e) {
    std::cerr << "glyphora-standins: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
