/*
 * Supplies the benchmarks with dictionaries and board positions. EnglishLexicon builds a
 * dictionary image from the system word list once into the temporary folder and reuses that file
 * afterwards, while BuiltLexicon only locates ready dictionaries by language code.
 * OpeningPositions deals seven-tile racks onto empty boards, and MidGamePositions self-plays games
 * with the engine's top-ranked move, borrowing the engine's board pointer and strategy flag and
 * restoring both before returning. Every random draw is seeded from the position's index, so each
 * run gets the same positions.
 */
#include "bench/bench_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "lexicon/lvLexiconFile.h"

namespace glyphora::bench {

std::string EnglishLexicon() {
  // A non-empty variable wins without any check that the file exists.
  if (const char* path = std::getenv("GLYPHORA_BENCH_LEXICON"); path && *path) return path;
  const std::string out = (std::filesystem::temp_directory_path() / "glyphora-bench-english.lex").string();
  // Any existing file is reused as it is; deleting it makes the next call rebuild it.
  if (std::filesystem::exists(out)) return out;
  std::ifstream in("/usr/share/dict/american-english");
  std::vector<std::string> words;
  std::string w;
  while (std::getline(in, w)) {
    // Keeps only words of 2 to 15 letters made wholly of a..z, so capitalised names or words with
    // an apostrophe are dropped.
    if (w.size() < 2 || w.size() > 15) continue;
    if (std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; })) words.push_back(w);
  }
  // Sorted and then deduplicated, since std::unique removes only adjacent repeats.
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  // Written to the .tmp name first, so a half-written image never sits under the reused name.
  WriteFileAtomically(out, out + ".tmp", BuildLexiconImage("English", "bench (EN)", words));
  return out;
}

std::string BuiltLexicon(const std::string& code) {
  std::filesystem::path dir;
  if (const char* env = std::getenv("GLYPHORA_BENCH_LEXICONS"); env && *env) {
    dir = env;
  } else {
    std::error_code ec;
    // Two levels up from the running program, then Lexicons: a program in build/bench looks in
    // build/Lexicons. If the link cannot be read, the path is empty and the folder becomes
    // "Lexicons" relative to the working folder.
    dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "Lexicons";
  }
  const std::filesystem::path file = dir / (code + ".lex");
  return std::filesystem::is_regular_file(file) ? file.string() : std::string();
}

std::vector<Position> OpeningPositions(const TlvLanguageManager& language, int count) {
  std::vector<Position> positions(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Multiplying by a fixed prime gives each position its own seed that stays the same from run
    // to run.
    TlvRandom random(static_cast<uint64_t>(i + 1) * 104729);
    std::string bag = language.TileBag;
    // Blanks leave the bag, so opening racks never hold '?'.
    bag.erase(std::remove(bag.begin(), bag.end(), '?'), bag.end());
    for (int k = 0; k < 7; ++k) {
      // Drawing erases the tile from the bag, so tiles are taken without replacement.
      const int at = random.Below(static_cast<int32_t>(bag.size()));
      positions[i].Rack.push_back(bag[at]);
      bag.erase(bag.begin() + at);
    }
  }
  return positions;
}

std::vector<Position> MidGamePositions(TlvVexletEngine& engine, const TlvLanguageManager& language, int count,
                                       int moves, int blanks) {
  std::vector<Position> positions;
  TlvBasicBoard* saved = engine.Board;
  const bool strategy = engine.UseStrategy;
  engine.UseStrategy = false;
  // At most count * 10 seeds are tried, so fewer than count positions, even none, can come back
  // when games keep stalling.
  for (int seed = 1; static_cast<int>(positions.size()) < count && seed < count * 10; ++seed) {
    TlvRandom random(static_cast<uint64_t>(seed) * 7919);
    Position pos;
    // The engine searches this position's own board until the pointer saved above is put back
    // after the loop.
    engine.Board = &pos.Board;
    std::string bag = language.TileBag;
    bag.erase(std::remove(bag.begin(), bag.end(), '?'), bag.end());
    // Refills the rack to seven tiles, or fewer once the bag runs out.
    auto draw = [&](std::string& rack) {
      while (rack.size() < 7 && !bag.empty()) {
        const int k = random.Below(static_cast<int32_t>(bag.size()));
        rack.push_back(bag[k]);
        bag.erase(bag.begin() + k);
      }
    };
    std::string rack;
    int played = 0;
    for (int turn = 0; turn < moves * 2 && played < moves; ++turn) {
      draw(rack);
      engine.FindMoves(rack);
      // With no move, the rack goes back to the bag and the turn is spent without counting as
      // played; the loop's moves * 2 turn limit ends a stuck game.
      if (engine.Results.Count() == 0) {
        bag += rack;
        rack.clear();
        continue;
      }
      const TlvScanResult& move = engine.Results.Item(0);
      for (int i = 0; i < static_cast<int>(move.Word.size()); ++i) {
        const uint8_t ch = static_cast<uint8_t>(move.Word[i]);
        // Only letters with the high bit set are newly laid tiles; letters already on the board
        // are skipped, and only the new ones leave the rack.
        if (!(ch & 0x80)) continue;
        pos.Board.SetLetter(move.Direction == 0 ? move.Y : move.Y + i, move.Direction == 0 ? move.X + i : move.X,
                            ch & 0x7F);
        rack.erase(rack.find(static_cast<char>(LowCaseLetter(ch & 0x7F))), 1);
      }
      ++played;
    }
    // A game that did not reach `moves` plays gives no position.
    if (played < moves) continue;
    draw(rack);
    rack = rack.substr(0, 7 - blanks) + std::string(blanks, '?');
    pos.Rack = rack;
    positions.push_back(std::move(pos));
  }
  // Restored so the caller's engine is left as it was given.
  engine.Board = saved;
  engine.UseStrategy = strategy;
  return positions;
}

}  // namespace glyphora::bench
