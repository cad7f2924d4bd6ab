#pragma once
// What the game plays, as heard: OpenAL Soft's wave-file driver writes the mixed
// stereo output to a WAV file in real time. UseWaveDevice() points the library at a
// configuration of ours (once per process, before the first device is opened); each
// device opened afterwards overwrites CaptureFile(), which ReadCapture() reads back
// once the device is closed.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace glyphora::test {

// Writes the configuration (wave driver, 44.1 kHz 16-bit stereo, plain panning) and
// sets ALSOFT_CONF; the capture goes to a file of this process in the temp folder.
void UseWaveDevice();
std::filesystem::path CaptureFile();
// The same configuration for a child process: the file to put in ALSOFT_CONF.
std::filesystem::path WriteWaveConfig(const std::filesystem::path& folder, const std::filesystem::path& capture);

struct TCapture {
  int Rate = 0;
  std::vector<float> Left, Right;  // -1..1
  double Seconds() const { return Rate ? static_cast<double>(Left.size()) / Rate : 0; }
  // Root-mean-square level of a channel (0 left, 1 right) between two times (s).
  double Rms(int channel, double from, double to) const;
  // The level of one frequency (Goertzel), both channels mixed, between two times.
  double ToneLevel(double hz, double from, double to) const;
  // Times (s) where the level jumps up out of quiet: at least `rise` times the level of
  // the 20 ms before, above `floor`, and 40 ms after the last one.
  std::vector<double> Onsets(double floor, double rise) const;
};

// Reads a 16-bit or 32-bit float stereo WAV file; the sizes in its header are not
// trusted (the driver fills them in only when it closes).
TCapture ReadCapture(const std::filesystem::path& file);

}  // namespace glyphora::test
