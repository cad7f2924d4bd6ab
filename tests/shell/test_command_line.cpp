/*
 * Checks ParseCommandLine, which turns an argument list into a TlvCommandLine. Bad input does not
 * throw: it leaves a message in Error naming the offending option or value. Some options also set
 * others, such as NewGame for seats, edition or autoplay. AsksForWork then says whether the parsed
 * line has work that a second running copy cannot hand over.
 */
#include <gtest/gtest.h>

#include "shell/lvCommandLine.h"

namespace glyphora {
namespace {

TEST(CommandLine, OptionsAndTheDeveloperSwitch) {
  // The developer switch comes first, and --windowed takes one WIDTHxHEIGHT value.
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
  // The switch counts only as the first argument and only in this exact case; PrintToBitmapFile is
  // a bare word with no dashes.
  EXPECT_FALSE(ParseCommandLine({"--stats", "Laogbc_Gxalgtjn_Cvxx"}).DeveloperMode);
  EXPECT_FALSE(ParseCommandLine({"laogbc_gxalgtjn_cvxx"}).DeveloperMode);
  EXPECT_TRUE(ParseCommandLine({"PrintToBitmapFile"}).PrintToBitmapFile);
}

TEST(CommandLine, UnknownOptionsAndBadValuesAreErrorsNamingThem) {
  struct Case {
    std::vector<std::string> Args;
    // A substring that Error must contain. Quotes inside it check that the message quotes the bad
    // value.
    const char* Named;  // what the message must name
  };
  // The cases include a size without an x, a missing value, a zero count, a --seed beyond 64 bits
  // or written with a sign, an --fps with a leading space, and --load-game combined with --seats
  // or --edition.
  const std::vector<Case> bad = {
      {{"--windowed", "1024"}, "1024"},   {{"--windowed", "100x100"}, "100x100"}, {{"--frames", "0"}, "--frames"},
      {{"--frames"}, "--frames"},         {{"--fps", "x"}, "\"x\""},               {{"--fail-at-stage", "3"}, "\"3\""},
      {{"--seats", "hx"}, "hx"},          {{"--seats", "----"}, "----"},          {{"--seats", "hcccc"}, "hcccc"},
      {{"--edition", "XX"}, "XX"},        {{"--skill", "11"}, "11"},              {{"--screenshot-every", "0", "d"}, "\"0\""},
      {{"--screenshot-every", "5"}, "--screenshot-every"},                        {{"--frame", "60"}, "--frame"},
      {{"--replay"}, "--replay"},         {{"stray"}, "stray"},
      {{"--seed", "99999999999999999999"}, "99999999999999999999"},               {{"--seed", "-1"}, "-1"},
      {{"--seed", "+5"}, "+5"},           {{"--screenshot-every", "4294967296", "d"}, "4294967296"},
      {{"--frames", "99999999999999999999"}, "99999999999999999999"},             {{"--fps", " 5"}, "\" 5\""},
      {{"--load-game", "0"}, "\"0\""},    {{"--load-board", "11"}, "\"11\""},     {{"--load-game"}, "--load-game"},
      {{"--save-pace", "0"}, "--save-pace"},
      {{"--edit-pace", "x"}, "--edit-pace"},
      {{"--load-game", "2", "--seats", "hc"}, "--seats and --edition do not go with it"},
      {{"--edition", "FR", "--load-game", "2"}, "--seats and --edition do not go with it"}};
  for (const auto& c : bad) {
    const TlvCommandLine parsed = ParseCommandLine(c.Args);
    // The failure message prints the first argument and the actual Error so the failing case can
    // be found.
    EXPECT_NE(parsed.Error.find(c.Named), std::string::npos) << c.Args[0] << ": " << parsed.Error;
  }
  // 18446744073709551615 is the largest unsigned 64-bit value, so it is accepted, while the twenty
  // nines above exceed it and are refused.
  EXPECT_EQ(ParseCommandLine({"--seed", "18446744073709551615"}).Seed, 18446744073709551615ull);
}

TEST(CommandLine, WorkOfItsOwnIsWhatASecondCopyCannotHandOver) {
  // With no arguments, or display options alone, there is no work, so a second copy can hand over
  // to the first and end.
  EXPECT_FALSE(ParseCommandLine({}).AsksForWork());
  EXPECT_FALSE(ParseCommandLine({"--windowed", "640x480"}).AsksForWork());
  for (const auto& args : std::vector<std::vector<std::string>>{{"--report", "r.json"}, {"--screenshot", "a.png"},
                                                                {"--autoplay"}, {"--new-game"}, {"--frames", "5"},
                                                                {"--screenshot-every", "5", "d"},
                                                                {"--load-game", "3"}, {"--load-board", "1"}})
    EXPECT_TRUE(ParseCommandLine(args).AsksForWork()) << args[0];
}

TEST(CommandLine, GameOptions) {
  // The lowercase edition "sp" is accepted and parses to edition number 4.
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
  // --autoplay alone also starts a new game with the default seats.
  TlvCommandLine a = ParseCommandLine({"--autoplay"});
  EXPECT_TRUE(a.Autoplay && a.NewGame);
  EXPECT_EQ(a.Seats, "hccc") << "the seats stay; autoplay makes each playing one a computer";
  // Slot numbers are range-checked per option: --load-game 10 passes here, while --load-game 0 and
  // --load-board 11 are refused above.
  TlvCommandLine slots = ParseCommandLine({"--load-game", "10", "--load-board", "1", "--autoplay", "--save-pace", "2"});
  ASSERT_TRUE(slots.Error.empty()) << slots.Error;
  EXPECT_EQ(slots.LoadGame, 10);
  EXPECT_EQ(slots.LoadBoard, 1);
  EXPECT_EQ(slots.SavePaceMs, 2);
}

}  // namespace
}  // namespace glyphora
