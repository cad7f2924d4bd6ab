// VIDEO AND SOUND: what the controls do, the per-frame figures, reverting and storing.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "notebook/lvGLNBFontUtils.h"
#include "notebook/lvGLNBVideoAudio.h"
#include "platform/lvEvents.h"
#include "platform/lvRegistry.h"
#include "platform/lvSettingsNames.h"
#include "render/lvGLThread.h"
#include "render/lvGLVideoModeManager.h"

namespace glyphora {

void TlvGLNBVideoAudio::ResolutionChanged() {
  // Without a video mode manager the slider changes nothing. Test is offered only when the slider
  // is on a mode other than the one in force, so returning the slider to the current mode disables
  // it again.
  if (!Host.Video) return;
  const int at = ResolutionSlider->Position;
  ModeLabel->SetCaption(Host.Video->ModeText(at));
  TestButton->SetEnabled(at != Host.Video->CurrentModeIndex());
  ApplyButton->SetEnabled(true);
}

void TlvGLNBVideoAudio::GammaChanged(const TlvGLNBTrackBar& sender) {
  // With Tracking checked, the other two sliders take the moved one's position quietly. All three
  // then go to SetGamma together, so red, green and blue stay equal.
  if (Tracking->Checked)
    for (TlvGLNBTrackBar* s : GammaSliders)
      if (s != &sender) s->SetPositionQuietly(sender.Position);
  if (Host.Video) Host.Video->SetGamma(GammaSliders[0]->Position, GammaSliders[1]->Position, GammaSliders[2]->Position);
  ApplyButton->SetEnabled(true);
}

void TlvGLNBVideoAudio::SetVolume(int tag, int position) {
  // Tag 1 is music and any other tag is effects. The slider step becomes a volume, so position 12
  // is played at 6000. A missing host callback makes this do nothing.
  const auto& set = tag == 1 ? Host.SetMusicVolume : Host.SetEffectsVolume;
  if (set) set(position * VolumeStep);
}

void TlvGLNBVideoAudio::VolumeChanged(const TlvGLNBTrackBar& sender) {
  // Starts the "Intro" track when no music plays, so a music change can be heard.
  if (Host.IsMusicPlaying && !Host.IsMusicPlaying() && Host.PlayResource) Host.PlayResource("Intro");
  SetVolume(sender.Tag, sender.Position);
  // A tile put down on the table beside the notebook, so the new level is heard.
  if (Host.PlayEffect) {
    // Without a notebook position the sound comes from the origin. Its height is always set to
    // 0.25.
    TVector3 at = NotebookPosition ? NotebookPosition() : ZeroVector;
    at.Y = 0.25f;
    Host.PlayEffect(1, at);
  }
  ApplyButton->SetEnabled(true);
}

void TlvGLNBVideoAudio::UpdateFrame() {
  if (Host.Thread) {
    const float idle = Host.Thread->IdleTime;
    // Any idle time whose rounded size is above 99 shows as "**", so the figure never needs more
    // than two digits. State 1 marks an idle time above zero.
    const long shown = RoundEven(idle);
    IdleFigure->SetState(idle > 0 ? 1 : 0);
    IdleFigure->SetCaption(std::labs(shown) > 99 ? "**" : std::to_string(shown));
  }
  const std::string caption = Host.TrackCaption ? Host.TrackCaption() : std::string();
  // Only the file stem of the track caption is shown, so "music/Theme.ogg" reads "Theme".
  TrackName->SetCaption(std::filesystem::path(caption).stem().string());
  const int count = Host.TrackCount ? Host.TrackCount() : 0;
  // The track slider is usable only with sound output and at least one track. With no tracks its
  // max is 0.
  TrackSlider->SetAllEnabled(Host.SoundAvailable && count > 0);
  const int max = std::max(0, count - 1);
  const int index = Host.TrackIndex ? Host.TrackIndex() : 0;
  // The slider is reset only when its range or track differs, not on every frame.
  if (TrackSlider->Max != max || TrackSlider->Position != std::clamp(index, 0, max)) {
    TrackSlider->SetMax(max);
    TrackSlider->SetPositionQuietly(index);
  }
}

void TlvGLNBVideoAudio::Revert() {
  TestButton->SetEnabled(false);
  if (Host.Video) {
    TlvVideoModeManager& video = *Host.Video;
    // The stored video settings are put back in force first, so the slider and gamma positions
    // below read the restored values. A negative mode index puts the slider at 0.
    video.ApplySettings();
    ResolutionSlider->SetPosition(std::max(0, video.CurrentModeIndex()));
    ModeLabel->SetCaption(video.ModeText(ResolutionSlider->Position));
    const int gammas[3] = {video.GammaRed, video.GammaGreen, video.GammaBlue};
    for (size_t k = 0; k < 3; ++k) GammaSliders[k]->SetPositionQuietly(gammas[k]);
  } else {
    for (TlvGLNBTrackBar* s : GammaSliders) s->SetPositionQuietly(settings::GammaDefault);
  }
  // Volumes stay at the default unless the settings key exists. The registry handle is scoped so
  // it is closed before the sliders move.
  int music = settings::VolumeDefault, effects = settings::VolumeDefault;
  {
    TlvRegistry reg(Env.Settings);
    if (reg.OpenKey(settings::VideoAudioKey, false)) {
      music = reg.ReadInteger(settings::MusicVolume, music, 0, 20);
      effects = reg.ReadInteger(settings::EffectsVolume, effects, 0, 20);
    }
  }
  MusicSlider->SetPositionQuietly(music);
  EffectsSlider->SetPositionQuietly(effects);
  // The sliders are moved quietly, so the stored levels are sent to the sound output here.
  SetVolume(1, music);
  SetVolume(2, effects);
  ApplyButton->SetEnabled(false);
}

void TlvGLNBVideoAudio::ApplyChanges() {
  if (Host.Video) {
    Host.Video->SetDisplayMode(Host.Video->ModeAt(ResolutionSlider->Position), false);
    Host.Video->SaveSettings();
  }
  TlvRegistry reg(Env.Settings);
  // The mode on the slider becomes the display mode and is saved along with the gamma settings.
  if (reg.OpenKey(settings::VideoAudioKey, false)) {  // this page never makes the key
    reg.WriteInteger(settings::MusicVolume, MusicSlider->Position);
    reg.WriteInteger(settings::EffectsVolume, EffectsSlider->Position);
  }
  TestButton->SetEnabled(false);
  ApplyButton->SetEnabled(false);
}

void TlvGLNBVideoAudio::CloseClick(TlvGLGUI& sender) {
  // Revert runs before the base close, so the page leaves with the stored settings in force.
  Revert();
  TlvGLNBPage::CloseClick(sender);
}

void TlvGLNBVideoAudio::PageKeyUp(TlvGLGUI& sender, int& key, unsigned shift) {
  // Escape and F6 both put back the stored settings before the base handles the key.
  if (key == vk::Escape || key == vk::F(6)) Revert();
  TlvGLNBPage::PageKeyUp(sender, key, shift);
}

void TlvGLNBVideoAudio::PageMouseUp(TlvGLGUI& sender, int x, int y, bool inside, int button) {
  // A right click reverts only while the close button is enabled, matching when it closes the
  // page.
  if (button == mbRight && CloseButton.Enabled) Revert();
  TlvGLNBPage::PageMouseUp(sender, x, y, inside, button);
}

}  // namespace glyphora
