#pragma once
// Face layouts of the generated meshes: the counts and the face ranges (first and
// last face, inclusive) that the drawing code picks materials by. Header-only and
// free of dependencies, so the drawing code can include it without linking the
// generators. The mesh tests check every generated mesh against these numbers.
//
// Example: the pencil's dark tip and end are faces kPencilDark.First..kPencilDark.Last
// (44..67); the drawing code sends that range in black.

namespace glyphora::art {

struct TFaceRange {
  int First, Last;
  constexpr int Count() const { return Last - First + 1; }
};

// "3DPencil": a hexagonal pencil along X, lying on a flat side when placed 0.21665
// above the table; the sharpened end towards +X.
inline constexpr int kPencilFaces = 68;
inline constexpr TFaceRange kPencilBody{0, 23};   // painted hexagonal body
inline constexpr TFaceRange kPencilWood{24, 35};  // sharpened wood
inline constexpr TFaceRange kPencilStamp{36, 43}; // foil stamp on the top side
inline constexpr TFaceRange kPencilDark{44, 67};  // graphite tip and dipped end
inline constexpr float kPencilRestHeight = 0.21665f;

// "3DWatch": case, glass and dial, with the case split round the other two.
inline constexpr int kWatchFaces = 4470;
inline constexpr TFaceRange kWatchGlass{3004, 3513};
inline constexpr TFaceRange kWatchDial{3864, 3893};
inline constexpr float kWatchDialHeight = 0.10f;
inline constexpr float kWatchDialRadius = 0.96f;
// Centres of the day-of-month and day-of-week dials on the dial (x, z).
inline constexpr float kWatchDateDialX = 0.5f, kWatchDateDialZ = 0.21f;
inline constexpr float kWatchWeekDialX = -0.52f, kWatchWeekDialZ = 0.21f;

// "3DRack": the rack of one seat, 8.2 long; the back plate carries the name, clock
// and button plates (texture 256 x 32).
inline constexpr int kRackFaces = 52;
inline constexpr TFaceRange kRackBackPlate{42, 43};
inline constexpr float kRackHalfLength = 4.096f;

// "3DRackButton": one button key; the face with the button picture.
inline constexpr int kRackButtonFaces = 20;
inline constexpr TFaceRange kRackButtonFace{6, 7};

// "3DNotebook": a spiral notebook 5 wide, 0.25 thick and 8 deep (x -2.5..2.5,
// y -0.125..0.125, z -4..4), bound along its far edge (z = -4) by wire coils.
// The page is the top face from z = -3.918 to 4 (picture top row at the far end);
// every face outside the back and the page takes the page-edge picture, whose
// right-hand eighth is the wire's dark metal.
inline constexpr TFaceRange kNotebookBack{16, 17};
inline constexpr TFaceRange kNotebookPage{18, 19};
inline constexpr float kNotebookPageTop = -3.918f;

// The book's three meshes. Each half: 64 faces; 46-47 (the page block's face
// against the board) are not drawn.
inline constexpr int kBookHalfFaces = 64;
inline constexpr TFaceRange kBookHalfHidden{46, 47};
inline constexpr TFaceRange kBookHalfInsidePage{48, 63};
inline constexpr TFaceRange kBookFrontCover{44, 45};
inline constexpr TFaceRange kBookBackCover{32, 33};
inline constexpr int kBookSpineFaces = 112;
inline constexpr TFaceRange kBookSpineOuter{58, 69};
inline constexpr TFaceRange kBookSpineInside{100, 101};

// "3DLogo" (the emblem), "3DWorld" (a globe of radius 0.3, poles on the Z axis) and
// "3DRing" (a band round the globe in the XY plane); the globes sit at (+-0.75, +-0.75).
inline constexpr float kLogoGlobeRadius = 0.3f;

}  // namespace glyphora::art
