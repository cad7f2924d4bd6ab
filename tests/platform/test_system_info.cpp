// Reading what the machine says about itself: os-release names, meminfo values and
// the grouping of large numbers.
#include <gtest/gtest.h>

#include "platform/lvSystemInfo.h"

namespace glyphora {
namespace {

// Quoted values lose their quotes, and escaped inner quotes become plain quotes. A CRLF ending is
// dropped. A key that only ends in PRETTY_NAME does not count, and text without the key gives "".
TEST(SystemInfo, ThePrettyNameOfAnOsReleaseText) {
  struct Case {
    const char* text;
    const char* name;
  } cases[] = {
      {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
       "Debian GNU/Linux 12 (bookworm)"},
      {"PRETTY_NAME='Arch Linux'\n", "Arch Linux"},
      {"PRETTY_NAME=Gentoo\n", "Gentoo"},
      {"PRETTY_NAME=\"The \\\"Quoted\\\" One\"\r\n", "The \"Quoted\" One"},
      {"NAME=Other\nMY_PRETTY_NAME=\"not this\"\n", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(OsReleasePrettyName(c.text), c.name) << c.text;
}

TEST(SystemInfo, MemInfoValuesInKilobytes) {
  const std::string text =
      "MemTotal:       16314200 kB\n"
      "MemFree:         1220084 kB\n"
      "MemAvailable:    9876543 kB\n";
  EXPECT_EQ(MemInfoKB(text, "MemTotal"), 16314200u);
  EXPECT_EQ(MemInfoKB(text, "MemAvailable"), 9876543u);
  // "Mem" begins every key in the text yet gives 0, so a key must match the whole name before the
  // colon, not a prefix of it.
  EXPECT_EQ(MemInfoKB(text, "Mem"), 0u) << "a key is a whole name";
  // A key whose colon has no number after it also gives 0, the same as a missing key.
  EXPECT_EQ(MemInfoKB("MemTotal:\n", "MemTotal"), 0u);
}

TEST(SystemInfo, ThousandsAreGroupedByCommas) {
  EXPECT_EQ(GroupThousands(0), "0");
  EXPECT_EQ(GroupThousands(999), "999");
  EXPECT_EQ(GroupThousands(1000), "1,000");
  EXPECT_EQ(GroupThousands(16314200), "16,314,200");
  // The argument needs more than 32 bits, so this case checks the wide range. Commas still go
  // after every third digit, counted from the right.
  EXPECT_EQ(GroupThousands(123456789012ull), "123,456,789,012");
}

}  // namespace
}  // namespace glyphora
