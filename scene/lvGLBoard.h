#pragma once
// The board in the scene: the 15 x 15 squares with their premium pictures and the rim,
// the tile on each square, flights of tiles onto squares and off them, and the turn to
// face the seat whose view is shown (lifting while it turns).
//
// Board frame: y up; square (r, c) covers x c - 7.5 .. c - 6.5 and z r - 7.5 .. r - 6.5,
// its surface at y = 0.3; a tile on it has its centre at (c - 7, 0.425, r - 7).

#include <array>
#include <functional>
#include <string>

#include <GL/gl.h>

#include "game/lvBasicBoard.h"
#include "game/lvBoardLayout.h"
#include "game/lvPlacement.h"
#include "scene/lvGLTiles.h"

namespace glyphora {

struct TlvGameScene;
struct TGLHitItem;

class TGLBoard : public TGLTileOwner, public TlvPlacementGrid {
 public:
  explicit TGLBoard(TlvGameScene& scene);  // at (0, 0, -20), Speed 3, facing side 1
  ~TGLBoard() override;

  static TVector3 SquarePosition(int square);  // a tile's centre in the board's frame
  TVector3 SlotOrigin(int square) const override;
  TVector3 TileToScene(int square, const TVector3& local) const { return SlotToScene(square, local); }
  TVector3 SceneToTile(int square, const TVector3& scene) const { return SceneToSlot(square, scene); }
  // The square under a scene point: row round(z + 7), column round(x + 7) in the board's
  // frame (halves to even); -1 when off the board.
  int SquareAt(const TVector3& scene) const;

  void SetOrientation(int side);
  // Faces that side (1..4) at once, without turning or lifting (a loaded game).
  void FaceSideAtOnce(int side);
  TTile* TileOnSquare(int row, int col) const { return Tiles[row * kBoardSize + col]; }
  void SetSquareTile(int row, int col, TTile* tile);
  void PlaceTileAnimated(int row, int col, TTile* tile);
  // Whether a carried tile may be dropped: a rack tile only while its seat is to move.
  bool AcceptsDrop(const TTile& tile) const;
  // The square a carried tile would land on if let go now (the rounding of DropTile),
  // or -1 when it would not land: off the board, over a tile or a hole, or not its turn.
  int DropTarget(const TTile& tile) const;
  void DrawDropTarget(int square) const;
  void DropTile(TTile* tile);
  TTile* TakeTile(int row, int col);
  void RemoveTile(TTile* tile) override;
  void AcceptTile(TTile*& tile) override;
  void RecallPlacedTiles();
  // The right button: one square's placed tile (square >= 0) or all of them (-1); the
  // rack then lets its waiting tiles go one at a time.
  void RecallByClick(int square);

  // TlvPlacementGrid: the squares as the pointer left them.
  TlvPlacementSquare Square(int row, int col) const override;

  // While turning the board rises to height 3|sin 2 yaw| (at most 1), holding 1 while
  // 45 degrees or more of the turn remain, so a quarter turn lifts and sets it down.
  void StepLift();
  void Draw(bool picking);
  // The drawing and pick lists again (after a layout change); the scene supplies them.
  void RebuildLists();

  // The introduction's finished game: every tile of the set, the board's letters on
  // their squares (225 letter codes row by row, 0 empty, lower case a blank) and the
  // letters left over ("?" a blank) in random empty slots of the racks that take part.
  // Letters that do not make up the whole set raise "Error in TGLBoard.SetIntro".
  void SetIntro(const std::string& letters, const std::string& leftover);

  TlvBasicBoard Board;
  TlvBoardLayout Layout;
  std::array<TTile*, kBoardSquares> Tiles{};
  int32_t Orientation = 1;
  GLuint DrawList = 0;
  GLuint PickList = 0;
  std::function<void(TGLBoard& board)> OnBuildLists;  // set by the scene

 private:
  void Recall(TTile* tile, bool wait);
  TlvGameScene& Scene;
};

}  // namespace glyphora
