/*
 * Drives notebook pages from a real table. The constructor builds a table from three words, sets
 * edition 1, and points the host at the table's players and scene. Play, Pass and Adjust each
 * write one entry straight into a seat's engine player and then call MoveMade so the seat tells
 * its listeners. MakeMove marks every letter of the word with 0x80.
 */
#include "tests/notebook/seats_fixture.h"

namespace glyphora::test {

SeatsRig::SeatsRig() : Table(std::vector<std::string>{"cat", "cats", "at"}, 1) {
  Rig.Language.SetEdition(1);
  Host.Players = Table.Players.get();
  Host.Scene = &Table.Scene;
}

TlvScanResult MakeMove(const std::string& word, int score, bool allTiles, int x, int y, int direction,
                       const std::vector<std::string>& crossWords) {
  TlvScanResult r;
  for (char c : word) r.Word.push_back(static_cast<char>(static_cast<uint8_t>(c) | 0x80));
  r.Score = score;
  r.AllTiles = allTiles;
  r.X = x;
  r.Y = y;
  r.Direction = static_cast<uint8_t>(direction);
  for (const std::string& w : crossWords) r.CrossWords.push_back({w, x, y, 0});
  return r;
}

void SeatsRig::Play(int seat, const std::string& word, int score, bool allTiles, int x, int y, int direction,
                    const std::vector<std::string>& crossWords) {
  Seat(seat).EnginePlayer.RecordMove(MakeMove(word, score, allTiles, x, y, direction, crossWords));
  Seat(seat).MoveMade();
}

void SeatsRig::Pass(int seat) {
  Seat(seat).EnginePlayer.RecordPass();
  Seat(seat).MoveMade();
}

void SeatsRig::Adjust(int seat, int points) {
  Seat(seat).EnginePlayer.AddScoreEntry("QZ", points);
  Seat(seat).MoveMade();
}

}  // namespace glyphora::test
