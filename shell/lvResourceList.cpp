/*
 * Builds the text of the resource listing: ListResources walks the entries in order, skips any
 * without a name, and writes one line of name, kind and size per entry. A 3DF entry of at least 8
 * bytes adds four counts read from its first four little-endian 16-bit words. MPEG and MPEGSFX
 * entries call SoundFacts, which decodes the whole sound to find its length and loudest sample,
 * and falls back to a short error note when decoding throws.
 */
#include "shell/lvResourceList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "platform/lvAudioFile.h"

namespace glyphora {

namespace {

// " seconds=S peak=P" (dBFS) of a sound resource, from decoding all of it.
std::string SoundFacts(const TlvResourceEntry& e) {
  try {
    TlvAudioFile file({e.Data, e.Size}, e.Name);
    std::vector<int16_t> block(4096 * static_cast<size_t>(file.Channels()));
    int64_t frames = 0;
    int peak = 0;
    // Reads up to 4096 frames a call until Read returns 0; the block holds that many frames times
    // the channel count, and frames counts per-channel frames, not samples.
    for (size_t got; (got = file.Read(block.data(), 4096)) > 0;) {
      frames += static_cast<int64_t>(got);
      for (size_t i = 0; i < got * static_cast<size_t>(file.Channels()); ++i) peak = std::max(peak, std::abs(int{block[i]}));
    }
    char text[64];
    // Full scale is 32768. A peak of 29205 gives 20 * log10(0.891), which is about -1.0 dBFS. Pure
    // silence would give minus infinity, so it is shown as -96.
    const double db = peak > 0 ? 20 * std::log10(peak / 32768.0) : -96.0;
    std::snprintf(text, sizeof text, " seconds=%.2f peak=%.1fdBFS", static_cast<double>(frames) / file.SampleRate(), db);
    return text;
  } catch (const std::exception& x) {
    // A sound that fails to decode still gets its line, with the exception's text in place of the
    // figures.
    return std::string(" undecodable: ") + x.what();
  }
}

}  // namespace

std::string ListResources(const TlvResources& resources) {
  std::ostringstream out;
  for (const TlvResourceEntry& e : resources.Entries()) {
    if (!e.Name || !*e.Name) continue;
    out << e.Name << " " << e.Kind << " " << e.Size;
    if (std::string(e.Kind) == "3DF" && e.Size >= 8) {
      // Word i is little-endian: bytes 0x34 0x00 give 52.
      auto u16 = [&](int i) { return e.Data[2 * i] | (e.Data[2 * i + 1] << 8); };
      out << " faces=" << u16(0) << " vertices=" << u16(1) << " normals=" << u16(2) << " texcoords=" << u16(3);
    }
    if (std::string(e.Kind) == "MPEG" || std::string(e.Kind) == "MPEGSFX") out << SoundFacts(e);
    out << "\n";
  }
  return out.str();
}

}  // namespace glyphora
