// The introduction's objects, its frame step and the logo scene.
#include "scene/lvGLIntro.h"

#include <GL/gl.h>

#include "render/lvGLSceneState.h"
#include "scene/lvGLArrow.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"

namespace glyphora {

TGLIntro::TGLIntro(TlvIntroHost host, TlvRandom& random, const TlvResources& resources, Tlv3DObjectLoader& loader,
                   TlvFontRenderer& fonts)
    : OpenNotebookAtEnd(host.OpenNotebookAtEnd),
      Host(std::move(host)),
      Rng(random),
      Resources(resources),
      Loader(loader),
      Fonts(fonts) {
  Restart();
}

TGLIntro::~TGLIntro() = default;

void TGLIntro::Restart() {
  Tunnel = std::make_unique<TGLTunnel>(Resources);
  Logo = std::make_unique<TGLLogo>(Resources, Loader);
  // The title top left and the maker's line top right, small and pale blue.
  auto label = [&](const std::string& text, int alignment) {
    auto l = std::make_unique<TlvGL2DLabel>(Fonts);
    l->Font = {"Arial", -24, true, false};
    l->Red = 192;
    l->Green = 192;
    l->Blue = 255;
    l->Alignment = alignment;
    l->Scale = 0.0004f;
    l->SetText(text);
    l->SetFadeState(true);
    return l;
  };
  TitleLabel = label(Host.TitleText, 0);
  TitleLabel->SetPosition({TitleLabel->HalfWidth + 0.02f, TitleLabel->HalfHeight + 0.02f, 0});
  MakerLabel = label(Host.MakerText, 1);
  MakerLabel->SetPosition({1 - MakerLabel->HalfWidth - 0.02f, MakerLabel->HalfHeight + 0.02f, 0});
  if (Host.Camera) Host.Camera->OnArrive = nullptr;
  if (Host.Scene && Host.Scene->Box) {
    if (Host.Scene->Box->OnMoveEnd) BoxMoveEnd = Host.Scene->Box->OnMoveEnd;
    Host.Scene->Box->OnMoveEnd = nullptr;
  }
  FrameCount = 0;
  TileBoxSteps = 0;
  if (Host.SetMusicEnabled) Host.SetMusicEnabled(true);
  if (Host.FadeOutMusic) Host.FadeOutMusic();
  if (Host.SetEffectsEnabled) Host.SetEffectsEnabled(false);
  if (Host.Scene && Host.Scene->Arrow) Host.Scene->Arrow->Visible = false;
  if (Host.Fade) Host.Fade->SetState(false);
  Running = true;
  Phase = 0;
  if (Host.Scene) Host.Scene->IntroRunning = true;
  if (Host.StartDemoGame) Host.StartDemoGame();
}

void TGLIntro::Update() {
  if (!Running) return;
  if (FrameCount > 500 && Host.Scene && Host.Scene->Board && Host.Camera) {
    const TTile* centre = Host.Scene->Board->TileOnSquare(7, 7);
    Host.Camera->SetTarget(centre ? centre->ScenePosition() : TVector3{0, 0, -20});
  }
  // The frame that hands over draws the table, and the fade is black then: the logo scene
  // would lie under both, a whole picture drawn for nothing in a frame that has the most to do.
  if (Phase < 3 && FrameCount != kTableFrame) DrawLogoScene();
  Act();
}

// The tunnel and the two lines in a flat 0..1 view, then the logo in the scene.
void TGLIntro::DrawLogoScene() {
  glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT);
  BeginFlatView();
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  if (Tunnel) Tunnel->Draw();
  if (TitleLabel) TitleLabel->DrawLabel();
  if (MakerLabel) MakerLabel->DrawLabel();
  EndFlatView();
  glPopAttrib();
  if (Logo) Logo->Draw();
}

void TGLIntro::FreeObjects() {
  Tunnel.reset();
  Logo.reset();
  TitleLabel.reset();
  MakerLabel.reset();
}

// A random point on the ring of that radius round the table's centre, at that height.
TVector3 TGLIntro::RingPoint(float height, float radius) {
  const float angle = static_cast<float>(Random(360)) * 3.14159265f / 180.0f;
  TVector3 p = RotateY({radius, height, 0}, angle);
  p.Z -= 20;
  return p;
}

}  // namespace glyphora
