// The game program: one running copy, the main window, the message loop.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/lvDataFolders.h"
#include "platform/lvHeap.h"
#include "platform/lvSingleInstance.h"
#include "resources/GameResources.h"
#include "shell/lvGLVexlet.h"
#include "shell/lvResourceList.h"
#include "shell/lvShellTexts.h"

int main(int argc, char** argv) {
  using namespace glyphora;
  KeepFreedHeapForFrames();
  std::vector<std::string> args(argv + 1, argv + argc);
  TlvCommandLine options = ParseCommandLine(args);
  if (options.Help) {
    std::cout << UsageText();
    return 0;
  }
  if (options.ListResources) {
    std::cout << ListResources(TlvResources(GameResources()));
    return 0;
  }
  if (!options.Error.empty()) {
    std::cerr << "Glyphora3D: " << options.Error << "\n" << UsageText();
    return 2;
  }
  options.DeveloperMode = options.DeveloperMode || RunningUnderDebugger();

  TlvSingleInstance instance(texts::AppTitle);
  if (!instance.First()) {
    instance.SignalFirst();
    if (options.AsksForWork()) {
      // Automation asked for a report, pictures or a game of its own; none will come.
      std::cerr << "Glyphora3D: another copy is running; it was brought forward and this one ends\n";
      return 1;
    }
    return 0;
  }
  TlvSdlSession sdl;
  if (!sdl.Ok()) {
    std::cerr << "Glyphora3D: no display (" << sdl.Error() << ")\n";
    return 1;
  }
  // The folder of the executable, even when the file itself was replaced after it started
  // (a rebuild or an upgrade): the link then names the old file with " (deleted)" added.
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  TlvResources resources(GameResources());
  TlvProgramContext context{TlvSettingsLocation::FromEnvironment(),
                            FindDataFolders(ec ? std::filesystem::current_path() : exe.parent_path()), options,
                            resources, &instance};
  TlvEventQueue queue;
  int code = 0;
  {
    TfrmGLVexlet form(context, queue);
    code = form.Run();
  }
  return code;
}
