// One frame (run on the main thread while the render thread waits), the OpenGL state
// and lights, and the screenshots.

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/resource.h>
#include <unistd.h>
#include <stdexcept>

#include "platform/lvImageFiles.h"
#include "render/lvGLBitmapOps.h"
#include "render/lvGLSceneState.h"
#include "scene/lvGLArrow.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLStateEngine.h"
#include "shell/lvGLVexlet.h"
#include "shell/lvShellTexts.h"

namespace glyphora {

namespace {

double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

}  // namespace

void TfrmGLVexlet::InitGLState() { InitSceneGLState(); }

void TfrmGLVexlet::PositionLights() { PositionSceneLights(); }

void TfrmGLVexlet::RenderFrame() {
  Stage = 0;
  if (!Active) return;
  InFrame = true;
  struct Done {
    bool& Flag;
    ~Done() { Flag = false; }
  } done{InFrame};
  try {
    const auto began = std::chrono::steady_clock::now();
    if (FramesDrawn == 0) {
      FirstFrameTick = TickCount();
      FirstFrameCpuMs = ProcessCpuMs();
    }
    glMatrixMode(GL_MODELVIEW);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Camera->Apply();
    PositionLights();
    TableScene->BeginFrame();
    DrawIntro();
    if (Intro && Intro->Phase < 3) {
      // The logo scene alone: the table is not drawn yet.
      Stage = 12;
      Fade->Draw();
      EndFrame(began);
      return;
    }
    DrawTableItems();
    Stage = 12;
    Fade->Draw();
    DrawCaption();
    EndFrame(began);
  } catch (const std::exception& e) {
    SetActive(false);
    ShutDown(&e);
  }
}

void TfrmGLVexlet::DrawTableItems() {
  // Opaque things nearer the eye go down first (the look is the same): the notebook
  // and the book, in front of the camera or on the table's corners, the board and the
  // racks hide much of the table, and the table much of the floor, so the passes of
  // what lies behind skip those pixels.
  Stage = 4;
  Notebook->Draw(false);
  Stage = 3;
  Book->Draw(false);
  Stage = 5;
  Pencil->Draw(false);
  Stage = 6;
  TableScene->DrawBoard();
  Stage = 7;
  TableScene->DrawRacks();
  Stage = 2;
  TableScene->DrawTable();
  Stage = 1;
  Floor->Draw();
  Stage = 8;
  TableScene->DrawTileBox();
  Stage = 9;
  TableScene->DrawArrow();
  Stage = 10;
  Watch->Draw(false);
}

// With the introduction the table's first frame comes in its middle, and the first draw
// of each item costs a software GL driver a quarter of a second: the programs for the
// item's states and the arrow's first selection pass are made then. Paid here, during
// start-up, on a back buffer that is cleared again before anything is shown.
void TfrmGLVexlet::WarmUpTableDrawing() {
  glMatrixMode(GL_MODELVIEW);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Camera->Apply();
  PositionLights();
  DrawTableItems();
  if (TGLArrow* arrow = TableScene->Arrow.get()) arrow->SurfaceHeight(arrow->Position, 0.5f, 0.5f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFinish();
}

// Everything after the drawing: screenshots, the swap, the game's tick, the script.
void TfrmGLVexlet::EndFrame(std::chrono::steady_clock::time_point began) {
  glFlush();
  ++FramesDrawn;
  const TlvCommandLine& o = Context.Options;
  const bool last = EndPending || (o.Frames > 0 && FramesDrawn >= o.Frames);
  // The back buffer is read before the swap: after it the contents are undefined.
  if (last && !o.Screenshot.empty()) WriteScreenshot(o.Screenshot, true);
  if (o.ScreenshotEvery > 0 && (FramesDrawn % o.ScreenshotEvery == 0 || (EndPending && !o.ScreenshotDir.empty()))) {
    char name[32];
    std::snprintf(name, sizeof name, EndPending ? "end.png" : "frame_%06ld.png", FramesDrawn);
    WriteScreenshot(std::filesystem::path(o.ScreenshotDir) / name, true);
  }
  if (!ScriptShot.empty()) {
    WriteScreenshot(ScriptShot, true);
    ScriptShot.clear();
  }
  if (ScreenshotPending) {
    ScreenshotPending = false;
    WriteScreenshot(Context.Folders.Write("Glyphora.bmp"), false);
  }
  Window->SwapBuffers();
  if (Context.Options.Stats) {
    // The processor time of each frame after the first, from the end of the one before:
    // unlike the wall clock it does not grow while other programs have the processor.
    const double now = ProcessCpuMs();
    if (FramesDrawn > 1) FrameCpuMs.push_back(now - LastFrameCpuMs);
    LastFrameCpuMs = now;
  }
  if (MainMenuPending && CaptionFrames <= 0) {
    // The end of a game has been told: the notebook comes up on its main menu.
    MainMenuPending = false;
    Notebook->ShowMainMenu();
  }
  Stage = 13;
  if (o.FailAtFrame > 0 && FramesDrawn == o.FailAtFrame)
    throw std::runtime_error("frame failure requested at frame " + std::to_string(FramesDrawn));
  TableScene->Tick();
  const bool computerMoved = TableScene->State && TableScene->State->LastStep == gsMove &&
                             TableScene->Players->CurrentPlayer().IsComputer;
  if (TableScene->State) TableScene->State->LastStep = gsWaitHuman;
  GameFrameEnd(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count(), computerMoved);
  SlowFrameGuard();
  if (Script && !Closed) {
    const int result = Script->Step();
    if (result >= 0) {
      if (result > 0) std::fprintf(stderr, "Glyphora3D: %s\n", Script->Message.c_str());
      ExitCode = result;
      ShutDown(nullptr);
      return;
    }
  }
  if (last) ShutDown(nullptr);
}

// The process's resident memory, and the GL texture names and display lists in use
// (names 1..8191; the program uses a few hundred).
TlvResourceCount TfrmGLVexlet::CountResources() const {
  TlvResourceCount count;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    long size = 0, resident = 0;
    if (std::fscanf(statm, "%ld %ld", &size, &resident) == 2) count.ResidentKb = resident * (sysconf(_SC_PAGESIZE) / 1024);
    std::fclose(statm);
  }
  for (GLuint name = 1; name < 8192; ++name) {
    if (glIsTexture(name)) ++count.Textures;
    if (glIsList(name)) ++count.DisplayLists;
  }
  return count;
}

void TfrmGLVexlet::GameFrameEnd(double frameMs, bool computerMoved) {
  if (!Session || EndPending) return;
  if (!Session->AfterFrame(FramesDrawn, frameMs, computerMoved)) EndPending = true;
}

void TfrmGLVexlet::ShowCaption(const std::string& text) {
  if (!Fonts || !Window) return;
  if (!Caption) Caption = std::make_unique<TGLOverlay>();
  // Lines stacked and centred; the first one a little larger when there are several.
  std::vector<TlvBitmap> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const int size = lines.empty() && end != std::string::npos ? -36 : -28;
    lines.push_back(Fonts->RenderLine({"Arial", MulDiv(size, Window->ClientWidth(), 1024), true, false}, line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  int width = 1, height = 0;
  for (const TlvBitmap& b : lines) {
    width = std::max(width, b.Width());
    height += b.Height();
  }
  TlvBitmap picture(width, std::max(1, height), 24);
  picture.Fill(0, 0, 0);
  int y = 0;
  for (const TlvBitmap& b : lines) {
    const int x = (width - b.Width()) / 2;
    for (int row = 0; row < b.Height(); ++row) std::copy_n(b.Row(row), b.Width() * 3, picture.Pixel(x, y + row));
    y += b.Height();
  }
  Caption->SetPicture(picture);
  Caption->Backdrop = true;
  CaptionFrames = kCaptionFrames;
  CaptionText = text;
}

void TfrmGLVexlet::DrawCaption() {
  if (!Caption || CaptionFrames <= 0) return;
  --CaptionFrames;
  Caption->Opacity = std::min(1.0f, CaptionFrames / static_cast<float>(kCaptionFadeFrames));
  const int w = Window->ClientWidth(), h = Window->ClientHeight();
  Caption->Draw((w - Caption->Width()) / 2, h / 3 - Caption->Height() / 2, w, h);
}

void TfrmGLVexlet::DismissCaption() {
  if (CaptionFrames > kCaptionFadeFrames / 3) CaptionFrames = kCaptionFadeFrames / 3;
}

void TfrmGLVexlet::SlowFrameGuard() {
  if (!IntroRunning() || !RenderThread) return;
  if (RenderThread->AverageDrawTime > 200) {
    RenderThread->ClearHistory();
    if (++SlowFrames > 10) {
      Stage = 14;
      throw std::runtime_error(texts::NoAccelerationError);
    }
  } else {
    SlowFrames = 0;
  }
}

void TfrmGLVexlet::WriteScreenshot(const std::filesystem::path& file, bool png) {
  try {
    ReadAndSaveFrame(file, png);
  } catch (const std::exception& e) {
    // A picture that cannot be written is told once for its folder; the game goes on.
    if (ScreenshotProblems.insert(file.parent_path().string()).second)
      std::fprintf(stderr, "Glyphora3D: the screenshot was not written: %s\n", e.what());
  }
}

void TfrmGLVexlet::ReadAndSaveFrame(const std::filesystem::path& file, bool png) {
  const int w = Window->ClientWidth(), h = Window->ClientHeight();
  TlvBitmap shot(w, h, 24);
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  for (int y = 0; y < h; ++y)  // bottom row first in GL: flip so the picture is upright
    std::copy(&rgb[static_cast<size_t>(h - 1 - y) * w * 3], &rgb[static_cast<size_t>(h - y) * w * 3], shot.Row(y));
  SwapRedBlue(shot);
  if (png) SavePng(shot, file);
  else SaveBmp(shot, file);
}

}  // namespace glyphora
