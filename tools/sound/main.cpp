// glyphora-sound OUTDIR [--wav WAVDIR]: makes the game's sounds - the nine effects
// into OUTDIR/mpegsfx and the two pieces of music into OUTDIR/mpeg, as MP3, the same
// bytes on every run - and, with --wav, WAV copies for review.

#include <exception>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "tools/sound/SoundGenerators.h"
#include "tools/sound/SoundOutput.h"

namespace fs = std::filesystem;
using namespace glyphora::sound;

int main(int argc, char** argv) {
  // The program accepts exactly one argument, or three with --wav in the middle. Anything else
  // prints the usage and returns 2.
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--wav")) {
    std::cerr << "usage: glyphora-sound OUTDIR [--wav WAVDIR]\n";
    return 2;
  }
  // Each entry pairs the output file's base name with the function that renders it.
  const std::vector<std::pair<const char*, std::function<TTrack()>>> effects = {
      {"ButtonClick", ButtonClick}, {"TileOnBoard", TileOnBoard}, {"BoardDown", BoardDown},
      {"BookPageTurning", BookPageTurning}, {"TileInRack", TileInRack}, {"TileInBox", TileInBox},
      {"TileCollide", TileCollide}, {"TileOnTable", TileOnTable}, {"WatchTick", WatchTick}};
  const std::vector<std::pair<const char*, std::function<TTrack()>>> music = {{"Logo", LogoMusic},
                                                                              {"Intro", IntroMusic}};
  try {
    const fs::path out = argv[1];
    fs::create_directories(out / "mpegsfx");
    fs::create_directories(out / "mpeg");
    // An empty path means no WAV copies are written.
    const fs::path wav = argc == 4 ? fs::path(argv[3]) : fs::path();
    if (!wav.empty()) fs::create_directories(wav);
    int count = 0;
    // Effects go to mpegsfx and music to mpeg, while all WAV copies share one directory.
    for (const auto& [list, kind] : {std::pair{&effects, "mpegsfx"}, std::pair{&music, "mpeg"}}) {
      for (const auto& [name, make] : *list) {
        const TTrack track = make();
        WriteMp3(track, out / kind / (std::string(name) + ".mp3"));
        if (!wav.empty()) WriteWav(track, wav / (std::string(name) + ".wav"));
        ++count;
      }
    }
    // The stamp is written only after every sound succeeded, because any exception jumps past this
    // line. It records 11 sounds.
    std::ofstream(out / "stamp") << count << " sounds\n";
  } catch (const std::exception& e) {
    // Errors from creating directories or writing files are reported with the program's name and
    // exit code 1.
    std::cerr << "glyphora-sound: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
