#pragma once
// The sound system on OpenAL Soft's wave-file driver, with the game's own resources:
// open it, play, close it, and look at what came out.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "lexicon/lvRandom.h"
#include "platform/lvResources.h"
#include "shell/lv3DSound.h"
#include "tests/sound/wave_capture.h"

namespace glyphora::test {

class SoundCapture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The sound system on the wave device, listening from the origin towards -Z.
  Tlv3DSound& Open();
  // Runs for that long with Poll() every 10 ms, as the main window does.
  void Run(double seconds);
  TCapture Close();
  // A tone file of `hz` (mono, 44.1 kHz) written with libsndfile; format by extension
  // (.wav, .mp3, .ogg).
  std::filesystem::path Tone(const std::string& name, double hz, double seconds);

  std::filesystem::path Folder;
  TlvResources Resources;
  TlvRandom Random{7};
  std::unique_ptr<Tlv3DSound> Sound;
  std::vector<std::string> Told;

 public:
  SoundCapture();
};

}  // namespace glyphora::test
