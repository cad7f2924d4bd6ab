/*
 * Gives each sound test its own scratch folder and a sound system that mixes onto the wave-file
 * device, then returns what that device recorded. SetUp points the library at the wave driver
 * before any device is opened. Open builds the sound system and collects its messages in Told. Run
 * drives Poll for a span of wall-clock time. Close destroys the sound system, which finishes the
 * capture file before ReadCapture reads it. Tone writes test signals into the scratch folder.
 */
#include "tests/sound/sound_fixture.h"

#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "resources/GameResources.h"

namespace glyphora::test {

SoundCapture::SoundCapture() : Resources(GameResources()) {}

void SoundCapture::SetUp() {
  UseWaveDevice();
  // The folder name carries the process id and the test name, so parallel processes and tests
  // never share it; removing it first clears what an aborted run left behind.
  Folder = std::filesystem::temp_directory_path() /
           ("glyphora-sound-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(Folder);
  std::filesystem::create_directories(Folder);
}

void SoundCapture::TearDown() {
  // The sound system goes first, so it is gone before the files it may be playing from the folder
  // are deleted.
  Sound.reset();
  std::filesystem::remove_all(Folder);
}

Tlv3DSound& SoundCapture::Open() {
  Sound = std::make_unique<Tlv3DSound>(Resources, Random, "No MP3 music files available",
                                       [this](const std::string& line) { Told.push_back(line); });
  // Told[0] is the first message the sound system reported, shown as the reason the device did not
  // open.
  if (!Sound->Initialised) ADD_FAILURE() << "the wave device did not open: " << (Told.empty() ? "" : Told[0]);
  Sound->SetListener({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
  return *Sound;
}

void SoundCapture::Run(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (Sound) Sound->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

TCapture SoundCapture::Close() {
  if (Sound) Sound->FadeMusic = false;  // no fade-out wait at the end
  // Destroying the sound system closes the device, and only then is the capture file complete
  // enough to read.
  Sound.reset();
  return ReadCapture(CaptureFile());
}

std::filesystem::path SoundCapture::Tone(const std::string& name, double hz, double seconds) {
  const std::filesystem::path file = Folder / name;
  const std::string ext = file.extension().string();
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 1;
  info.format = ext == ".mp3"   ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III
                : ext == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS
                                : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  EXPECT_NE(out, nullptr) << sf_strerror(nullptr);
  // The sample count is seconds times the rate: 1.2 s gives 52920 samples. The 0.5 amplitude keeps
  // the tone about 6 dB below full scale.
  std::vector<float> samples(static_cast<size_t>(seconds * 44100));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * hz * i / 44100));
  sf_writef_float(out, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(out);
  return file;
}

}  // namespace glyphora::test
