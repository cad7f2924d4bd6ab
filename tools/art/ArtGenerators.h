#pragma once
// Every generator of the look, one per mesh and per family of pictures. Each writes
// its resources through the output; Make* functions return a mesh for the tests.

#include <filesystem>

#include "tools/art/ArtMesh.h"
#include "tools/art/ArtOutput.h"

namespace glyphora::art {

TArtMesh MakePencil();
TArtMesh MakeWatch();
TArtMesh MakeWatchFast();
TArtMesh MakeWatchHand(int which);  // 0 day/date, 1 hour, 2 minute, 3 second
TArtMesh MakeRack();
TArtMesh MakeRackButton();
TArtMesh MakeArrow();
TArtMesh MakeNotebook();
TArtMesh MakeBookFront();
TArtMesh MakeBookBack();
TArtMesh MakeBookSpine();
TArtMesh MakeLogo();
TArtMesh MakeWorld();
TArtMesh MakeRing();

// Every generator below, in a fixed order.
void WriteAll(TArtOutput& out);

void WriteMeshes(TArtOutput& out);
// Four software-rendered views of every mesh, for review: DIR/<Name>.png.
void WriteMeshViews(const std::filesystem::path& dir);
void WriteTablePictures(TArtOutput& out);     // floor, table, metals, environment
void WritePencilPictures(TArtOutput& out);
void WriteWatchFace(TArtOutput& out);
void WriteDialogPictures(TArtOutput& out);
void WriteCellPictures(TArtOutput& out);
void WriteRackButtonSheets(TArtOutput& out);
void WriteClockFont(TArtOutput& out);
void WriteBoxPictures(TArtOutput& out);
void WriteNotebookPictures(TArtOutput& out);
void WriteBookPictures(TArtOutput& out);
void WriteBookPagePictures(TArtOutput& out);  // buttons, ribbons, banner, edition plates
void WriteFlagPictures(TArtOutput& out);
void WriteKeyMapPictures(TArtOutput& out);
void WriteLogoPictures(TArtOutput& out);
// The program's icon as transparent PNGs: DIR/<N>x<N>/apps/glyphora3d.png for the sizes
// of the desktop's icon theme, 16 to 256.
void WriteIcons(const std::filesystem::path& dir, TArtText& text);

// The logo pictures the game and the screen saver share.
TArtCanvas LogoWorldPicture();
TArtCanvas LogoNamePicture(TArtText& text);
TArtCanvas LogoMetalPicture();

// The screen saver's own resources (a set of their own, embedded in the saver only):
// the meshes "LogoBW", "World" and "Ring" (the same bytes as "3DLogo", "3DWorld" and
// "3DRing"), the logo pictures, "Background" and the configuration dialog's pictures.
void WriteSaverResources(TArtOutput& out);

}  // namespace glyphora::art
