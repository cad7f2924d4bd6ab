// VIDEO AND SOUND: the page's controls and where they lie.
#include "notebook/lvGLNBVideoAudio.h"

#include <algorithm>

#include "notebook/lvGLNBFontUtils.h"
#include "render/lvGLVideoModeManager.h"

namespace glyphora {

namespace {

// The video part's labels are left at x 60; slider labels are instead right-aligned by
// AlignColumn.
constexpr int kLeft = 60;         // headings and the labels of the video part
constexpr int kSliderLeft = 180;  // every slider, 200 wide
constexpr int kSliderWidth = 200;

}  // namespace

TlvGLNBVideoAudio::TlvGLNBVideoAudio(TlvGLNBEnvironment& env, TlvNotebookHost& host) : TlvGLNBPage(env), Host(host) {
  SetTitle(env.Text(64));
  BuildVideo();
  BuildAudio();
  AddReturnButton(10, [this](TlvGLGUI&) {
    // Return calls Revert before OnReturn; Apply is the only button that calls ApplyChanges.
    Revert();
    if (OnReturn) OnReturn(*this);
  });
  ApplyButton = &AddApplyButton([this](TlvGLGUI&) { ApplyChanges(); });

  // Without a video manager or sound, the whole matching group, buttons included, is disabled
  // before Revert and UpdateFrame run.
  if (!Host.Video)
    for (TlvGLGUI* c : VideoControls) c->SetEnabled(false);
  if (!Host.SoundAvailable)
    for (TlvGLGUI* c : AudioControls) c->SetEnabled(false);
  Revert();
  UpdateFrame();
}

// Every slider has the same left and width, so one slider's minus button marks the column edge for
// all of them.
TlvGLNBTrackBar& TlvGLNBVideoAudio::AddSlider(int line, int max) {
  auto& s = Controls.Add<TlvGLNBTrackBar>(Fonts);
  s.Left = kSliderLeft;
  s.SetWidth(kSliderWidth);
  s.SetLine(line);
  s.SetMax(max);
  return s;
}

TlvGLNBLabel& TlvGLNBVideoAudio::ColumnLabel(int text, int line, int fontHeight) {
  auto& l = Controls.Add<TlvGLNBLabel>(Fonts);
  l.FontHeight = fontHeight;
  l.SetLine(line);
  l.SetAutoCaption(Env.Text(text));
  return l;
}

void TlvGLNBVideoAudio::AlignColumn(const std::vector<TlvGLNBLabel*>& labels) {
  int widest = 0;
  for (const TlvGLNBLabel* l : labels) widest = std::max(widest, l->Width);
  const int minusLeft = ResolutionSlider->MinusButton.Left;
  // Labels end 10 pixels before the resolution slider's minus button. AlignColumn therefore needs
  // ResolutionSlider, which BuildVideo creates before either call.
  for (TlvGLNBLabel* l : labels) l->Left = minusLeft - 10 - widest;
}

void TlvGLNBVideoAudio::BuildVideo() {
  VideoHeading = &AddLabel(Env.Text(72), 4, kLeft);
  VideoHeading->Underline = true;
  TlvGLNBLabel& arrow = AddLabel(" -> ", 4, VideoHeading->Left + VideoHeading->Width);
  IdleFigure = &Controls.Add<TlvGLNBLabel>(Fonts);
  IdleFigure->Left = arrow.Left + arrow.Width;
  IdleFigure->Width = 52;
  IdleFigure->Alignment = 2;
  IdleFigure->SetLine(4);

  TlvGLNBLabel& resolution = AddLabel(Env.Text(73), 6, kLeft);
  ModeLabel = &Controls.Add<TlvGLNBLabel>(Fonts);
  ModeLabel->Left = 240;
  ModeLabel->Width = 240;
  ModeLabel->SetLine(6);
  TestButton = &Controls.Add<TlvGLNBButton>(Fonts);
  TestButton->Underline = true;
  TestButton->Left = kLeft;
  TestButton->SetLine(8);
  TestButton->SetAutoCaption(Env.Text(74));
  TestButton->OnClick = [this](TlvGLGUI&) {
    if (Host.Video) Host.Video->SetDisplayMode(Host.Video->ModeAt(ResolutionSlider->Position), true);
  };
  // The slider's range is one position per mode, 0 to ModeCount - 1, and 0 with no modes or no
  // video manager.
  ResolutionSlider = &AddSlider(8, Host.Video ? std::max(0, Host.Video->ModeCount() - 1) : 0);
  ResolutionSlider->OnChange = [this](TlvGLGUI&) { ResolutionChanged(); };

  TlvGLNBLabel& lighting = AddLabel(Env.Text(75), 11, kLeft);
  auto& trackingLabel = Controls.Add<TlvGLNBLabel>(Fonts);
  trackingLabel.SetLine(12);
  trackingLabel.SetAutoCaption(Env.Text(76));
  // The label's right edge sits 5 pixels left of the check box at x 460.
  trackingLabel.Left = 460 - 5 - trackingLabel.Width;
  Tracking = &Controls.Add<TlvGLNBCheckBox>(Fonts);
  Tracking->Left = 460;
  Tracking->SetLine(12);
  Tracking->LinkedControl = &trackingLabel;

  std::vector<TlvGLNBLabel*> column;
  for (int k = 0; k < 3; ++k) {
    column.push_back(&ColumnLabel(77 + k, 14 + k, -22));
    TlvGLNBTrackBar& s = AddSlider(14 + k, 15);
    s.OnChange = [this](TlvGLGUI& sender) { GammaChanged(static_cast<TlvGLNBTrackBar&>(sender)); };
    GammaSliders[static_cast<size_t>(k)] = &s;
    // Each slider's minus and plus buttons join the group, so disabling the group also reaches
    // them.
    VideoControls.insert(VideoControls.end(), {&s, &s.MinusButton, &s.PlusButton});
  }
  AlignColumn(column);
  VideoControls.insert(VideoControls.end(), {&resolution, ModeLabel, TestButton, ResolutionSlider,
                                             &ResolutionSlider->MinusButton, &ResolutionSlider->PlusButton, &lighting,
                                             &trackingLabel, Tracking});
  VideoControls.insert(VideoControls.end(), column.begin(), column.end());
}

void TlvGLNBVideoAudio::BuildAudio() {
  AudioHeading = &AddLabel(Env.Text(80), 21, kLeft);
  AudioHeading->Underline = true;
  TlvGLNBLabel& music = ColumnLabel(81, 23, -22);
  MusicSlider = &AddSlider(23, 20);
  // The Tags 1 and 2 let the shared VolumeChanged handler tell music from effects.
  MusicSlider->Tag = 1;
  TlvGLNBLabel& effects = ColumnLabel(82, 25, -22);
  EffectsSlider = &AddSlider(25, 20);
  EffectsSlider->Tag = 2;
  for (TlvGLNBTrackBar* s : {MusicSlider, EffectsSlider})
    s->OnChange = [this](TlvGLGUI& sender) { VolumeChanged(static_cast<TlvGLNBTrackBar&>(sender)); };

  TrackName = &Controls.Add<TlvGLNBLabel>(Fonts);
  TrackName->FontHeight = -18;
  TrackName->Alignment = 5;
  TrackName->SetLine(27);
  TlvGLNBLabel& track = ColumnLabel(147, 28, -22);
  // The track slider starts with a maximum of 0; each change plays the track at its position when
  // the host has PlayTrack.
  TrackSlider = &AddSlider(28, 0);
  TrackSlider->OnChange = [this](TlvGLGUI&) {
    if (Host.PlayTrack) Host.PlayTrack(TrackSlider->Position);
  };
  TrackName->Left = TrackSlider->MinusButton.Left;
  TrackName->Width = TrackSlider->PlusButton.Left + TrackSlider->PlusButton.Width - TrackName->Left;
  AlignColumn({&music, &effects, &track});

  // Holds every audio control that is disabled when no sound is available.
  AudioControls = {AudioHeading, &music, &effects, &track, TrackName};
  for (TlvGLNBTrackBar* s : {MusicSlider, EffectsSlider, TrackSlider})
    AudioControls.insert(AudioControls.end(), {s, &s->MinusButton, &s->PlusButton});
}

}  // namespace glyphora
