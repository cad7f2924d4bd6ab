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
      {"--fps", "x"},         {"--fail-at-stage", "3"}, {"--seats", "hx"}, {"--seats", "----"},
      {"--seats", "hcccc"},   {"--edition", "XX"},      {"--skill", "11"},  {"--screenshot-every", "0", "d"},
      {"--screenshot-every", "5"}};
  for (const auto& args : bad) EXPECT_FALSE(ParseCommandLine(args).Error.empty()) << args[0] << " " << args.size();
  TlvCommandLine c = ParseCommandLine({"--replay"});
  EXPECT_TRUE(c.Error.empty());
  ASSERT_EQ(c.Warnings.size(), 1u);
}

TEST(CommandLine, GameOptions) {
  TlvCommandLine c = ParseCommandLine({"--seats", "h-c", "--edition", "sp", "--seed", "42", "--fps", "0",
                                       "--screenshot-every", "30", "shots", "--report", "r.json"});
  ASSERT_TRUE(c.Error.empty()) << c.Error;
  EXPECT_TRUE(c.NewGame) << "seats and edition start a game";
  EXPECT_EQ(c.Seats, "h-c");
  EXPECT_EQ(c.Edition, 4);
  EXPECT_TRUE(c.SeedGiven);
  EXPECT_EQ(c.Seed, 42u);
  EXPECT_EQ(c.Fps, 0) << "0 runs unthrottled";
  EXPECT_EQ(c.ScreenshotEvery, 30);
  EXPECT_EQ(c.ScreenshotDir, "shots");
  EXPECT_EQ(c.Report, "r.json");
  TlvCommandLine a = ParseCommandLine({"--autoplay"});
  EXPECT_TRUE(a.Autoplay && a.NewGame);
  EXPECT_EQ(a.Seats, "hccc") << "the seats stay; autoplay makes each playing one a computer";
}

}  // namespace
}  // namespace glyphora
