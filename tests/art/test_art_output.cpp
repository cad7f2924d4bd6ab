// The generator's output: the same bytes on every run, pictures of the promised sizes,
// and the embedded game resources carrying our art rather than the stand-ins.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <unistd.h>

#include "platform/lvImageFiles.h"
#include "resources/GameResources.h"
#include "tools/art/ArtGenerators.h"

namespace glyphora::art {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. A missing or unreadable file gives an empty vector, which the
// picture tests stop on with ASSERT_FALSE(bytes.empty()).
std::vector<uint8_t> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the generator once into dir with a font renderer of its own, so two calls share no renderer
// state and the determinism test compares two independent runs.
void GenerateAll(const fs::path& dir) {
  TlvFontRenderer fonts;
  TArtOutput out(dir, fonts);
  WriteAll(out);
}

// Maps each regular file under dir, keyed by its path relative to dir (such as "jpeg/Carpet.jpg"),
// to its bytes. Subfolders are walked too, and directories themselves are left out.
std::map<std::string, std::vector<uint8_t>> Files(const fs::path& dir) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = ReadFile(e.path());
  return files;
}

// The art is generated twice per suite rather than per test, into "a" and "b" under one temporary
// folder. The tests only read these outputs, so they can share them.
class ArtOutput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id in the folder name, e.g. <temp>/glyphora-art-test-4321, keeps test processes
    // running side by side from writing into each other's output.
    Root = fs::temp_directory_path() / ("glyphora-art-test-" + std::to_string(::getpid()));
    GenerateAll(Root / "a");
    GenerateAll(Root / "b");
  }
  static void TearDownTestSuite() { fs::remove_all(Root); }
  static fs::path Root;
};
fs::path ArtOutput::Root;

TEST_F(ArtOutput, TwoRunsGiveIdenticalBytes) {
  auto a = Files(Root / "a"), b = Files(Root / "b");
  // The floor of more than 20 files keeps the comparison from passing when a run writes little or
  // nothing.
  ASSERT_GT(a.size(), 20u);
  ASSERT_EQ(a.size(), b.size());
  // Each file of run a must equal, byte for byte, the file of the same relative path in run b.
  for (const auto& [name, bytes] : a) EXPECT_TRUE(bytes == b[name]) << name << " differs between runs";
}

TEST_F(ArtOutput, PicturesHaveTheirSizes) {
  struct TSize {
    const char* File;
    int W, H;
  };
  const TSize sizes[] = {{"jpeg/Carpet.jpg", 128, 128},      {"jpeg/SpotLight.jpg", 256, 256},
                         {"jpeg/TableWood.jpg", 256, 256},   {"jpeg/GoldMetal.jpg", 128, 128},
                         {"jpeg/ShinyBlack.jpg", 128, 128},  {"jpeg/Environment.jpg", 128, 128},
                         {"bitmap/Chrome.bmp", 128, 128},    {"bitmap/WatchFace.bmp", 256, 256},
                         {"bitmap/Pencil.bmp", 512, 64},     {"bitmap/PencilEnvironment.bmp", 128, 128},
                         {"jpeg/Splash.jpg", 480, 320},      {"bitmap/Caption.bmp", 18, 18},
                         {"bitmap/ButtonClose.bmp", 21, 21}, {"bitmap/OKUp.bmp", 75, 25},
                         {"bitmap/OKDown.bmp", 75, 25}};
  // Each picture is decoded by its folder: names starting with "jpeg" go through DecodeJpeg and
  // all others through DecodeBmp.
  for (const TSize& s : sizes) {
    std::vector<uint8_t> bytes = ReadFile(Root / "a" / s.File);
    // ASSERT rather than EXPECT stops at the first missing file, since decoding an empty buffer
    // would tell nothing more.
    ASSERT_FALSE(bytes.empty()) << s.File;
    TlvBitmap b = std::string(s.File).starts_with("jpeg") ? DecodeJpeg(bytes, s.File) : DecodeBmp(bytes, s.File);
    EXPECT_EQ(b.Width(), s.W) << s.File;
    EXPECT_EQ(b.Height(), s.H) << s.File;
  }
}

// The book's controls show their pictures as opaque rectangles on the page: every one
// of them has a size that fits its place and the page's parchment in its top-left corner
// (the flags and the ribbon's gold edge aside).
TEST_F(ArtOutput, TheBooksPicturesFitTheirPlacesOnThePage) {
  // Parchment marks the pictures whose top-left pixel must be the page colour. The flags, edition
  // pictures, contents pictures and banner are excluded.
  struct TPicture {
    std::string File;
    int W, H;
    bool Parchment;
  };
  std::vector<TPicture> pictures = {{"bitmap/BookClose.bmp", 15, 15, true},      {"bitmap/BookNavPrevPage.bmp", 14, 14, true},
                                    {"bitmap/BookNavNextPage.bmp", 14, 14, true}, {"bitmap/BookNavUpPage.bmp", 15, 15, true},
                                    {"bitmap/BookNavDownPage.bmp", 15, 15, true}, {"bitmap/Keyboard.bmp", 30, 17, true},
                                    {"jpeg/BookBannerPage.jpg", 256, 512, false},  {"bitmap/FlagENUS.bmp", 20, 13, false}};
  // Each of the 15 codes adds a flag, a key map and an edition picture, and every code but "LT"
  // also adds a contents picture. The list therefore grows from 8 entries by 15 × 3 + 14 = 59 to
  // 67.
  for (const char* code : {"EN", "FR", "GE", "SP", "IT", "NL", "SW", "PL", "HU", "DK", "CZ", "RU", "GR", "NO", "LT"}) {
    pictures.push_back({std::string("bitmap/Flag") + code + ".bmp", 20, 13, false});
    pictures.push_back({std::string("bitmap/KeyMap") + code + ".bmp", 235, 96, true});
    pictures.push_back({std::string("jpeg/Edition") + code + ".jpg", 44, 24, false});
    if (std::string(code) != "LT") pictures.push_back({std::string("bitmap/BookContents") + code + ".bmp", 40, 110, false});
  }
  for (const TPicture& p : pictures) {
    const std::vector<uint8_t> bytes = ReadFile(Root / "a" / p.File);
    ASSERT_FALSE(bytes.empty()) << p.File;
    const TlvBitmap b = p.File.starts_with("jpeg") ? DecodeJpeg(bytes, p.File) : DecodeBmp(bytes, p.File);
    EXPECT_EQ(b.Width(), p.W) << p.File;
    EXPECT_EQ(b.Height(), p.H) << p.File;
    if (p.Parchment) {
      // Index 2 is red and index 0 is blue, so the expected corner reads as R, G, B = 242, 201,
      // 155.
      const uint8_t* corner = b.Pixel(0, 0);  // B, G, R
      EXPECT_EQ(corner[2], 242) << p.File;
      EXPECT_EQ(corner[1], 201) << p.File;
      EXPECT_EQ(corner[0], 155) << p.File;
    }
  }
}

TEST_F(ArtOutput, TheGameEmbedsOurArtInPlaceOfTheStandIns) {
  // The resources the game itself links in, not the files just generated.
  TlvResources res(GameResources());
  for (const auto& [name, bytes] : Files(Root / "a")) {
    fs::path p(name);
    std::string kind = p.parent_path().string();
    // The parent folder name picks the resource kind. Files in other folders are not compared.
    if (kind != "3df" && kind != "jpeg" && kind != "bitmap") continue;
    // Kinds are looked up in upper case and names by file stem, so "jpeg/Carpet.jpg" is looked up
    // as kind "JPEG", name "Carpet".
    std::string upper = kind == "3df" ? "3DF" : kind == "jpeg" ? "JPEG" : "BITMAP";
    auto embedded = res.Get(upper, p.stem().string());
    // The four-iterator std::equal also compares lengths, so an embedded resource that is only a
    // prefix or an extension of the generated file fails.
    EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), bytes.begin(), bytes.end()))
        << name << " is not the embedded resource";
  }
}

}  // namespace
}  // namespace glyphora::art
