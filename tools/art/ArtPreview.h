#pragma once
// A contact sheet of generated pictures for reviewing the look: every picture of the
// listed files, decoded back from its file, laid out left to right in rows on a grey
// ground, scaled up by `zoom` (whole pixels), written as PNG. A file given as
// "shot.png@x,y,w,h" contributes only that rectangle (close-ups of screenshots).

#include <filesystem>
#include <string>
#include <vector>

namespace glyphora::art {

void WritePreview(const std::vector<std::filesystem::path>& pictures, int zoom, const std::filesystem::path& png);

}  // namespace glyphora::art
