// Our own sounds as the game embeds them: the nine effects and the two pieces of music
// are there, decode, and have the lengths and levels they were made with.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/lvAudioFile.h"
#include "resources/GameResources.h"
#include "shell/lv3DSound.h"
#include "shell/lvResourceList.h"

namespace glyphora {
namespace {

// Facts about one decoded resource: its length, its loudest sample in dB below full scale, and its
// channel count. The defaults stand for nothing decoded.
struct TFacts {
  double Seconds = 0;
  double PeakDb = -96;
  int Channels = 0;
};

// Decodes a whole embedded resource 4096 frames at a time, counting frames and tracking the
// largest absolute sample over every channel.
TFacts Decode(const std::string& kind, const std::string& name) {
  const TlvResources resources(GameResources());
  TlvAudioFile file(resources.Get(kind, name), name);
  TFacts facts;
  facts.Channels = file.Channels();
  // 4096 interleaved frames, so the block grows with the channel count.
  std::vector<int16_t> block(4096 * static_cast<size_t>(file.Channels()));
  int64_t frames = 0;
  int peak = 0;
  for (size_t got; (got = file.Read(block.data(), 4096)) > 0;) {
    frames += static_cast<int64_t>(got);
    // Widening to int before abs lets -32768 count as 32768.
    for (size_t i = 0; i < got * static_cast<size_t>(file.Channels()); ++i) peak = std::max(peak, std::abs(int{block[i]}));
  }
  facts.Seconds = static_cast<double>(frames) / file.SampleRate();
  // A peak of 16384 gives 20·log10(0.5) ≈ -6.02 dB. max(1, peak) turns silence into about -90.3 dB
  // instead of the log of zero.
  facts.PeakDb = 20 * std::log10(std::max(1, peak) / 32768.0);
  return facts;
}

TEST(SoundResources, TheNineEffectsAreShortMonoAndNearFullLevel) {
  // Every effect in the table must be mono, last between 0.05 and 1.01 s, and peak between -6 and
  // 0 dB.
  for (const TlvSoundEffect& effect : kSoundEffects) {
    const TFacts f = Decode("MPEGSFX", effect.Resource);
    EXPECT_EQ(f.Channels, 1) << effect.Resource;
    EXPECT_GT(f.Seconds, 0.05) << effect.Resource;
    EXPECT_LT(f.Seconds, 1.01) << effect.Resource;
    EXPECT_GT(f.PeakDb, -6) << effect.Resource;
    EXPECT_LT(f.PeakDb, 0) << effect.Resource;
  }
  // The watch's tick loops: one second a tick.
  EXPECT_NEAR(Decode("MPEGSFX", "WatchTick").Seconds, 1.0, 0.01);
}

TEST(SoundResources, TheTwoPiecesOfMusicAreStereoAndLongEnough) {
  struct TCase {
    const char* Name;
    double AtLeast;
  };
  for (const TCase c : {TCase{"Logo", 15}, TCase{"Intro", 40}}) {
    const TFacts f = Decode("MPEG", c.Name);
    EXPECT_EQ(f.Channels, 2) << c.Name;
    EXPECT_GT(f.Seconds, c.AtLeast) << c.Name;
    EXPECT_GT(f.PeakDb, -6) << c.Name;
    EXPECT_LT(f.PeakDb, 0) << c.Name;
  }
}

TEST(SoundResources, TheListingShowsLengthAndPeak) {
  const std::string list = ListResources(TlvResources(GameResources()));
  const size_t at = list.find("\nWatchTick MPEGSFX ");
  ASSERT_NE(at, std::string::npos);
  // Cuts out the WatchTick line alone, from just after its leading newline up to the next newline.
  const std::string line = list.substr(at + 1, list.find('\n', at + 1) - at - 1);
  EXPECT_NE(line.find(" seconds=1.00 peak=-"), std::string::npos) << line;
  EXPECT_NE(list.find("\nIntro MPEG "), std::string::npos);
}

}  // namespace
}  // namespace glyphora
