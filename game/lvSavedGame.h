#pragma once
// A saved game as plain data, and its slot file (see lvSlotFile.h for the slots and the
// scrambling). Integers are little-endian int32, texts short texts (a length byte and at
// most 255 bytes, in the interface language's code page), and everything after the
// description is scrambled:
//
//   description                         short text, in the clear
//   dictionary title                    short text (line 2 of the dictionary file)
//   board orientation                   int32, the side the board faces, 1..4
//   board letters                       225 bytes row by row: 0 empty, 'E' a tile,
//                                       'e' (code | 0x20) a blank standing for E
//   board layout                        225 layout values (lvBoardLayout.h)
//   state                               int32, the sequencer's step -1..15
//   current seat                        int32, 1..4
//   view set                            byte, 0..2
//   options                             6 bytes: conceal tiles, use tile box, track
//                                       players, display watch, display time, show intro
//   tile font                           short text
//   4 seat records, seats 1..4:
//     name                              short text
//     computer                          byte
//     skill, long, open                 int32 each: 2..10, -5..5, -5..5
//     playing                           byte
//     rack                              7 bytes: 0 empty, '?' a blank, else the letter
//     history and best move             the history record of lvBasicPlayer.h: a pass
//                                       is an empty text; a final adjustment is the
//                                       rack's letters with a record of its points
//   check value                         int32: CRC-32 of every byte before it, unscrambled
//
// The check value is ours: it lets a damaged file be told from a sound one, and a reader
// that stops after the last seat record never sees it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lvBasicPlayer.h"
#include "engine/lvScanResultsList.h"
#include "engine/lvTileDefinitions.h"
#include "game/lvBasicBoard.h"
#include "game/lvBoardLayout.h"

namespace glyphora {

// A seat's applied player settings (the settings row's stored values).
struct TlvSeatSettings {
  std::string Name;  // in the file's code page
  bool Computer = false;
  int32_t Skill = 6;  // 2..10
  int32_t Long = 0;   // -5..5
  int32_t Open = 0;   // -5..5
  bool Playing = true;
  bool operator==(const TlvSeatSettings&) const = default;
};

struct TlvSavedSeat {
  TlvSeatSettings Settings;
  std::array<uint8_t, 7> Rack{};  // 0 empty, '?' a blank, else the tile's letter code
  std::vector<TlvMoveEntry> History;
  TlvScanResult Best;
};

// The options a saved game carries (the tile box during the game and the tiles' case
// are not among them).
struct TlvSavedOptions {
  bool ConcealTiles = false;
  bool UseTileBox = true;
  bool TrackPlayers = false;
  bool DisplayWatch = true;
  bool DisplayTime = true;
  bool ShowIntro = false;
  std::string TileFont = "Arial";
  bool operator==(const TlvSavedOptions&) const = default;
};

struct TlvSavedGame {
  std::string Description;
  std::string DictionaryTitle;
  int32_t Orientation = 1;
  std::array<uint8_t, kBoardSquares> Letters{};
  TlvLayoutValues Layout{};
  int32_t State = 0;
  int32_t Current = 1;
  uint8_t ViewSet = 1;
  TlvSavedOptions Options;
  std::array<TlvSavedSeat, 4> Seats;
};

// The slot file's bytes, scrambled, check value included. Texts longer than 255 bytes
// are cut to 255.
std::string WriteSavedGame(const TlvSavedGame& game);

// Finishes a saved game's bytes as WriteSavedGame does: appends the check value and
// scrambles everything after the description. `plain` starts with the description.
std::string SealSavedGame(std::string plain);

struct TlvSavedGameRead {
  std::string Problem;  // empty when the file is a sound game
  TlvSavedGame Game;
};
// Reads and checks the whole file: its lengths and counts, the check value, nothing left
// over, and every value in its range (orientation, letters and layout values, state,
// seat, view set, settings, rack codes, history records, a playing current seat). The
// letters are checked against a tile set by SavedGameTileProblem.
TlvSavedGameRead ReadSavedGame(std::string_view bytes);
// The value checks of ReadSavedGame on their own: the first value out of its range,
// "seat 2: rack slot 4 holds 200, not a tile"; empty when all are in range.
std::string SavedGameValueProblem(const TlvSavedGame& game);

// Why the board and racks ask for tiles the edition's set does not have (a letter it
// lacks, more of a letter or of blanks than it holds); empty when the set supplies them.
std::string SavedGameTileProblem(const TlvSavedGame& game, const TlvEditionTiles& tiles);

struct TlvGameCaption {
  bool Readable = false;  // the description and the title could be read
  std::string Description;
  std::string DictionaryTitle;
};
// Only the description and the dictionary title, as the slot pages list them.
TlvGameCaption ReadGameCaption(std::string_view bytes);

}  // namespace glyphora
