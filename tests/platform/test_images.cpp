/*
 * Checks the picture codecs and the resource table. BMP bytes decode back to the exact pixels,
 * with rows top-first. A JPEG round trip keeps colours and orientation close enough. Broken or
 * oversized data raises ElvImageError naming the picture. Resource lookups ignore case and raise
 * ElvResourceError, naming type and name, for a missing entry.
 */
#include <gtest/gtest.h>

#include "platform/lvImageFiles.h"
#include "platform/lvResources.h"

namespace glyphora {
namespace {

// A 5 x 3 picture with red x × 50, green y × 100 and blue 7, so pixel (4,2) has red 200 and green
// 200.
TlvBitmap Sample() {
  TlvBitmap b(5, 3, 24);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) b.SetRGB(x, y, static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100), 7);
  return b;
}

TEST(Images, BmpRoundTripKeepsRowsTopFirstAndChannelOrder) {
  TlvBitmap b = Sample();
  std::vector<uint8_t> bytes = EncodeBmp(b);
  // A 54-byte header, then 3 rows of 5 × 3 = 15 bytes, each padded to 16.
  EXPECT_EQ(bytes.size(), 54u + 16u * 3u);  // rows of 15 bytes padded to 16
  TlvBitmap back = DecodeBmp(bytes, "sample");
  ASSERT_EQ(back.Width(), 5);
  ASSERT_EQ(back.Height(), 3);
  EXPECT_EQ(back.Bytes(), b.Bytes());
  // Byte 2 of a pixel is red and byte 0 is blue, as the JPEG checks below also expect.
  EXPECT_EQ(back.Pixel(4, 2)[2], 200);  // red of the last pixel
  EXPECT_EQ(back.Pixel(4, 2)[1], 200);
}

TEST(Images, JpegRoundTripIsCloseAndKeepsOrientation) {
  TlvBitmap b(16, 16, 24);
  b.Fill(0, 0, 255);
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 8; ++y) b.SetRGB(x, y, 255, 0, 0);  // red top half
  TlvBitmap back = DecodeJpeg(EncodeJpeg(b, 95), "halves");
  ASSERT_EQ(back.Width(), 16);
  EXPECT_GT(back.Pixel(8, 2)[2], 200);  // top: red
  EXPECT_LT(back.Pixel(8, 2)[0], 60);
  EXPECT_GT(back.Pixel(8, 13)[0], 200);  // bottom: blue
  EXPECT_LT(back.Pixel(8, 13)[2], 60);
}

TEST(Images, CorruptPicturesRaiseNamingThePicture) {
  std::vector<uint8_t> junk = {0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3};
  try {
    DecodeJpeg(junk, "Carpet");
    FAIL();
  } catch (const ElvImageError& e) {
    EXPECT_NE(std::string(e.what()).find("Carpet"), std::string::npos);
  }
  // A header claiming 40000 x 30000 pixels (3.6 GB) in a few hundred bytes.
  std::vector<uint8_t> huge = EncodeJpeg(Sample(), 90);
  // Finds the frame header marker. The i + 8 bound keeps the four writes inside the buffer, and
  // each value is written high byte first.
  for (size_t i = 0; i + 8 < huge.size(); ++i)
    if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {  // the frame header: height, then width
      huge[i + 5] = 30000 >> 8, huge[i + 6] = 30000 & 0xFF, huge[i + 7] = 40000 >> 8, huge[i + 8] = 40000 & 0xFF;
      break;
    }
  try {
    DecodeJpeg(huge, "Huge");
    FAIL() << "a picture of 40000 x 30000 was decoded";
  } catch (const ElvImageError& e) {
    EXPECT_NE(std::string(e.what()).find("too large (40000x30000)"), std::string::npos) << e.what();
  }
  std::vector<uint8_t> bmp = EncodeBmp(Sample());
  // Keeps the header but cuts the pixel rows short.
  bmp.resize(60);
  EXPECT_THROW(DecodeBmp(bmp, "Pencil"), ElvImageError);
}

TEST(Resources, NamesMatchWithoutRegardToCaseAndMissingOnesRaise) {
  static const uint8_t a[] = {1, 2, 3};
  // Entries give type, name, data and size. Carpet's declared size of 2 is what Get returns,
  // though its array holds 3 bytes.
  static const TlvResourceEntry table[] = {{"3DF", "3DWatch", a, 3}, {"JPEG", "Carpet", a, 2}};
  TlvResources res(table);
  EXPECT_EQ(res.Get("3df", "3dwatch").size(), 3u);
  EXPECT_EQ(res.Get("JPEG", "CARPET").size(), 2u);
  EXPECT_FALSE(res.Has("BITMAP", "Carpet"));
  try {
    res.Get("BITMAP", "Carpet");
    FAIL();
  } catch (const ElvResourceError& e) {
    EXPECT_NE(std::string(e.what()).find("Carpet"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("BITMAP"), std::string::npos);
  }
}

}  // namespace
}  // namespace glyphora
