#pragma once
// The stand-in models and pictures, written into <out>/3df, <out>/jpeg, <out>/bitmap.

#include <filesystem>

#include "Mesh.h"

namespace standins {

Mesh Pencil();
Mesh WatchBody();
Mesh WatchFast();
void WriteModels(const std::filesystem::path& dir);
void WritePictures(const std::filesystem::path& jpegDir, const std::filesystem::path& bitmapDir);

}  // namespace standins
