// The files shipped for the desktop: XScreenSaver's settings page of the saver (its two
// settings as check boxes whose options the saver takes, and "--root"), the menu entry
// of the settings dialog, and the install rule that puts them, with the program, where
// the daemon and the desktop look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "screensaver/scrCommandLine.h"

namespace glyphora {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Every value of that attribute in the text, in order.
std::vector<std::string> Attributes(const std::string& text, const std::string& name) {
  std::vector<std::string> out;
  const std::regex re("\\s" + name + "=\"([^\"]*)\"");
  for (std::sregex_iterator i(text.begin(), text.end(), re), end; i != end; ++i) out.push_back((*i)[1]);
  return out;
}

const fs::path kDesktop = fs::path(GLYPHORA_SOURCE_DIR) / "screensaver" / "desktop";

TEST(SaverDesktopFiles, TheDaemonsPageHasTheTwoSettingsAsBoxesWithOptionsTheSaverTakes) {
  const std::string xml = ReadFile(kDesktop / "glyphora-saver.xml");
  ASSERT_FALSE(xml.empty());
  EXPECT_NE(xml.find("<screensaver name=\"glyphora-saver\""), std::string::npos) << "named as the program";
  EXPECT_EQ(Attributes(xml, "_label").size(), 4u) << "the page, two settings and the frame rate";
  EXPECT_NE(xml.find("_label=\"Show background\""), std::string::npos);
  EXPECT_NE(xml.find("_label=\"Show date &amp; time\""), std::string::npos);
  EXPECT_EQ(Attributes(xml, "arg"), std::vector<std::string>{"--root"});
  const std::vector<std::string> unset = Attributes(xml, "arg-unset");
  ASSERT_EQ(unset, (std::vector<std::string>{"--no-background", "--no-date-time"}));
  const std::vector<std::string> set = Attributes(xml, "arg-set");
  ASSERT_EQ(set, std::vector<std::string>{"--fps"});

  // The command line the daemon makes with every box unticked (the frame rate ticked).
  const TscrCommandLine all = ParseSaverCommandLine({"--root", unset[0], unset[1], set[0]}, "0x500");
  EXPECT_EQ(all.Error, "");
  EXPECT_EQ(all.Mode, TscrSaverMode::Preview);
  EXPECT_EQ(all.Window, 0x500u);
  EXPECT_EQ(all.ShowBackground, std::optional<bool>(false));
  EXPECT_EQ(all.ShowDateTime, std::optional<bool>(false));
  EXPECT_TRUE(all.ShowFps);
  // Both ticked: nothing added, the stored settings apply.
  const TscrCommandLine none = ParseSaverCommandLine({"--root"}, "0x500");
  EXPECT_FALSE(none.ShowBackground.has_value());
  EXPECT_FALSE(none.ShowDateTime.has_value());
}

TEST(SaverDesktopFiles, TheMenuEntryOpensTheSettingsDialogOfTheInstalledProgram) {
  const std::string entry = ReadFile(fs::path(GLYPHORA_BINARY_DIR) / "screensaver" / "glyphora-saver-settings.desktop");
  ASSERT_FALSE(entry.empty());
  EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
  EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos);
  std::smatch exec;
  ASSERT_TRUE(std::regex_search(entry, exec, std::regex("\nExec=(\\S+) (\\S+)\n")));
  EXPECT_EQ(exec[1].str(), GLYPHORA_SAVER_INSTALLED);
  EXPECT_EQ(ParseSaverCommandLine({exec[2].str()}, nullptr).Mode, TscrSaverMode::Configure);
  if (std::system("command -v desktop-file-validate >/dev/null") == 0) {
    const std::string check = "desktop-file-validate '" + std::string(GLYPHORA_BINARY_DIR) +
                              "/screensaver/glyphora-saver-settings.desktop'";
    EXPECT_EQ(std::system(check.c_str()), 0);
  }
}

TEST(SaverDesktopFiles, TheInstallRulePutsTheProgramThePageAndTheEntryWhereTheyAreLookedFor) {
  const fs::path root = fs::temp_directory_path() / ("glyphora-saver-install-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const std::string command = "DESTDIR='" + root.string() + "' '" + std::string(GLYPHORA_CMAKE) +
                              "' --install '" + GLYPHORA_BINARY_DIR + "' --component saver >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const fs::path program = root / fs::path(GLYPHORA_SAVER_INSTALLED).relative_path();
  EXPECT_TRUE(fs::is_regular_file(program));
  EXPECT_NE(fs::status(program).permissions() & fs::perms::others_exec, fs::perms::none);
  EXPECT_EQ(ReadFile(root / fs::path(GLYPHORA_CONFIG_INSTALLED).relative_path()),
            ReadFile(kDesktop / "glyphora-saver.xml"));
  EXPECT_TRUE(fs::is_regular_file(root / fs::path(GLYPHORA_ENTRY_INSTALLED).relative_path()));
  // Nothing else: the game and the build's other programs are not installed.
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(root)) files += e.is_regular_file();
  EXPECT_EQ(files, 3u);
  // The installed copy carries its pictures and needs nothing of the build folder: it
  // draws a picture (under a display) from a folder of its own.
  const bool display = std::getenv("DISPLAY") != nullptr;
  std::string run = "cd '" + root.string() + "' && ";
  if (display) {
    run += "XDG_CONFIG_HOME='" + root.string() + "/config' XDG_RUNTIME_DIR='" + root.string() + "' '" +
           program.string() + "' /s --windowed 64x64 --frames 2 --screenshot '" + root.string() +
           "/shot.png' >/dev/null";
  } else {
    run += "'" + program.string() + "' --help >/dev/null";
  }
  EXPECT_EQ(std::system(run.c_str()), 0) << run;
  if (display) {
    EXPECT_TRUE(fs::is_regular_file(root / "shot.png"));
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace glyphora
