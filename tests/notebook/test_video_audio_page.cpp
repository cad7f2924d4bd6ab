// VIDEO AND SOUND: the lighting's tracking, the volumes, the audio part without
// sound output, the resolution's test and apply, reverting, and stored values out of
// range.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "notebook/lvGLNBVideoAudio.h"
#include "platform/lvEvents.h"
#include "render/lvGLThread.h"
#include "render/lvGLVideoModeManager.h"
#include "tests/notebook/notebook_fixture.h"

namespace glyphora::test {
namespace {

// A display offering three modes at 1920 x 1080 now.
class TTestDisplay : public TlvDisplay {
 public:
  // The three offered modes, in the order Modes() returns them; one press on the resolution
  // slider's MinusButton from 1920 x 1080 is expected to land on 1280 x 720.
  std::vector<TlvDisplayMode> Offered{{1024, 768, 24, 60}, {1280, 720, 24, 60}, {1920, 1080, 24, 60}};
  // What CurrentMode() reports; SwitchMode and RestoreMode overwrite it, so tests read
  // Display.Screen to see which mode is really in force.
  TlvDisplayMode Screen{1920, 1080, 24, 60};
  // Starts value-initialised; GetGammaRamp hands back whatever SetGammaRamp last stored, so the
  // manager reads back its own writes.
  TlvGammaRamp Ramp{};

  std::vector<TlvDisplayMode> Modes() override { return Offered; }
  TlvDisplayMode DesktopMode() override { return {1920, 1080, 24, 60}; }
  TlvDisplayMode CurrentMode() override { return Screen; }
  bool TestMode(const TlvDisplayMode&) override { return true; }
  bool SwitchMode(const TlvDisplayMode& m) override {
    // The refresh rate is set to 60 whatever the requested mode carries.
    Screen = {m.Width, m.Height, m.BitsPerPixel, 60};
    return true;
  }
  void RestoreMode(const TlvDisplayMode& d) override { Screen = d; }
  void PlaceWindow(bool, int, int, int, int) override {}
  bool GetGammaRamp(TlvGammaRamp& r) override {
    r = Ramp;
    return true;
  }
  bool SetGammaRamp(const TlvGammaRamp& r) override {
    Ramp = r;
    return true;
  }
};

class VideoAudioPage : public ::testing::Test {
 protected:
  // withVideo: a video mode manager over the test display.
  void Make(bool withVideo, bool sound = true) {
    if (withVideo) {
      // The clock lambda reads the fixture's Clock on each call, so assigning Clock later moves
      // the manager's time forward without a real wait.
      Video = std::make_unique<TlvVideoModeManager>(Display, Rig.Settings, [this] { return Clock; });
      // When withVideo is false, Host.Video is left unset and the page has no video part; one test
      // checks that the resolution slider is then disabled.
      Host.Video = Video.get();
    }
    Host.SoundAvailable = sound;
    Host.SetMusicVolume = [this](int v) { Music.push_back(v); };
    Host.SetEffectsVolume = [this](int v) { Effects.push_back(v); };
    // No music ever counts as playing, so each volume change that starts music plays "Intro" (see
    // the volume test).
    Host.IsMusicPlaying = [] { return false; };
    Host.PlayResource = [this](const std::string& name) { Played.push_back(name); };
    Host.PlayEffect = [this](int effect, const TVector3& at) {
      ++EffectsHeard;
      EXPECT_EQ(effect, 1);
      EXPECT_FLOAT_EQ(at.X, 10.5f);
      EXPECT_FLOAT_EQ(at.Y, 0.25f);
    };
    Page = std::make_unique<TlvGLNBVideoAudio>(*Rig.Env, Host);
    Page->NotebookPosition = [] { return TVector3{10.5f, 0.125f, -10.5f}; };
    Page->OnReturn = [this](TlvGLGUI&) { ++Returned; };
    Rig.Show(*Page);
  }
  // A press on the slider at that fraction of its width (0..1).
  void Press(const TlvGLNBTrackBar& s, double at) {
    // Maps the fraction to a pixel column: 0.0 hits Left and 1.0 hits Left + Width - 1, the last
    // column. For example, Left 100 and Width 201 at 0.25 click x = 150. The click is on the
    // vertical middle.
    Rig.Click(*Page, s.Left + static_cast<int>(at * (s.Width - 1)), s.Top + s.Height / 2);
  }
  // Reads the manager's live gamma values rather than the sliders, so tests can compare what is in
  // force with what is shown.
  std::array<int, 3> Gammas() const { return {Video->GammaRed, Video->GammaGreen, Video->GammaBlue}; }

  NotebookRig Rig;
  TTestDisplay Display;
  // Starts at 0; the resolution test sets it to 10001 so that one Poll passes the ten-second test
  // deadline in a single step.
  uint32_t Clock = 0;
  std::unique_ptr<TlvVideoModeManager> Video;
  TlvNotebookHost Host;
  std::unique_ptr<TlvGLNBVideoAudio> Page;
  std::vector<int> Music, Effects;
  std::vector<std::string> Played;
  int EffectsHeard = 0, Returned = 0;
};

// The cases run in order on one page. In the first, tracking is turned on and red goes from 10 to
// 11, and all three sliders take that new value. In the second, tracking is off, so red alone goes
// from 11 to 12 while green and blue stay at 11.
TEST_F(VideoAudioPage, WithTrackingOnTheRedSliderMovesGreenAndBlueToo) {
  Make(true);
  struct Case {
    bool tracking;
    std::array<int, 3> expect;
  } cases[] = {{true, {11, 11, 11}}, {false, {12, 11, 11}}};
  for (const Case& c : cases) {
    // A click flips the box, so it is clicked only when its state differs from the case.
    if (Page->Tracking->Checked != c.tracking) Rig.Click(*Page, *Page->Tracking);
    Rig.Click(*Page, Page->GammaSliders[0]->PlusButton);
    SCOPED_TRACE(c.tracking ? "tracking" : "not tracking");
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(Page->GammaSliders[k]->Position, c.expect[k]) << k;
    // The manager's values already match the sliders, before Apply is pressed.
    EXPECT_EQ(Gammas(), c.expect) << "the lighting is in force at once";
    EXPECT_TRUE(Page->ApplyButton->Enabled);
  }
}

// The volume sliders run from 0 to 20 and map linearly onto 0..10000 (500 per step): 20 gives
// 10000, 0 gives 0, and 4 gives 2000 in the leaving test.
TEST_F(VideoAudioPage, AVolumeSliderAtTwentyGivesTenThousandAndAtZeroNothing) {
  Make(false);
  // Drops the volumes pushed while the page was being built, so only the two presses are counted.
  Music.clear();
  Effects.clear();
  Press(*Page->MusicSlider, 1.0);
  Press(*Page->EffectsSlider, 0.0);
  EXPECT_EQ(Page->MusicSlider->Position, 20);
  EXPECT_EQ(Page->EffectsSlider->Position, 0);
  EXPECT_EQ(Music, std::vector<int>{10000});
  EXPECT_EQ(Effects, std::vector<int>{0});
  EXPECT_EQ(EffectsHeard, 2) << "each new level is heard";
  // IsMusicPlaying always returns false, so each of the two presses starts "Intro" again.
  EXPECT_EQ(Played, (std::vector<std::string>{"Intro", "Intro"})) << "music starts when none plays";
}

// On a fresh rig, Apply stores no volume because the "Video Audio" section does not exist. Once
// StoreSettings creates that section (with only a gamma key), Apply stores both volumes: 20 for a
// press at the right end, and 5 for a press a quarter of the way along.
TEST_F(VideoAudioPage, VolumesAreStoredOnlyWhereTheirKeyAlreadyExists) {
  Make(false);
  Press(*Page->MusicSlider, 1.0);
  Rig.Click(*Page, *Page->ApplyButton);
  EXPECT_EQ(Rig.Value("Video Audio", "Music volume"), "");
  // Apply disables itself even when nothing was written.
  EXPECT_FALSE(Page->ApplyButton->Enabled);

  Rig.StoreSettings("[Video Audio]\nGamma red = int:10\n");
  Press(*Page->MusicSlider, 1.0);
  Press(*Page->EffectsSlider, 0.25);
  Rig.Click(*Page, *Page->ApplyButton);
  EXPECT_EQ(Rig.Value("Video Audio", "Music volume"), "20");
  EXPECT_EQ(Rig.Value("Video Audio", "Effects volume"), "5");
}

// With sound unavailable, the audio heading, sliders (including the slider's own plus button),
// track slider, track name and the "Music" caption are all disabled. A click on the plus button
// leaves the music volume at its default of 10.
TEST_F(VideoAudioPage, WithoutSoundOutputTheAudioPartIsDisabledAndTheTrackNeedsFiles) {
  Make(false, false);
  for (const TlvGLGUI* c : {static_cast<TlvGLGUI*>(Page->AudioHeading), static_cast<TlvGLGUI*>(Page->MusicSlider),
                            static_cast<TlvGLGUI*>(&Page->MusicSlider->PlusButton),
                            static_cast<TlvGLGUI*>(Page->EffectsSlider), static_cast<TlvGLGUI*>(Page->TrackSlider),
                            static_cast<TlvGLGUI*>(Page->TrackName)})
    EXPECT_FALSE(c->Enabled);
  EXPECT_NE(Page->FindCaption("Music"), nullptr);
  EXPECT_FALSE(Page->FindCaption("Music")->Enabled);
  EXPECT_FALSE(Page->ResolutionSlider->Enabled) << "no video mode manager: no video part";
  Rig.Click(*Page, Page->MusicSlider->PlusButton);
  EXPECT_EQ(Page->MusicSlider->Position, 10);

  // The old page is destroyed first, then rebuilt by Make so that the new page is built over the
  // track callbacks set below.
  Page.reset();
  int tracks = 0;
  // tracks is captured by reference, so raising it to 4 later is seen on the next UpdateFrame
  // without rebuilding the page.
  Host.TrackCount = [&] { return tracks; };
  Host.TrackIndex = [] { return 2; };
  Host.TrackCaption = [] { return std::string("/data/Music/Evening Tide.mp3"); };
  Make(false, true);
  EXPECT_TRUE(Page->MusicSlider->Enabled);
  EXPECT_FALSE(Page->TrackSlider->Enabled) << "no music files";
  tracks = 4;
  Page->UpdateFrame();
  EXPECT_TRUE(Page->TrackSlider->Enabled);
  // With 4 tracks, Max is 4 - 1 = 3 and the position is TrackIndex's 2. The name shown is the
  // caption path without its folder or extension.
  EXPECT_EQ(Page->TrackSlider->Max, 3);
  EXPECT_EQ(Page->TrackSlider->Position, 2);
  EXPECT_EQ(Page->TrackName->Caption, "Evening Tide");
}

// Each case sets the thread's idle time and refreshes the page. The figure is rounded to the
// nearest whole number (12.4 gives 12, -3.6 gives -4). It shows "**" once its size passes 99 (150
// and -120). State is 1 for the positive cases and 0 for the negative ones.
TEST_F(VideoAudioPage, TheIdleFigureIsRoundedHotWhilePositiveAndStarsBeyondNinetyNine) {
  // Only this thread's IdleTime is driven by the test; the page reads it through Host.Thread on
  // each UpdateFrame.
  TGLThread thread(true, nullptr, nullptr, 30, [] { return 0u; });
  Host.Thread = &thread;
  Make(false);
  struct Case {
    float idle;
    const char* shown;
    int state;
  } cases[] = {{12.4f, "12", 1}, {-3.6f, "-4", 0}, {0.2f, "0", 1}, {99.4f, "99", 1}, {150, "**", 1}, {-120, "**", 0}};
  for (const Case& c : cases) {
    thread.IdleTime = c.idle;
    Page->UpdateFrame();
    EXPECT_EQ(Page->IdleFigure->Caption, c.shown) << c.idle;
    EXPECT_EQ(Page->IdleFigure->State, c.state) << c.idle;
  }
}

TEST_F(VideoAudioPage, TheResolutionIsTestedForTenSecondsAndAppliedForGood) {
  Make(true);
  Video->SetFullScreen(true);
  // Revert makes the page read the mode in force again. Test stays disabled while the chosen mode
  // is the current one.
  Page->Revert();
  EXPECT_EQ(Page->ModeLabel->Caption, "1920 x 1080");
  EXPECT_FALSE(Page->TestButton->Enabled);
  Rig.Click(*Page, Page->ResolutionSlider->MinusButton);
  EXPECT_EQ(Page->ModeLabel->Caption, "1280 x 720");
  ASSERT_TRUE(Page->TestButton->Enabled);
  // Test switches the display at once and sets a revert deadline, but writes no setting.
  Rig.Click(*Page, *Page->TestButton);
  EXPECT_EQ(Display.Screen.Width, 1280);
  EXPECT_TRUE(Video->RevertDeadline.has_value()) << "a tentative switch";
  EXPECT_EQ(Rig.Value("Video Audio", "Video width"), "");

  // Apply stores the tried mode's width and height and disables both buttons.
  Rig.Click(*Page, *Page->ApplyButton);
  EXPECT_EQ(Rig.Value("Video Audio", "Video width"), "1280");
  EXPECT_EQ(Rig.Value("Video Audio", "Video height"), "720");
  EXPECT_FALSE(Page->TestButton->Enabled);
  EXPECT_FALSE(Page->ApplyButton->Enabled);
  // Moving past the deadline and polling leaves the screen at 1280, because the tentative switch
  // was made permanent by Apply.
  Clock = 10001;
  Video->Poll();
  EXPECT_EQ(Display.Screen.Width, 1280) << "the stored mode is the one tried";
}

// Stored values are gammas 8, 9, 10 and music 4. Each way of leaving is tried after the same
// changes on one page. With tracking on, green's plus takes green from 9 to 10, and all three take
// that value, giving {10, 10, 10}.
TEST_F(VideoAudioPage, LeavingWithoutApplyRevertsTheLightingAndTheVolumes) {
  Rig.StoreSettings("[Video Audio]\nGamma red = int:8\nGamma green = int:9\nGamma blue = int:10\nMusic volume = int:4\n");
  Make(true);
  EXPECT_EQ(Gammas(), (std::array<int, 3>{8, 9, 10}));
  EXPECT_EQ(Page->MusicSlider->Position, 4);
  struct Way {
    const char* name;
    std::function<void()> leave;
  } ways[] = {
      {"Return", [&] { Rig.Click(*Page, *Page->FindCaption("< Return")); }},
      {"the X", [&] { Rig.Click(*Page, Page->CloseButton); }},
      {"a right click", [&] { Rig.Click(*Page, 256, 950, mbRight); }},
      {"Escape", [&] { Rig.Key(*Page, vk::Escape); }},
  };
  // Each pass repeats the same edits, so every way starts from the reverted state left by the one
  // before it.
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Rig.Click(*Page, Page->GammaSliders[1]->PlusButton);
    Press(*Page->MusicSlider, 1.0);
    ASSERT_EQ(Gammas(), (std::array<int, 3>{10, 10, 10}));
    way.leave();
    EXPECT_EQ(Gammas(), (std::array<int, 3>{8, 9, 10}));
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(Page->GammaSliders[k]->Position, Gammas()[k]);
    EXPECT_EQ(Page->MusicSlider->Position, 4);
    // The reverted level 4 is pushed again: 4 × 500 = 2000.
    EXPECT_EQ(Music.back(), 2000);
    EXPECT_FALSE(Page->ApplyButton->Enabled);
  }
  // Across the four ways of leaving, OnReturn fires once in total, though each way reverts the
  // edits.
  EXPECT_EQ(Returned, 1);
}

// Gammas are clamped to 0..15: red 99 becomes 15, green -2 becomes 0, and blue is missing so it
// takes its default of 10. Music -5 becomes 0, and effects 40 becomes 20, which gives 10000. Each
// of the four problems is told once, with the file name, the key and the stored value.
TEST_F(VideoAudioPage, StoredValuesOutOfRangeFallBackToTheNearestAndAreTold) {
  Rig.StoreSettings(
      "[Video Audio]\nGamma red = int:99\nGamma green = int:-2\nMusic volume = int:-5\nEffects volume = int:40\n");
  Make(true);
  EXPECT_EQ(Gammas(), (std::array<int, 3>{15, 0, 10}));
  EXPECT_EQ(Page->GammaSliders[0]->Position, 15);
  EXPECT_EQ(Page->GammaSliders[1]->Position, 0);
  EXPECT_EQ(Page->MusicSlider->Position, 0);
  EXPECT_EQ(Page->EffectsSlider->Position, 20);
  EXPECT_EQ(Music.back(), 0);
  EXPECT_EQ(Effects.back(), 10000);
  const std::pair<const char*, const char*> told[] = {
      {"Gamma red", "int:99"}, {"Gamma green", "int:-2"}, {"Music volume", "int:-5"}, {"Effects volume", "int:40"}};
  ASSERT_EQ(Rig.Told.size(), 4u);
  for (const auto& [name, value] : told) {
    const bool found = std::any_of(Rig.Told.begin(), Rig.Told.end(), [&](const std::string& line) {
      return line.find("Glyphora3D.conf") != std::string::npos && line.find(name) != std::string::npos &&
             line.find(value) != std::string::npos;
    });
    EXPECT_TRUE(found) << name;
  }
  // Revert reads the settings again but raises no second notice for the same values.
  Page->Revert();
  EXPECT_EQ(Rig.Told.size(), 4u) << "each told once";
}

}  // namespace
}  // namespace glyphora::test
