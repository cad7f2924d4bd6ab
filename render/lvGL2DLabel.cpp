/*
 * Turns a line of text into a textured quad and draws it with a fade. LabelPicture draws the text
 * onto a black bitmap whose sides are rounded up to powers of two. SetText uploads that bitmap and
 * records a display list for the quad, reusing the texture and list names it already holds.
 * DrawLabel steps the fade counter that Alpha reads, places the item and calls the list.
 */
#include "render/lvGL2DLabel.h"

#include <algorithm>

#include "render/lvGLTextures.h"

namespace glyphora {

namespace {

// Gives the smallest power of two that is not below n. Any n of 1 or less gives 1, and 230 gives
// 256.
int PowerOfTwo(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

}  // namespace

TlvBitmap LabelPicture(TlvFontRenderer& fonts, const TlvFontSpec& font, const std::string& text, uint8_t red,
                       uint8_t green, uint8_t blue, int alignment, bool centreInHeight) {
  int w = 0, h = 0;
  fonts.Measure(font, text, w, h);
  TlvBitmap bitmap(PowerOfTwo(std::max(1, w)), PowerOfTwo(std::max(1, h)), 24);
  bitmap.Fill(0, 0, 0);
  // Alignment 1 puts the text against the right edge, and any value other than 0 or 1 centres it:
  // 230 px in 256 starts at 13.
  const int x = alignment == 0 ? 0 : alignment == 1 ? bitmap.Width() - w : (bitmap.Width() - w) / 2;
  fonts.DrawLine(bitmap, font, x, centreInHeight ? (bitmap.Height() - h) / 2 : 0, text, red, green, blue);
  return bitmap;
}

TlvGL2DLabel::TlvGL2DLabel(TlvFontRenderer& fonts) : Fonts(fonts) {}

TlvGL2DLabel::~TlvGL2DLabel() {
  if (List) glDeleteLists(List, 1);
  if (Texture) glDeleteTextures(1, &Texture);
}

void TlvGL2DLabel::SetText(const std::string& utf8) {
  // The rebuild is skipped only once a list exists, so the first call builds even when the text
  // equals the one already stored.
  if (utf8 == Text && List) return;
  Text = utf8;
  const TlvBitmap bitmap = LabelPicture(Fonts, Font, Text, Red, Green, Blue, Alignment, true);
  if (!Texture) glGenTextures(1, &Texture);
  UploadTexture(bitmap, Texture, true, false);
  HalfWidth = Scale * static_cast<float>(bitmap.Width());
  HalfHeight = Scale * static_cast<float>(bitmap.Height());
  if (!List) List = glGenLists(1);
  glNewList(List, GL_COMPILE);
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glBegin(GL_QUADS);
  glNormal3f(0, 0, -1);
  glTexCoord2f(0, 1);
  glVertex3f(-HalfWidth, -HalfHeight, 0);
  glTexCoord2f(1, 1);
  glVertex3f(HalfWidth, -HalfHeight, 0);
  glTexCoord2f(1, 0);
  glVertex3f(HalfWidth, HalfHeight, 0);
  glTexCoord2f(0, 0);
  glVertex3f(-HalfWidth, HalfHeight, 0);
  glEnd();
  glPopAttrib();
  glEndList();
}

float TlvGL2DLabel::Alpha() const {
  // part falls from 1 to 0 as FadeLeft counts down. With FadeLength 60 and FadeLeft 15, a fade in
  // gives 0.75 and a fade out gives 0.25, and FadeLength 0 gives part 0.
  const float part = FadeLength > 0 ? static_cast<float>(FadeLeft) / static_cast<float>(FadeLength) : 0;
  return FadeIn ? 1 - part : part;
}

void TlvGL2DLabel::DrawLabel() {
  if (!Visible || !List) return;
  // Each draw is one frame of fade. FadeActive clears in the first draw after FadeLeft has reached
  // 0.
  if (FadeLeft > 0) --FadeLeft;
  else FadeActive = false;
  glPushMatrix();
  ApplyPosition();
  glPushAttrib(GL_CURRENT_BIT | GL_TEXTURE_BIT);
  // The fade works through the current colour's alpha, which the GL_CURRENT_BIT push saves and
  // restores.
  glColor4f(1, 1, 1, Alpha());
  glBindTexture(GL_TEXTURE_2D, Texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glCallList(List);
  glPopAttrib();
  glPopMatrix();
}

void TlvGL2DLabel::SetFadeState(bool fadeIn) {
  FadeActive = false;
  FadeIn = fadeIn;
  FadeLeft = 0;
}

void TlvGL2DLabel::StartFade(bool fadeIn) {
  FadeActive = true;
  FadeIn = fadeIn;
  FadeLeft = FadeLength;
}

}  // namespace glyphora
