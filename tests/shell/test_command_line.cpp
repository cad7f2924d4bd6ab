#include <gtest/gtest.h>

#include "shell/lvCommandLine.h"

namespace glyphora {
namespace {

TEST(CommandLine, OptionsAndTheDeveloperSwitch) {
  TlvCommandLine c = ParseCommandLine({"Laogbc_Gxalgtjn_Cvxx", "--windowed", "1024x768", "--frames", "12",
                                       "--screenshot", "a.png", "--fps", "50", "--stats"});
  EXPECT_TRUE(c.DeveloperMode);
  EXPECT_TRUE(c.Windowed);
  EXPECT_EQ(c.WindowWidth, 1024);
  EXPECT_EQ(c.WindowHeight, 768);
  EXPECT_EQ(c.Frames, 12);
  EXPECT_EQ(c.Screenshot, "a.png");
  EXPECT_EQ(c.Fps, 50);
  EXPECT_TRUE(c.Stats);
  EXPECT_TRUE(c.Error.empty());
}

TEST(CommandLine, DeveloperSwitchOnlyAsFirstArgumentAndCaseSensitive) {
  EXPECT_FALSE(ParseCommandLine({"--stats", "Laogbc_Gxalgtjn_Cvxx"}).DeveloperMode);
  EXPECT_FALSE(ParseCommandLine({"laogbc_gxalgtjn_cvxx"}).DeveloperMode);
  EXPECT_TRUE(ParseCommandLine({"PrintToBitmapFile"}).PrintToBitmapFile);
}

TEST(CommandLine, BadValuesAreErrorsAndUnknownOptionsWarnings) {
  const std::vector<std::vector<std::string>> bad = {
      {"--windowed", "1024"}, {"--windowed", "100x100"}, {"--frames", "0"}, {"--frames"},
      {"--fps", "x"},         {"--fail-at-stage", "3"}};
  for (const auto& args : bad) EXPECT_FALSE(ParseCommandLine(args).Error.empty()) << args[0];
  TlvCommandLine c = ParseCommandLine({"--autoplay"});
  EXPECT_TRUE(c.Error.empty());
  ASSERT_EQ(c.Warnings.size(), 1u);
}

}  // namespace
}  // namespace glyphora
