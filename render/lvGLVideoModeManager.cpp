/*
 * Keeps the list of full-screen modes and applies stored video settings through TlvDisplay. The
 * constructor filters and records the offered modes, the aspect ratio, the desktop mode and the
 * starting gamma ramp. ApplySettings reads size and gammas from the registry and calls
 * SetDisplayMode and SetGamma; SaveSettings writes them back. A tentative SetDisplayMode starts
 * RevertDeadline, which Poll checks; when the deadline is due, Poll calls ApplySettings.
 * RestoreDesktop and the destructor put back the desktop mode and the ramp found at start.
 */
#include "render/lvGLVideoModeManager.h"

#include <string>

#include <cmath>
#include <cstdio>

#include "platform/lvSettingsNames.h"

namespace glyphora {

uint16_t GammaEntry(int i, int g) {
  // g = 10 gives exponent 1, which leaves every entry unchanged. g = 15 gives exponent 0.5, which
  // brightens: entry 64 becomes round(0.501 x 255) = 128, stored as 32768.
  double exponent = (20.0 - g) / 10.0;
  double v = exponent == 0 ? 255.0 : std::pow(i / 255.0, exponent) * 255.0;
  long r = std::lrint(v);
  if (r < 0) r = 0;
  if (r > 255) r = 255;
  return static_cast<uint16_t>(r << 8);
}

TlvVideoModeManager::TlvVideoModeManager(TlvDisplay& display, const TlvSettingsLocation& settings,
                                         std::function<uint32_t()> now)
    : Display(display), Settings(settings), Now(std::move(now)) {
  int widest = 0;
  for (const TlvDisplayMode& m : Display.Modes()) {
    if (m.Width < 640 || m.Height < 480) continue;
    bool listed = false;
    // A mode with the same size and depth as one already listed counts once, for example the same
    // mode at another refresh rate.
    for (const auto& o : Modes) listed |= o.Width == m.Width && o.Height == m.Height && o.BitsPerPixel == m.BitsPerPixel;
    if (listed || !Display.TestMode(m)) continue;
    Modes.push_back({m.Width, m.Height, m.BitsPerPixel});
    // The aspect ratio follows the widest accepted mode; because the test is >=, an equally wide
    // mode seen later replaces the earlier one.
    if (m.Width >= widest) {
      widest = m.Width;
      AspectRatio = static_cast<float>(m.Width) / static_cast<float>(m.Height);
    }
  }
  // RestoreDesktop puts back the ramp read here; if it could not be read, the ramp is left alone
  // on restore.
  HaveSavedRamp = Display.GetGammaRamp(SavedRamp);
  TlvDisplayMode screen = Display.CurrentMode();
  ModeWidth = screen.Width;
  ModeHeight = screen.Height;
  ModeBits = screen.BitsPerPixel;
  DesktopMode = Display.DesktopMode();
  if (Modes.empty() && DesktopMode.Height > 0)
    AspectRatio = static_cast<float>(DesktopMode.Width) / static_cast<float>(DesktopMode.Height);
}

TlvVideoModeManager::~TlvVideoModeManager() {
  RevertDeadline.reset();
  RestoreDesktop();
}

const TlvVideoDeviceMode* TlvVideoModeManager::ModeAt(int index) const {
  return index >= 0 && index < ModeCount() ? &Modes[static_cast<size_t>(index)] : nullptr;
}

std::string TlvVideoModeManager::ModeText(int index) const {
  const TlvVideoDeviceMode* m = ModeAt(index);
  if (!m) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%d x %d", m->Width, m->Height);
  return text;
}

int TlvVideoModeManager::FindMode(int width, int height) const {
  for (int i = 0; i < ModeCount(); ++i)
    if (Modes[static_cast<size_t>(i)].Width == width && Modes[static_cast<size_t>(i)].Height == height) return i;
  return -1;
}

int TlvVideoModeManager::CurrentModeIndex() {
  TlvDisplayMode s = Display.CurrentMode();
  return FindMode(s.Width, s.Height);
}

void TlvVideoModeManager::SetFullScreen(bool value) {
  if (value != FullScreen) {
    FullScreen = value;
    if (value) ApplySettings();
    else RestoreDesktop();
  }
  // The window is placed for the screen's current size even when the setting did not change.
  TlvDisplayMode s = Display.CurrentMode();
  PlaceWindow(s.Width, s.Height);
}

void TlvVideoModeManager::PlaceWindow(int width, int height) {
  Display.PlaceWindow(FullScreen, width, height, WindowedWidth, WindowedHeight);
}

void TlvVideoModeManager::SetDisplayMode(const TlvVideoDeviceMode* mode, bool tentative) {
  // Only full-screen mode switches; null, windowed calls and a mode that already matches the
  // screen's size and depth change nothing.
  if (!mode || !FullScreen) return;
  TlvDisplayMode screen = Display.CurrentMode();
  if (screen.Width == mode->Width && screen.Height == mode->Height && screen.BitsPerPixel == mode->BitsPerPixel)
    return;
  TlvDisplayMode want{mode->Width, mode->Height, mode->BitsPerPixel, 0};
  RefreshRate = Display.CurrentMode().RefreshRate;
  // The current refresh rate is kept when the display accepts it at the new size; otherwise the
  // request is made with a refresh rate of 0.
  if (RefreshRate != 0) {
    want.RefreshRate = RefreshRate;
    if (!Display.TestMode(want)) want.RefreshRate = 0;
  }
  // The window is placed for the new size before switching and again after a successful switch; a
  // failed switch returns after only the first placement.
  PlaceWindow(mode->Width, mode->Height);
  if (!Display.SwitchMode(want)) return;
  PlaceWindow(mode->Width, mode->Height);
  RevertDeadline.reset();
  // Any earlier deadline is already cleared. A tentative switch sets a new deadline 10000 ms ahead
  // and leaves ModeWidth, ModeHeight and ModeBits unchanged; a kept switch records the new mode.
  if (tentative) {
    RevertDeadline = Now() + 10000;
  } else {
    ModeWidth = mode->Width;
    ModeHeight = mode->Height;
    ModeBits = mode->BitsPerPixel;
  }
}

void TlvVideoModeManager::Poll() {
  // The signed difference stays correct when the millisecond counter wraps between setting the
  // deadline and checking it.
  if (RevertDeadline && static_cast<int32_t>(Now() - *RevertDeadline) >= 0) {
    RevertDeadline.reset();
    // Reverting reapplies the stored settings, which is not necessarily the mode in force before
    // the tentative switch.
    ApplySettings();
  }
}

void TlvVideoModeManager::RestoreDesktop() {
  Display.RestoreMode(DesktopMode);
  PlaceWindow(DesktopMode.Width, DesktopMode.Height);
  if (HaveSavedRamp) Display.SetGammaRamp(SavedRamp);
}

void TlvVideoModeManager::ApplySettings() {
  // Without the key, the desktop's size and the default gammas apply.
  int width = DesktopMode.Width, height = DesktopMode.Height;
  int red = settings::GammaDefault, green = settings::GammaDefault, blue = settings::GammaDefault;
  {
    TlvRegistry reg(Settings);
    if (reg.OpenKey(settings::VideoAudioKey, false)) {
      width = reg.ReadInteger(settings::VideoWidth, width);
      height = reg.ReadInteger(settings::VideoHeight, height);
      red = reg.ReadInteger(settings::GammaRed, red, 0, 15);
      green = reg.ReadInteger(settings::GammaGreen, green, 0, 15);
      blue = reg.ReadInteger(settings::GammaBlue, blue, 0, 15);
    }
  }
  GammaRed = red;
  GammaGreen = green;
  GammaBlue = blue;
  int index = FindMode(width, height);
  // A stored size missing from the list is replaced by the screen's current size, which is written
  // back. The notice appears only when the two sizes differ. The second search can still fail, for
  // example on a screen smaller than 640 x 480, and then no mode is set.
  if (index < 0) {
    TlvDisplayMode s = Display.CurrentMode();
    if (Settings.Notices && (width != s.Width || height != s.Height))
      Settings.Notices->Report("the stored video mode " + std::to_string(width) + " x " + std::to_string(height) +
                               " is not one the display offers; " + std::to_string(s.Width) + " x " +
                               std::to_string(s.Height) + " is used");
    width = s.Width;
    height = s.Height;
    if (height > 0) AspectRatio = static_cast<float>(width) / static_cast<float>(height);
    ModeWidth = width;
    ModeHeight = height;
    SaveSettings();
    index = FindMode(width, height);
  }
  // In windowed mode SetDisplayMode returns at once, so only the gamma takes effect.
  if (index >= 0) SetDisplayMode(ModeAt(index), false);
  SetGamma(red, green, blue);
}

void TlvVideoModeManager::SaveSettings() {
  TlvRegistry reg(Settings);
  if (!reg.OpenKey(settings::VideoAudioKey, true)) return;
  // The screen's current size is written rather than ModeWidth and ModeHeight, so saving during a
  // tentative switch stores the tentative mode.
  TlvDisplayMode s = Display.CurrentMode();
  reg.WriteInteger(settings::VideoWidth, s.Width);
  reg.WriteInteger(settings::VideoHeight, s.Height);
  reg.WriteInteger(settings::GammaRed, GammaRed);
  reg.WriteInteger(settings::GammaGreen, GammaGreen);
  reg.WriteInteger(settings::GammaBlue, GammaBlue);
}

void TlvVideoModeManager::SetGamma(int red, int green, int blue) {
  GammaRed = red;
  GammaGreen = green;
  GammaBlue = blue;
  TlvGammaRamp ramp;
  const int values[3] = {red, green, blue};
  // Each of the three channels gets 256 entries built from its own setting.
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 256; ++i) ramp[static_cast<size_t>(c)][static_cast<size_t>(i)] = GammaEntry(i, values[c]);
  Display.SetGammaRamp(ramp);
}

}  // namespace glyphora
