#pragma once
// The move search: fits rack letters into board lines, checks the cross words every
// candidate forms, scores it with the premium squares, rates it by the seat's play style
// and keeps the best 22 in Results. It also checks and scores a human's word.
//
// A full search scans all 30 lines; a partial one (SkillPercent < 100) picks lines at
// random until that share is scanned and at least one move is known. The search walks
// the dictionary once per start cell with every square's allowed letters for its cross
// word worked out once per search; its results, scores and order are those of fitting each
// line with TlvLexiconGameLine and looking every cross word up.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/lvLexiconGameLine.h"
#include "engine/lvScanResultsList.h"
#include "game/lvBasicBoard.h"
#include "lexicon/lvLexicon.h"
#include "lexicon/lvLexiconTools.h"
#include "lexicon/lvRandom.h"

namespace glyphora {

class TlvLanguageManager;
struct TlvPersonPlayWord;
struct TlvSearchContext;

struct TlvCellTest {
  int32_t Index = 0;     // a row or column number
  uint8_t Direction = 0; // 0 row, 1 column
};

class TlvVexletEngine {
 public:
  // Loads the dictionary when a file name is given. `random` picks lines and breaks ties.
  TlvVexletEngine(const TlvLanguageManager& language, TlvRandom& random, const std::string& lexiconFile = {});
  ~TlvVexletEngine();
  TlvVexletEngine(const TlvVexletEngine&) = delete;
  TlvVexletEngine& operator=(const TlvVexletEngine&) = delete;

  // Loads another dictionary of the language's current edition (switch it first): a file
  // whose words hold a letter the edition has no tile for is refused with ELexException
  // naming the file and the byte, and the previous list stays. The caller then sets
  // Lexicon's character set to the edition's letters (Language.EditionLetterSet), as the
  // dictionary book does.
  void LoadLexicon(const std::string& file);

  // Fills Results with the moves of the rack (lower-case codes, "?" per blank).
  void FindMoves(std::string_view rack);
  void ScanRow(int row);
  void ScanColumn(int col);
  // Clears Results, then adds the human's word when every cross word is valid.
  void EvaluatePlayedWord(const TlvPersonPlayWord& record);
  void ScoreMove(TlvScanResult& result) const;
  // The per-position tables are kept while the board, dictionary and rack stay the same;
  // this drops them (benchmarks measure a search on a position seen for the first time).
  void ForgetSearchTables();
  int TripleWordLookout(const TlvScanResult& result) const;

  TlvBasicBoard* Board = nullptr;  // not owned
  TlvLexicon Lexicon;
  TlvLexiconGameLine GameLine;
  TlvLexiconTools Tools;
  TlvScanResultsList Results;
  int32_t AllTilesBonus = 50;
  int32_t AllTilesCount = 7;
  int32_t LengthWeight = 0;
  int32_t OpenWeight = 0;
  bool UseStrategy = true;
  bool BoxEmpty = false;
  int32_t SkillPercent = 100;
  std::function<void(TlvVexletEngine& sender, int percent)> OnProgress;
  // Ends a search after the line being scanned (another thread may set it).
  std::atomic<bool> Abort{false};
  int32_t RackLength = 0;
  // false: fit with TlvLexiconGameLine and look every cross word up, as a reference.
  bool FastSearch = true;
  // The fast scan's walk counts bits with the processor's instruction (set where the
  // processor has one); false: the copy in plain arithmetic, which any processor runs.
  bool CountBitsByInstruction = false;

  const TlvLanguageManager& Language;
  TlvRandom& Random;

 private:
  friend struct TlvSearchContext;
  void ScanLine(int line, uint8_t direction);
  void ScanLineReference(int line, uint8_t direction);
  void PrepareSearch();

  std::unique_ptr<TlvSearchContext> Context;  // per-search tables of the fast scan
};

int RoundHalfEven(double value);

}  // namespace glyphora
