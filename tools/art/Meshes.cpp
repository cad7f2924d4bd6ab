// Writes every generated mesh under its resource name.

#include "tools/art/ArtGenerators.h"

#include <filesystem>
#include <functional>
#include <string>

#include "platform/lvImageFiles.h"
#include "tools/art/ArtMeshView.h"

namespace glyphora::art {

// Each generator runs once and its mesh goes straight to out.Mesh under its resource name; a
// generator whose face-count check fails throws here.
void WriteMeshes(TArtOutput& out) {
  out.Mesh("3DPencil", MakePencil());
  out.Mesh("3DWatch", MakeWatch());
  out.Mesh("3DWatchFast", MakeWatchFast());
  // Index i is passed to MakeWatchHand, which picks shapes[i], so these four names must stay in
  // that table's order; index 3, the second hand, is the one that gets the tail counterweight
  // disc.
  const char* hands[] = {"3DWatchDayDateHand", "3DWatchHourHand", "3DWatchMinuteHand", "3DWatchSecondHand"};
  for (int i = 0; i < 4; ++i) out.Mesh(hands[i], MakeWatchHand(i));
  out.Mesh("3DRack", MakeRack());
  out.Mesh("3DRackButton", MakeRackButton());
  out.Mesh("3DArrow", MakeArrow());
  out.Mesh("3DNotebook", MakeNotebook());
  out.Mesh("3DBookOpenFront", MakeBookFront());
  out.Mesh("3DBookOpenBack", MakeBookBack());
  out.Mesh("3DBookOpenSpine", MakeBookSpine());
  out.Mesh("3DLogo", MakeLogo());
  out.Mesh("3DWorld", MakeWorld());
  out.Mesh("3DRing", MakeRing());
}

// Each mesh is rendered afresh at 320 with its Highlight face range marked, then saved as a PNG
// named after its resource; the directory is created first so every save has somewhere to go.
void WriteMeshViews(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  struct TView {
    const char* Name;
    std::function<TArtMesh()> Make;
    TFaceRange Highlight;
  };
  // Entries with no face range worth marking pass {-1, -1}; the others name the range whose tex
  // coords matter most, such as the rack's back plate or the notebook page.
  const TView views[] = {
      {"3DPencil", MakePencil, kPencilDark},
      {"3DWatch", MakeWatch, kWatchDial},
      {"3DRack", MakeRack, kRackBackPlate},
      {"3DRackButton", MakeRackButton, kRackButtonFace},
      {"3DArrow", MakeArrow, {-1, -1}},
      {"3DNotebook", MakeNotebook, kNotebookPage},
      {"3DBookOpenFront", MakeBookFront, kBookFrontCover},
      {"3DBookOpenBack", MakeBookBack, kBookBackCover},
      {"3DBookOpenSpine", MakeBookSpine, kBookSpineOuter},
      {"3DLogo", MakeLogo, {-1, -1}},
      {"3DWorld", MakeWorld, {-1, -1}},
      {"3DRing", MakeRing, {-1, -1}},
  };
  for (const TView& v : views) SavePng(ViewMesh(v.Make(), 320, v.Highlight).ToBitmap(), dir / (std::string(v.Name) + ".png"));
}

}  // namespace glyphora::art
