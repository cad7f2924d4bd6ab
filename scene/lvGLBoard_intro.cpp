// The board of the introduction: a finished game laid out, the letters left over in
// the racks of the seats that take part.
#include <stdexcept>

#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayer.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLRack.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"

namespace glyphora {

void TGLBoard::SetIntro(const std::string& letters, const std::string& leftover) {
  TTiles& tiles = *Scene.Tiles;
  tiles.ResetAll();
  Tiles.fill(nullptr);
  Board.ClearLetters();
  int counted = 0;
  // Reads at most 225 codes; a 0 byte leaves its square empty.
  for (int square = 0; square < kBoardSquares && square < static_cast<int>(letters.size()); ++square) {
    const auto ch = static_cast<uint8_t>(letters[static_cast<size_t>(square)]);
    if (ch == 0) continue;
    ++counted;
    // In ASCII, bit 0x20 marks lower case. 'e' is a blank named 'E' and is looked up with an empty
    // letter, while Board keeps 'e'.
    const bool blank = (ch & 0x20) != 0;
    const std::string upper(1, static_cast<char>(ch & ~0x20));
    TTile* tile = tiles.FindTile(blank ? std::string() : upper, this);
    // A letter with no free tile is still counted for the check below.
    if (!tile) continue;
    if (blank) tile->Shared->SetLetter(upper);
    tile->State = tsCommitted;
    const int row = square / kBoardSize, col = square % kBoardSize;
    Board.SetLetter(row, col, ch);
    SetSquareTile(row, col, tile);
    tile->SetPosition(ZeroVector);
  }
  // Example: 100 letters on the board and 3 left over need a set of exactly 103 tiles.
  if (counted + static_cast<int>(leftover.size()) != tiles.Count()) throw std::runtime_error("Error in TGLBoard.SetIntro");
  // Counts the empty slots of playing seats, so the random search below is tried only while one
  // remains.
  int freeSlots = 0;
  for (int seat = 1; Scene.Players && seat <= 4; ++seat) {
    TGLPlayer& player = Scene.Players->PlayerAt(seat);
    for (int slot = 0; player.Playing && slot < 7; ++slot) freeSlots += player.Rack.TileInSlot(slot) ? 0 : 1;
  }
  for (char c : leftover) {
    const auto ch = static_cast<uint8_t>(c);
    TTile* tile = tiles.FindTile(c == '?' ? std::string() : std::string(1, static_cast<char>(ch & ~0x20)), nullptr);
    if (!tile) throw std::runtime_error("Error in TGLBoard.SetIntro");
    if (freeSlots == 0) {  // no seat takes part, or the racks are full: into the tile box
      if (Scene.Box) Scene.Box->PutTile(tile);
      continue;
    }
    --freeSlots;
    for (;;) {
      // Draws a seat and a slot at random until an empty slot of a playing seat turns up.
      const int slot = Scene.Below(7), seat = 1 + Scene.Below(4);
      TGLPlayer& player = Scene.Players->PlayerAt(seat);
      if (!player.Playing || player.Rack.TileInSlot(slot)) continue;
      player.Rack.PutInSlot(slot, tile);
      break;
    }
  }
}

}  // namespace glyphora
