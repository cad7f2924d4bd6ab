// Writes every generated mesh under its resource name.

#include "tools/art/ArtGenerators.h"

namespace glyphora::art {

void WriteMeshes(TArtOutput& out) {
  out.Mesh("3DPencil", MakePencil());
  out.Mesh("3DWatch", MakeWatch());
  out.Mesh("3DWatchFast", MakeWatchFast());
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

}  // namespace glyphora::art
