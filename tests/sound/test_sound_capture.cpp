// The sound system as heard: what OpenAL Soft's wave-file driver records while it
// plays effects in the scene and music with its cross-fades and play list.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "tests/sound/sound_fixture.h"

namespace glyphora::test {
namespace {

// Effects are positional: the listener at the origin looks along -Z, so -X is its left.
TEST_F(SoundCapture, AnEffectIsLouderOnTheSideItLandsOn) {
  struct TCase {
    float X;
    int LouderChannel;
  };
  for (const TCase c : {TCase{-4, 0}, TCase{4, 1}}) {
    Tlv3DSound& sound = Open();
    sound.SetEffectsEnabled(true);
    sound.PlayEffect(SoundEffectIndex("TileOnBoard"), {c.X, 0, -2});
    Run(0.5);
    const TCapture heard = Close();
    const double louder = heard.Rms(c.LouderChannel, 0, heard.Seconds());
    const double softer = heard.Rms(1 - c.LouderChannel, 0, heard.Seconds());
    EXPECT_GT(louder, 0.005) << "x " << c.X;
    EXPECT_GT(louder, 2 * softer) << "x " << c.X;
  }
}

// Four "TileOnBoard" voices, the quietest of them far off on the left; a fifth request
// on the right takes that voice over, so the left channel loses it.
TEST_F(SoundCapture, AFifthTileOnBoardTakesOverTheQuietestVoice) {
  const int tile = SoundEffectIndex("TileOnBoard");
  double left[2] = {0, 0};
  for (int fifth = 0; fifth < 2; ++fifth) {
    Tlv3DSound& sound = Open();
    sound.SetEffectsEnabled(true);
    for (int i = 0; i < 3; ++i) sound.PlayEffect(tile, {3, 0, -1});
    sound.PlayEffect(tile, {-12, 0, -1});  // heard at a third of the others' level
    if (fifth) sound.PlayEffect(tile, {3, 0, -1});
    Run(0.5);
    const TCapture heard = Close();
    left[fifth] = heard.Rms(0, 0, heard.Seconds()) / std::max(1e-9, heard.Rms(1, 0, heard.Seconds()));
  }
  EXPECT_LT(left[1], 0.6 * left[0]) << "left/right with four voices " << left[0] << ", with the fifth " << left[1];
}

// "ButtonClick" has one voice and no take-over: a second click while the first still
// sounds is not heard.
TEST_F(SoundCapture, AOneVoiceEffectIsSkippedWhileItSounds) {
  Tlv3DSound& sound = Open();
  sound.SetEffectsEnabled(true);
  sound.PlayEffect(SoundEffectIndex("ButtonClick"), {-4, 0, -2});
  sound.PlayEffect(SoundEffectIndex("ButtonClick"), {4, 0, -2});
  Run(0.4);
  const TCapture heard = Close();
  EXPECT_GT(heard.Rms(0, 0, heard.Seconds()), 2 * heard.Rms(1, 0, heard.Seconds()));
}

// The effects volume of the settings page, 0..20 x 500.
TEST_F(SoundCapture, TheEffectsVolumeSetsTheirLevel) {
  struct TCase {
    int Slider;
    bool Heard;
  };
  for (const TCase c : {TCase{0, false}, TCase{10, true}, TCase{20, true}}) {
    Tlv3DSound& sound = Open();
    sound.SetEffectsEnabled(true);
    sound.SetEffectsGlobalVolume(c.Slider * 500);
    sound.PlayEffect(SoundEffectIndex("TileOnBoard"), {0, 0, -2});
    Run(0.4);
    const TCapture heard = Close();
    const double level = std::max(heard.Rms(0, 0, heard.Seconds()), heard.Rms(1, 0, heard.Seconds()));
    if (c.Heard) EXPECT_GT(level, 0.003) << "slider " << c.Slider;
    else EXPECT_LT(level, 1e-6) << "slider " << c.Slider;
  }
}

TEST_F(SoundCapture, EffectsAreSilentUntilEnabled) {
  Tlv3DSound& sound = Open();
  sound.PlayEffect(SoundEffectIndex("TileOnBoard"), {0, 0, -2});
  Run(0.3);
  const TCapture heard = Close();
  EXPECT_LT(heard.Rms(0, 0, heard.Seconds()), 1e-6);
}

// A new track while one plays: for 2 s both sound, the old one sliding down and the
// new one up; after that only the new one.
TEST_F(SoundCapture, ACrossFadeHasBothTracksForTwoSecondsThenOnlyTheNewOne) {
  const auto low = Tone("low.wav", 330, 8), high = Tone("high.wav", 1320, 8);
  Tlv3DSound& sound = Open();
  sound.PlayFile(low);
  Run(1.5);
  sound.PlayFile(high);
  Run(3.2);
  const TCapture heard = Close();
  // Where the first track starts (at full level: nothing played before it).
  double start = -1;
  for (double t = 0; t < 1.5 && start < 0; t += 0.01)
    if (heard.ToneLevel(330, t, t + 0.01) > 0.1) start = t;
  ASSERT_GE(start, 0) << "the first track was not heard";
  const double full = heard.ToneLevel(330, start + 0.3, start + 1.3);
  EXPECT_GT(full, 0.1);
  const double cross = start + 1.5;  // when the second track was asked for
  EXPECT_LT(heard.ToneLevel(1320, cross - 0.6, cross - 0.1), 0.01) << "the new track before its start";
  // Half way: both at about half their level.
  EXPECT_NEAR(heard.ToneLevel(330, cross + 0.9, cross + 1.1), full / 2, full * 0.2);
  EXPECT_NEAR(heard.ToneLevel(1320, cross + 0.9, cross + 1.1), full / 2, full * 0.2);
  // After the two seconds: the old one gone, the new one at full level.
  EXPECT_LT(heard.ToneLevel(330, cross + 2.3, cross + 2.9), 0.01);
  EXPECT_NEAR(heard.ToneLevel(1320, cross + 2.3, cross + 2.9), full, full * 0.15);
}

// F8 on the last track of the play list wraps round to the first, F7 on the first
// goes to the last.
TEST_F(SoundCapture, NextTrackOnTheLastWrapsToTheFirst) {
  std::filesystem::create_directories(Folder / "Music");
  const double tones[3] = {400, 800, 1600};
  for (int i = 0; i < 3; ++i) Tone("Music/" + std::to_string(i) + ".mp3", tones[i], 6);
  Tlv3DSound& sound = Open();
  sound.FadeMusic = false;
  sound.LoadPlayList({Folder / "Music"});
  ASSERT_EQ(sound.TrackCount(), 3);
  auto toneOf = [&](int index) { return tones[std::stoi(sound.PlayList[static_cast<size_t>(index)].stem().string())]; };
  sound.PlayTrack(0);
  sound.PreviousTrack();
  EXPECT_EQ(sound.TrackIndex, 2);
  Run(0.8);
  sound.NextTrack();
  EXPECT_EQ(sound.TrackIndex, 0);
  EXPECT_EQ(sound.TrackCaption, sound.PlayList[0].string());
  Run(1.0);
  const double first = toneOf(0), last = toneOf(2);
  const TCapture heard = Close();
  const double end = heard.Seconds();
  EXPECT_GT(heard.ToneLevel(first, end - 0.6, end - 0.1), 0.1);
  EXPECT_LT(heard.ToneLevel(last, end - 0.6, end - 0.1), 0.01);
  EXPECT_GT(heard.ToneLevel(last, 0.2, 0.7), 0.1);
}

// A Music folder with an MP3, an Ogg Vorbis file and a damaged file: the good ones
// play one after the other, the bad one is named once on stderr and passed over, and
// the music goes on.
TEST_F(SoundCapture, ADamagedMusicFileIsSkippedAndTheOthersPlay) {
  std::filesystem::create_directories(Folder / "Music");
  Tone("Music/Evening.mp3", 500, 1.2);
  Tone("Music/Morning.ogg", 1000, 1.2);
  std::ofstream(Folder / "Music" / "Broken.mp3") << "ID3 this is no music at all, only words";
  // What the decoding libraries might print on their own goes to a file of ours.
  std::fflush(stderr);
  const int savedStderr = dup(2);
  const int quiet = open((Folder / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(quiet, 2);
  Tlv3DSound& sound = Open();
  sound.LoadPlayList({Folder / "Music"});
  ASSERT_EQ(sound.TrackCount(), 3);
  sound.FadeMusic = false;
  sound.PlayTrack(0);
  Run(4.5);
  const bool playing = sound.IsMusicPlaying();
  const TCapture heard = Close();
  std::fflush(stderr);
  dup2(savedStderr, 2);
  close(savedStderr);
  close(quiet);
  std::ifstream printed(Folder / "stderr.txt");
  const std::string libraries((std::istreambuf_iterator<char>(printed)), std::istreambuf_iterator<char>());
  EXPECT_EQ(libraries, "") << "the libraries spoke for themselves";
  ASSERT_EQ(Told.size(), 1u);
  EXPECT_NE(Told[0].find("Broken.mp3"), std::string::npos) << Told[0];
  EXPECT_TRUE(playing);
  double mp3 = 0, ogg = 0;
  for (double t = 0; t + 0.2 < heard.Seconds(); t += 0.1) {
    mp3 = std::max(mp3, heard.ToneLevel(500, t, t + 0.2));
    ogg = std::max(ogg, heard.ToneLevel(1000, t, t + 0.2));
  }
  EXPECT_GT(mp3, 0.1);
  EXPECT_GT(ogg, 0.1);
}

// An empty or missing Music folder: nothing plays and the caption says so.
TEST_F(SoundCapture, NoMusicFilesShowTheCaption) {
  Tlv3DSound& sound = Open();
  sound.LoadPlayList({Folder / "Music"});
  sound.PlayTrack(0);
  EXPECT_EQ(sound.TrackCaption, "No MP3 music files available");
  EXPECT_FALSE(sound.IsMusicPlaying());
}

}  // namespace
}  // namespace glyphora::test
