/*
 * Drives the form's key handlers directly on a window-less form, with a camera placed by hand.
 * Outside developer mode, keys are swallowed with no effect. In developer mode, G asks for a
 * screenshot, Z changes the field of view, and Ctrl with an arrow moves the camera.
 */
#include <gtest/gtest.h>

#include "resources/GameResources.h"
#include "shell/lvGLVexlet.h"

namespace glyphora {
namespace {

// The form's key handling without a window: F4 and F10 are left out (they act on it).
class Keys : public ::testing::Test {
 protected:
  // Each call replaces Window with a new form, so the developer flag must be set before the form
  // is built.
  TfrmGLVexlet& Form(bool developer) {
    Context.Options.DeveloperMode = developer;
    Window = std::make_unique<TfrmGLVexlet>(Context, Queue);
    Window->Active = true;
    Window->Camera = std::make_unique<TGLCamera>();
    Window->Camera->SetTarget({0, 0.6f, -20});
    Window->Camera->SetPosition({0, 23.5f, 0});
    return *Window;
  }
  TlvResources Resources{GameResources()};
  TlvProgramContext Context{TlvSettingsLocation{}, {}, TlvCommandLine{}, Resources, nullptr};
  TlvEventQueue Queue;
  std::unique_ptr<TfrmGLVexlet> Window;
};

TEST_F(Keys, OutsideDeveloperModeOtherKeysAreConsumedAndDoNothing) {
  TfrmGLVexlet& form = Form(false);
  // A true return means the key was consumed.
  for (int key : {int('G'), int('Z'), vk::Left, vk::Up, int('A'), vk::F(5)}) EXPECT_TRUE(form.HandleFunctionKey(key, 0)) << key;
  form.FormKeyDown('G', 0);
  form.FormKeyDown('Z', 0);
  EXPECT_FALSE(form.ScreenshotPending);
  EXPECT_EQ(form.Camera->FieldOfView, 40.0f);
  for (int key : {vk::F(1), vk::F(2), vk::F(3), vk::F(7), vk::F(8)}) EXPECT_TRUE(form.HandleFunctionKey(key, 0));
}

TEST_F(Keys, DeveloperKeysScreenshotFieldOfViewAndCamera) {
  TfrmGLVexlet& form = Form(true);
  EXPECT_FALSE(form.HandleFunctionKey('G', 0));
  form.FormKeyDown('G', ssShift);  // only without modifiers
  EXPECT_FALSE(form.ScreenshotPending);
  form.FormKeyDown('G', 0);
  EXPECT_TRUE(form.ScreenshotPending);
  form.FormKeyDown('Z', 0);
  // Z narrows the field of view by one degree from 40 and Shift+Z widens it: 40 to 39, then 40,
  // then 41.
  EXPECT_EQ(form.Camera->FieldOfView, 39.0f);
  form.FormKeyDown('Z', ssShift);
  form.FormKeyDown('Z', ssShift);
  EXPECT_EQ(form.Camera->FieldOfView, 41.0f);
  TVector3 before = form.Camera->Position;
  form.FormKeyDown(vk::Up, ssCtrl);  // one unit along the camera's back axis
  EXPECT_NEAR(VectorLength(SubVector(form.Camera->Position, before)), 1.0f, 1e-4);
}

}  // namespace
}  // namespace glyphora
