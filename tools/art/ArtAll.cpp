// Runs every generator in a fixed order.

#include "tools/art/ArtGenerators.h"

namespace glyphora::art {

// Every generator writes through the same output, one after another in this fixed order, so each
// run makes the same sequence of writes.
void WriteAll(TArtOutput& out) {
  WriteMeshes(out);
  WriteTablePictures(out);
  WritePencilPictures(out);
  WriteWatchFace(out);
  WriteDialogPictures(out);
  WriteCellPictures(out);
  WriteRackButtonSheets(out);
  WriteClockFont(out);
  WriteBoxPictures(out);
  WriteNotebookPictures(out);
  WriteBookPictures(out);
  WriteBookPagePictures(out);
  WriteFlagPictures(out);
  WriteKeyMapPictures(out);
  WriteLogoPictures(out);
}

}  // namespace glyphora::art
