/*
 * Checks that the scene's tile bookkeeping agrees from every side. CheckTiles visits every place a
 * tile can sit: box places, the seven slots of each of the four racks, the board squares and the
 * table pile. It counts in a map how many places hold each tile and checks that each tile's own
 * Owner and Slot point back at the place that holds it. It then compares the summed counts with
 * the set size and with the box's counter, and finally requires every tile of the set to have
 * exactly one holder.
 */
#include "scene/lvTileCheck.h"

#include <map>

#include "engine/lvLanguageManager.h"
#include "scene/lvGLBoard.h"
#include "scene/lvGLPlayers.h"
#include "scene/lvGLTable.h"
#include "scene/lvGLTileBox.h"
#include "scene/lvGameScene.h"

namespace glyphora {

std::vector<std::string> CheckTiles(const TlvGameScene& scene) {
  std::vector<std::string> problems;
  if (!scene.Tiles || !scene.Box || !scene.Board || !scene.Players || !scene.Table) {
    problems.push_back("the scene is incomplete");
    return problems;
  }
  std::map<const TTile*, int> holders;  // how many places hold each tile
  // A negative slot skips the slot comparison; the pile passes -1 because only its owner is
  // checked.
  auto hold = [&](const TTile* tile, const TGLTileOwner* owner, int slot, const char* where) {
    if (!tile) return;
    ++holders[tile];
    if (tile->Owner != owner || (slot >= 0 && tile->Slot != slot))
      problems.push_back(std::string("a tile in the ") + where + " at " + std::to_string(slot) + " names another owner or slot");
  };
  int inBox = 0, onRacks = 0, onBoard = 0;
  for (int p = 0; p < TGLTileBox::kPlaces; ++p)
    if (const TTile* t = scene.Box->PlaceAt(p)) {
      ++inBox;
      hold(t, scene.Box, p, "box");
    }
  for (int seat = 1; seat <= 4; ++seat) {
    const TGLRack& rack = scene.Players->PlayerAt(seat).Rack;
    for (int s = 0; s < 7; ++s)
      if (const TTile* t = rack.TileInSlot(s)) {
        ++onRacks;
        // Rack slots are recorded in the tile as s + 10, so rack slot 0 must appear as slot 10.
        hold(t, &rack, s + 10, "rack");
      }
  }
  const TlvBasicBoard& logical = scene.Board->Board;
  for (int square = 0; square < kBoardSquares; ++square) {
    const int row = square / kBoardSize, col = square % kBoardSize;
    const TTile* t = scene.Board->Tiles[square];
    const uint8_t letter = logical.GetLetter(row, col);
    if (t) {
      ++onBoard;
      hold(t, scene.Board, square, "board");
      // Only committed tiles are compared with the logical board; a blank is expected as the
      // lower-case form of its code.
      const uint8_t expected = t->IsBlank() ? LowCaseLetter(t->Code()) : t->Code();
      if (t->State == tsCommitted && letter != expected)
        problems.push_back("square " + std::to_string(row) + "," + std::to_string(col) +
                           ": the board holds letter " + std::to_string(letter) + ", the tile " + std::to_string(expected));
    } else if (letter) {
      problems.push_back("square " + std::to_string(row) + "," + std::to_string(col) + " has a letter but no tile");
    }
  }
  for (int i = 0; i < scene.Table->PileCount(); ++i) hold(scene.Table->PileAt(i), scene.Table, -1, "pile");
  const int total = inBox + onRacks + onBoard + scene.Table->PileCount();
  if (total != scene.Tiles->Count())
    problems.push_back("box " + std::to_string(inBox) + " + racks " + std::to_string(onRacks) + " + board " +
                       std::to_string(onBoard) + " + pile " + std::to_string(scene.Table->PileCount()) +
                       " != " + std::to_string(scene.Tiles->Count()) + " tiles");
  if (inBox != scene.Box->TilesInBox)
    problems.push_back("the box counts " + std::to_string(scene.Box->TilesInBox) + " but holds " + std::to_string(inBox));
  // A tile held by no place, or by two places, is reported with its index in the set.
  for (int i = 0; i < scene.Tiles->Count(); ++i) {
    const TTile* t = scene.Tiles->TileAt(i);
    const auto it = holders.find(t);
    const int n = it == holders.end() ? 0 : it->second;
    if (n != 1) problems.push_back("tile " + std::to_string(i) + " is held by " + std::to_string(n) + " places");
  }
  return problems;
}

}  // namespace glyphora
