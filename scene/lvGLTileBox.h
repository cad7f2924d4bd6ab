#pragma once
// The tile box: the bag made visible, an open tray with 15 x 8 places in which the
// undrawn tiles lie face down. It rises from under the table to gather the tiles, is
// shaken, deals the racks and sinks away; with the box used during the game it also
// comes to each seat for refills and takes exchanged tiles back.
//
// Positions: 0 rest under the table, 1 beside the board (collecting), 2 over the board
// centre (shaking and dealing), 3 over the board near the seat served (refilling).

#include <array>
#include <cstdint>

#include <GL/gl.h>

#include "render/lvGLCulling.h"
#include "scene/lvGLTiles.h"

namespace glyphora {

struct TlvGameScene;
class TGLRack;

class TGLTileBox : public TGLTileOwner {
 public:
  static constexpr int kRows = 15, kColumns = 8, kPlaces = kRows * kColumns;
  // The tray's outside, in its frame: its tiles lie within it.
  static constexpr float kHalfWidth = 4.4f, kHalfLength = 8.0f, kHeight = 1.0f;

  // Stands at rest (0, -3, -20), Speed 0.5; shuffles the collecting order of the squares.
  explicit TGLTileBox(TlvGameScene& scene);
  ~TGLTileBox() override;

  TVector3 SlotOrigin(int place) const override;
  static TVector3 PlacePosition(int place);  // in the box's frame

  // Bag side.
  bool IsFull() const;
  void PutTile(TTile* tile);  // into a random empty place, face down, tsInBox
  TTile* DrawTile();          // from a random occupied place; none when empty
  TTile* TakeTileByLetter(const std::string& letter);
  // Resets the old set, makes the set of the current edition and puts it all in.
  void NewTileSet();
  // Board, racks of all four seats and the pile back in at once.
  void CollectAll();
  void FillRack(TGLRack& rack);
  void ReturnRacksOfIdlePlayers();
  void RemoveTile(TTile* tile) override;
  void AcceptTile(TTile*& tile) override;
  TTile* PlaceAt(int place) const { return Places[place]; }

  // Movement.
  void GoTo(int position);
  void ReturnToRest();
  void StartShaking();
  void ShakeStep();
  void StartCollecting();
  void CollectOne();
  void TakeExchangedTiles();
  // One frame of shaking and collecting, then the tray and its tiles.
  void Draw();
  // The shaking and collecting of one frame (Draw runs it first).
  void StepActions();

  int32_t Side = 1;
  int32_t TilesInBox = 0;
  std::array<int32_t, 225> SquareOrder{};
  bool Collecting = false;
  bool Shaking = false;
  int32_t ShakeFrames = 0;
  uint8_t AtPosition = 0;
  uint8_t GoingTo = 0;
  GLuint BoxList = 0;  // built by the scene; 0 draws no tray

 private:
  // True when the table's top hides the tray and every tile in it from the eye (in
  // scene coordinates) and nothing in it is on the move.
  bool HiddenByTable(const TVector3& eye) const;
  int RandomEmptyPlace();
  void Arrive(TTile& tile);
  void FlyIntoPlace(TTile& tile, int place, float firstHeight);

  TlvGameScene& Scene;
  std::array<TTile*, kPlaces> Places{};
};

}  // namespace glyphora
