/*
 * Routes OpenAL Soft's mixed output into a WAV file for this process, then turns that file back
 * into float samples to measure. UseWaveDevice writes the configuration and sets the environment
 * once. ReadCapture walks the RIFF chunks itself and reads samples from the start of the data
 * chunk to the end of the file. It fills a TCapture, whose Rms, ToneLevel and Onsets measure
 * overall level, the amplitude of one frequency, and sudden rises over chosen time spans.
 */
#include "tests/sound/wave_capture.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace glyphora::test {

std::filesystem::path CaptureFile() {
  // The process id in the name keeps test processes running at the same time from writing the same
  // capture.
  return std::filesystem::temp_directory_path() / ("glyphora-capture-" + std::to_string(getpid()) + ".wav");
}

std::filesystem::path WriteWaveConfig(const std::filesystem::path& folder, const std::filesystem::path& capture) {
  const std::filesystem::path conf = folder / "alsoft.conf";
  std::ofstream(conf) << "[general]\n"
                         "drivers = wave\n"
                         "channels = stereo\n"
                         "sample-type = int16\n"
                         "frequency = 44100\n"
                         "hrtf = false\n"
                         "dither = false\n"
                         "[wave]\n"
                         "file = " << capture.string() << "\n";
  return conf;
}

void UseWaveDevice() {
  // Later calls return at once, so the configuration is written and the environment is set only
  // once per process.
  static bool done = false;
  if (done) return;
  done = true;
  const std::filesystem::path conf = WriteWaveConfig(std::filesystem::temp_directory_path(), CaptureFile());
  const std::filesystem::path mine = std::filesystem::temp_directory_path() /
                                     ("glyphora-alsoft-" + std::to_string(getpid()) + ".conf");
  // alsoft.conf in the shared temp folder is only an intermediate name; the library is pointed at
  // a file named after this process.
  std::filesystem::rename(conf, mine);
  setenv("ALSOFT_CONF", mine.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  unsetenv("ALSOFT_LOGLEVEL");
}

double TCapture::Rms(int channel, double from, double to) const {
  const std::vector<float>& s = channel == 0 ? Left : Right;
  // Times become sample indexes: 0.1 s to 0.2 s at 44100 Hz covers samples 4410 to 8820. The end
  // is clipped to the recording, and an empty or reversed span gives 0.
  const size_t a = static_cast<size_t>(std::max(0.0, from) * Rate), b = std::min(s.size(), static_cast<size_t>(to * Rate));
  if (b <= a) return 0;
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(b - a));
}

double TCapture::ToneLevel(double hz, double from, double to) const {
  const size_t a = static_cast<size_t>(std::max(0.0, from) * Rate), b = std::min(Left.size(), static_cast<size_t>(to * Rate));
  if (b <= a) return 0;
  // w is the target frequency's angle per sample for the Goertzel recurrence: 1000 Hz at 44100 Hz
  // gives w ≈ 0.1425 rad.
  const double w = 2 * 3.14159265358979 * hz / Rate, c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (size_t i = a; i < b; ++i) {
    const double s = 0.5 * (Left[i] + Right[i]) + c * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
  // power is the squared magnitude of the frequency bin. For a sine of amplitude A over N samples
  // the bin is about A·N/2, so 2·sqrt(power)/N gives back A.
  return 2 * std::sqrt(std::max(0.0, power)) / static_cast<double>(b - a);  // the tone's amplitude
}

std::vector<double> TCapture::Onsets(double floor, double rise) const {
  // 44100 / 200 = 220 samples per window; a partial window at the end is dropped.
  const size_t step = static_cast<size_t>(Rate / 200);  // 5 ms windows
  std::vector<double> levels;
  for (size_t at = 0; at + step <= Left.size(); at += step) {
    double peak = 0;
    for (size_t i = at; i < at + step; ++i) peak = std::max(peak, static_cast<double>(std::fabs(Left[i]) + std::fabs(Right[i])));
    levels.push_back(peak);
  }
  std::vector<double> out;
  double last = -1;
  // k starts at 4 so the four earlier windows (20 ms) exist; a rise within the first 20 ms is
  // never reported.
  for (size_t k = 4; k < levels.size(); ++k) {
    const double before = std::max({levels[k - 1], levels[k - 2], levels[k - 3], levels[k - 4]});
    const double t = static_cast<double>(k) * 0.005;
    // With the 40 ms spacing, a second rise 30 ms after the last onset is not reported.
    if (levels[k] > floor && levels[k] > rise * before && (last < 0 || t - last >= 0.04)) {
      out.push_back(t);
      last = t;
    }
  }
  return out;
}

TCapture ReadCapture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    throw std::runtime_error(file.string() + ": no WAV file");
  auto u16 = [&](size_t at) { return static_cast<unsigned>(bytes[at] | (bytes[at + 1] << 8)); };
  auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | (u16(at + 2) << 16)); };
  TCapture c;
  int channels = 0, bits = 0, format = 0;
  size_t at = 12;
  // Each chunk has a 4-byte id and a 4-byte little-endian size. The walk stops at the data chunk
  // without using its size, since the driver fills it in only on close.
  while (at + 8 <= bytes.size()) {
    const uint32_t size = u32(at + 4);
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
      format = static_cast<int>(u16(at + 8));
      channels = static_cast<int>(u16(at + 10));
      c.Rate = static_cast<int>(u32(at + 12));
      bits = static_cast<int>(u16(at + 22));
      // 0xFFFE marks the extensible format, whose real format code is the first two bytes of the
      // sub-format at offset 24 of the chunk body.
      if (format == 0xFFFE) format = static_cast<int>(u16(at + 32));  // the extensible form's sub-format
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      at += 8;
      break;
    }
    // Chunks are padded to an even length, so an odd size skips one extra byte.
    at += 8 + size + (size & 1);
  }
  // Accepts stereo 16-bit PCM, or stereo 32-bit samples whose format code is 3 (float).
  if (channels != 2 || !(bits == 16 || (bits == 32 && format == 3)))
    throw std::runtime_error(file.string() + ": not 16-bit or float stereo");
  // Bytes per stereo frame: 4 for 16-bit, 8 for float.
  const size_t frameBytes = static_cast<size_t>(bits / 8 * 2);
  // Reads whole frames to the end of the file; a partial frame at the very end is ignored.
  for (; at + frameBytes <= bytes.size(); at += frameBytes) {
    for (int ch = 0; ch < 2; ++ch) {
      float v;
      if (bits == 16) {
        // Dividing by 32768 maps 16-bit samples into -1 up to just under 1.
        v = static_cast<int16_t>(u16(at + static_cast<size_t>(ch) * 2)) / 32768.0f;
      } else {
        const uint32_t raw = u32(at + static_cast<size_t>(ch) * 4);
        std::memcpy(&v, &raw, 4);
      }
      (ch == 0 ? c.Left : c.Right).push_back(v);
    }
  }
  return c;
}

}  // namespace glyphora::test
