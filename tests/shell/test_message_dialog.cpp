/*
 * Exercises TfrmMessageDialog without a window. It checks where the dialog first sits on the
 * screen and the Details text that SetError builds from a stage and a message. It also checks the
 * darkened splash, the OK and close hit areas with press-then-release semantics, dragging clamped
 * to the screen, and the shape mask.
 */
#include <gtest/gtest.h>

#include "resources/GameResources.h"
#include "shell/lvMessageDlg.h"

namespace glyphora {
namespace {

class MessageDialog : public ::testing::Test {
 protected:
  TlvResources Resources{GameResources()};
  TlvFontRenderer Fonts;
};

TEST_F(MessageDialog, DetailsNameTheStageThenTwoBreaksThenTheMessage) {
  TfrmMessageDialog d(Resources, Fonts, 1024, 768, "info");
  // For a 500x369 dialog on a 1024x768 screen, (1024-500)/2 = 262 and (768-369)/2 = 199.5, which
  // truncates to 199.
  EXPECT_EQ(d.Left, 262);
  EXPECT_EQ(d.Top, 199);
  d.SetError(-6, "Resource \"Carpet\" of type JPEG not found");
  EXPECT_EQ(d.Details, "Glyphora 3D Exception : -6\r\rResource \"Carpet\" of type JPEG not found");
  TfrmMessageDialog slow(Resources, Fonts, 1024, 768, "info");
  slow.SetError(14, "No graphics acceleration support available");
  // rfind from position 0 checks for a prefix: for stage 14, advice follows the message after
  // another pair of breaks.
  EXPECT_EQ(slow.Details.rfind("No graphics acceleration support available\r\rIt is recommended", 0), 0u);
}

TEST_F(MessageDialog, SplashIsDarkenedByHalf) {
  TfrmMessageDialog plain(Resources, Fonts, 1024, 768, "info");
  TfrmMessageDialog error(Resources, Fonts, 1024, 768, "info");
  error.SetError(-1, "x");
  TlvBitmap a = plain.Picture(), b = error.Picture();
  // A point of the splash away from the text: (15, 350) in the window.
  const uint8_t* pa = a.Pixel(15, 350);
  const uint8_t* pb = b.Pixel(15, 350);
  // The tolerance of 1 allows for rounding when a channel is halved, so 201 may give 100 or 101.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(pb[c], pa[c] / 2.0, 1.0);
}

TEST_F(MessageDialog, OkReleasedOutsideDoesNotCloseAndTheButtonComesBackUp) {
  TfrmMessageDialog d(Resources, Fonts, 1024, 768, "info");
  d.SetError(-6, "x");
  d.FormShow();
  // OKRect is relative to the splash, so the splash offset is added; +2 lands inside the button.
  const int x = d.OKRect.Left + TfrmMessageDialog::SplashLeft + 2, y = d.OKRect.Top + TfrmMessageDialog::SplashTop + 2;
  // The last two arguments are the pointer's screen position, from which drags are measured.
  d.MouseDown(x, y, 500, 400);
  EXPECT_TRUE(d.OKPressed);
  d.MouseMove(10, 10, 100, 100);  // no dragging while the button is held
  EXPECT_EQ(d.Left, 262);
  // A release away from the button lifts it but leaves Result at mrNone; only a press and release
  // both on OK give mrOK.
  d.MouseUp(10, 10);
  EXPECT_FALSE(d.OKPressed);
  EXPECT_EQ(d.Result, TfrmMessageDialog::mrNone);
  d.MouseDown(x, y, 500, 400);
  d.MouseUp(x, y);
  EXPECT_EQ(d.Result, TfrmMessageDialog::mrOK);
  TfrmMessageDialog c(Resources, Fonts, 1024, 768, "info");
  // CloseRect is used here without the splash offset.
  c.MouseDown(c.CloseRect.Left + 1, c.CloseRect.Top + 1, 0, 0);
  c.MouseUp(c.CloseRect.Left + 1, c.CloseRect.Top + 1);
  EXPECT_EQ(c.Result, TfrmMessageDialog::mrCancel);
}

TEST_F(MessageDialog, DraggingPastTheEdgeKeepsTheDialogOnTheScreen) {
  TfrmMessageDialog d(Resources, Fonts, 1024, 768, "info");
  d.MouseDown(100, 10, 362, 209);
  // Moving the pointer far off screen clamps the dialog to the top-left corner, and far the other
  // way to the screen size minus the dialog size.
  d.MouseMove(100, 10, -5000, -5000);
  EXPECT_EQ(d.Left, 0);
  EXPECT_EQ(d.Top, 0);
  d.MouseMove(100, 10, 5000, 5000);
  EXPECT_EQ(d.Left, 1024 - TfrmMessageDialog::Width);
  EXPECT_EQ(d.Top, 768 - TfrmMessageDialog::Height);
  d.MouseUp(100, 10);
  d.MouseMove(100, 10, 0, 0);  // not dragging any more
  EXPECT_EQ(d.Left, 1024 - TfrmMessageDialog::Width);
}

TEST_F(MessageDialog, OnlyTheTopCornersAreRounded) {
  TfrmMessageDialog d(Resources, Fonts, 1024, 768, "info");
  std::vector<uint8_t> m = d.ShapeMask();
  const int w = TfrmMessageDialog::Width, h = TfrmMessageDialog::Height;
  // A 0 in the mask is cut away: the top corner pixels are 0, while the bottom corners and the
  // interior stay 1.
  EXPECT_EQ(m[0], 0);
  EXPECT_EQ(m[w - 1], 0);
  EXPECT_EQ(m[static_cast<size_t>(h - 1) * w], 1);
  EXPECT_EQ(m[static_cast<size_t>(h) * w - 1], 1);
  EXPECT_EQ(m[static_cast<size_t>(10) * w + 10], 1);
}

}  // namespace
}  // namespace glyphora
