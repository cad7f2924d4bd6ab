/*
 * Builds a debug page of three live figures and six switches, each switch tied to a piece the host
 * may provide. CanSwitch disables the boxes whose piece is absent. A box change calls Switch,
 * which acts on that piece only if it is present. UpdateFrame refreshes the figures from the
 * render thread each time it is called.
 */
#include "notebook/lvGLNBDebugPage.h"

#include <cstdio>

#include "render/lvGLCamera.h"
#include "render/lvGLThread.h"
#include "render/lvGLVideoModeManager.h"
#include "scene/lvGLArrow.h"

namespace glyphora {

namespace {

// Each row: the figure's name and its unit.
constexpr const char* kFigureNames[3][2] = {{"Frame Rate", "per sec"}, {"Idle Time", "mS"}, {"Draw Time", "mS"}};
// Indexed by TSwitch value through the cast below, so this order must follow that enum.
constexpr const char* kSwitchNames[6] = {"Bezier Curves", "Free Camera",     "Show Camera",
                                         "Debug Arrow",   "Max. Frame Rate", "Full Screen"};

std::string TwoPlaces(float value) {
  char text[32];
  // Two decimals: 59.5 shows as 59.50.
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

}  // namespace

TlvGLNBDebugPage::TlvGLNBDebugPage(TlvGLNBEnvironment& env, TlvNotebookHost& host) : TlvGLNBPage(env), Host(host) {
  SetTitle("DEBUG TOOLS");
  for (int k = 0; k < 3; ++k) {
    const int line = 5 + 2 * k;
    AddLabel(kFigureNames[k][0], line, 90);
    auto& figure = Controls.Add<TlvGLNBLabel>(Fonts);
    figure.Left = 260;
    figure.Width = 100;  // right-aligned, ending at 360
    figure.Alignment = 2;
    figure.SetLine(line);
    Figures[static_cast<size_t>(k)] = &figure;
    AddLabel(kFigureNames[k][1], line, 370);
  }
  for (int k = 0; k < 6; ++k) {
    const int line = 13 + 2 * k;
    const auto which = static_cast<TSwitch>(k);
    TlvGLNBLabel& label = AddLabel(kSwitchNames[k], line, 100);
    auto& box = Controls.Add<TlvGLNBCheckBox>(Fonts);
    box.Left = 360;
    box.SetLine(line);
    box.LinkedControl = &label;
    // As the program starts; nothing is pushed to it.
    box.Checked = which == sFullScreen;
    // Each label's enabled state starts out matching its box's tick.
    label.Enabled = box.Checked;
    // A switch with nothing to act on is disabled together with its label.
    if (!CanSwitch(which)) {
      box.Enabled = false;
      label.Enabled = false;
    }
    // which is captured by value, so each box calls Switch for its own switch.
    box.OnChange = [this, which](TlvGLGUI& sender) { Switch(which, static_cast<TlvGLNBCheckBox&>(sender).Checked); };
    Labels[static_cast<size_t>(k)] = &label;
    Boxes[static_cast<size_t>(k)] = &box;
  }
  AddReturnButton(10, [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  });
}

bool TlvGLNBDebugPage::CanSwitch(TSwitch which) const {
  switch (which) {
    // ShowPaths is a function slot, so this switch is available only when one is set.
    case sPaths: return static_cast<bool>(Host.ShowPaths);
    case sFreeCamera:
    case sShowCamera: return Host.Camera != nullptr;
    case sDebugArrow: return Host.Arrow != nullptr;
    case sMaxFrameRate: return true;  // the render thread is made after the notebook
    case sFullScreen: return Host.Video != nullptr;
  }
  return false;
}

void TlvGLNBDebugPage::Switch(TSwitch which, bool on) {
  switch (which) {
    case sPaths:
      if (Host.ShowPaths) Host.ShowPaths(on);
      break;
    case sFreeCamera:
      if (Host.Camera) Host.Camera->SetFreeCamera(on);
      break;
    case sShowCamera:
      if (Host.Camera) {
        Host.Camera->ShowBody = on;
        Host.Camera->SetShowAxes(on);
      }
      break;
    case sDebugArrow:
      if (Host.Arrow) Host.Arrow->DebugDisplay = on;
      break;
    case sMaxFrameRate:
      // Max. Frame Rate is always enabled, so the thread's presence is checked here when it is
      // toggled.
      if (Host.Thread) Host.Thread->Unthrottled = on;
      break;
    case sFullScreen:
      if (Host.Video) Host.Video->SetFullScreen(on);
      break;
  }
}

void TlvGLNBDebugPage::UpdateFrame() {
  // Without a render thread the figures keep their previous captions.
  if (!Host.Thread) return;
  const TGLThread& thread = *Host.Thread;
  // In the order of kFigureNames: frames per second, idle time, average draw time.
  const float values[3] = {thread.FramesPerSecond, thread.IdleTime, thread.AverageDrawTime};
  for (size_t k = 0; k < 3; ++k) Figures[k]->SetCaption(TwoPlaces(values[k]));
}

}  // namespace glyphora
