#include "notebook/lvGLNBSystemInfo.h"

#include "render/lvGLVideoModeManager.h"

namespace glyphora {

TlvGLNBSystemInfo::TlvGLNBSystemInfo(TlvGLNBEnvironment& env, TlvNotebookHost& host)
    : TlvGLNBSystemInfo(env, host, TlvSystemFacts::Read()) {}

TlvGLNBSystemInfo::TlvGLNBSystemInfo(TlvGLNBEnvironment& env, TlvNotebookHost& host, const TlvSystemFacts& facts)
    : TlvGLNBPage(env) {
  SetTitle(env.Text(103));
  AddHeading(104, 3);
  AddValue(facts.OsName, 5);
  if (!facts.OsVersion.empty()) AddValue("v" + facts.OsVersion, 7);

  AddHeading(105, 11);
  AddMemoryRow(106, facts.TotalKB, 13);
  AddMemoryRow(107, facts.AvailableKB, 15);

  AddHeading(108, 19);
  if (host.GLString) {
    AddValue(host.GLString(0), 21);
    AddValue(host.GLString(1), 23);
    const std::string version = host.GLString(2);
    // The third GL string is shown as a version with an "OpenGL v" prefix, and only when it is
    // non-empty.
    if (!version.empty()) AddValue("OpenGL v" + version, 25);
  }
  if (host.Video) {
    const TlvDisplayMode screen = host.Video->ScreenMode();
    if (screen.Width > 0 && screen.Height > 0)
      AddValue("Display " + std::to_string(screen.Width) + " x " + std::to_string(screen.Height), 29);
  }

  AddReturnButton(10, [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  });
}

void TlvGLNBSystemInfo::AddHeading(int text, int line) {
  TlvGLNBLabel& heading = AddCentredLabel(Env.Text(text), line);
  // State 1 and an underline set headings apart from the values under them.
  heading.State = 1;
  heading.Underline = true;
}

void TlvGLNBSystemInfo::AddValue(const std::string& text, int line) {
  if (!text.empty()) AddCentredLabel(text, line);
}

void TlvGLNBSystemInfo::AddMemoryRow(int text, uint64_t kb, int line) {
  if (kb == 0) return;
  AddLabel(Env.Text(text), line, 100);
  // A memory row is a label at x 100 and its figure at x 260, followed by " KB".
  AddLabel(GroupThousands(kb) + " KB", line, 260);
}

}  // namespace glyphora
