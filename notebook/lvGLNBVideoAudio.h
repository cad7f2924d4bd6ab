#pragma once
// VIDEO AND SOUND: the full-screen mode (tried for ten seconds with "Test"), the
// lighting (gamma) of red, green and blue, the music and effects volumes and the
// music track. Changes are heard and seen at once; "Apply" stores them; leaving the
// page any other way (Return, the "X", a right click, Escape) puts the stored ones back.
//
// Volumes are kept as 0..20 under "...\Glyphora3D\Video Audio" ("Music volume",
// "Effects volume"; written only when that key exists) and played at 500 times that
// (0..10000). Without a video mode manager the video part is disabled, without sound
// output the audio part.

#include <array>
#include <functional>

#include "notebook/lvGLNBHost.h"
#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TlvGLNBVideoAudio : public TlvGLNBPage {
 public:
  static constexpr int VolumeStep = 500;  // slider 20 is volume 10000

  // Puts the stored video settings and volumes in force (Revert).
  TlvGLNBVideoAudio(TlvGLNBEnvironment& env, TlvNotebookHost& host);

  // Every frame while the page is shown: the idle time and the music track.
  void UpdateFrame();
  // The stored mode, lighting and volumes back in force and on the controls.
  void Revert();
  // The chosen mode for good, the video settings and the volumes stored.
  void ApplyChanges();

  void CloseClick(TlvGLGUI& sender) override;
  void PageKeyUp(TlvGLGUI& sender, int& key, unsigned shift) override;
  void PageMouseUp(TlvGLGUI& sender, int x, int y, bool inside, int button) override;

  TNotify OnReturn;
  // Where the notebook is: a new volume is heard from there (set by the notebook).
  std::function<TVector3()> NotebookPosition;

  TlvGLNBLabel* VideoHeading = nullptr;
  TlvGLNBLabel* IdleFigure = nullptr;  // the render thread's idle time in ms
  TlvGLNBLabel* ModeLabel = nullptr;
  TlvGLNBButton* TestButton = nullptr;
  TlvGLNBTrackBar* ResolutionSlider = nullptr;
  TlvGLNBCheckBox* Tracking = nullptr;
  std::array<TlvGLNBTrackBar*, 3> GammaSliders{};  // red, green, blue
  TlvGLNBLabel* AudioHeading = nullptr;
  TlvGLNBTrackBar* MusicSlider = nullptr;    // Tag 1
  TlvGLNBTrackBar* EffectsSlider = nullptr;  // Tag 2
  TlvGLNBLabel* TrackName = nullptr;
  TlvGLNBTrackBar* TrackSlider = nullptr;
  TlvGLNBButton* ApplyButton = nullptr;

 private:
  void BuildVideo();
  void BuildAudio();
  TlvGLNBLabel& ColumnLabel(int text, int line, int fontHeight);
  TlvGLNBTrackBar& AddSlider(int line, int max);
  // Labels of one column start together, their widest ending 10 pixels before the minus buttons.
  void AlignColumn(const std::vector<TlvGLNBLabel*>& labels);
  void ResolutionChanged();
  void GammaChanged(const TlvGLNBTrackBar& sender);
  void VolumeChanged(const TlvGLNBTrackBar& sender);
  void SetVolume(int tag, int position);

  TlvNotebookHost& Host;
  std::vector<TlvGLGUI*> VideoControls;  // disabled without a video mode manager
  std::vector<TlvGLGUI*> AudioControls;  // disabled without sound output
};

}  // namespace glyphora
