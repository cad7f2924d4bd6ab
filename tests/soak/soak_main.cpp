// Many seeded computer games without a window, one after another over the fifteen
// editions, with mixed skills and styles, with and without the tile box. After every
// turn the tile check; after every game: it ended, every word and cross word played is
// in the dictionary, and every seat's total is the sum of its history. Prints a line per
// game and the figures at the end; exit code 1 when any check failed.
//
//   glyphora-soak --games 1000 --seed 1 --lexicons build/Lexicons [--quiet]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lexicon/lvLexiconTools.h"
#include "scene/lvTileCheck.h"
#include "tests/scene/scene_harness.h"

namespace glyphora::test {
namespace {

// Options of one soak run: Games and Seed have defaults, but Lexicons starts empty and must be
// given.
struct TSoakOptions {
  int Games = 30;
  uint64_t Seed = 1;
  std::filesystem::path Lexicons;
  bool Quiet = false;
};

// Reads the arguments in turn, and a value option takes the next argument only when one follows,
// so a trailing "--games" counts as unknown. Any unknown option fails the parse, and so do a
// non-positive game count or no lexicon directory; atoi turns a non-number into 0, which fails
// that check.
bool ReadOptions(int argc, char** argv, TSoakOptions& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--games" && hasValue) o.Games = std::atoi(argv[++i]);
    else if (a == "--seed" && hasValue) o.Seed = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--lexicons" && hasValue) o.Lexicons = argv[++i];
    else if (a == "--quiet") o.Quiet = true;
    else {
      std::fprintf(stderr, "glyphora-soak: unknown option or missing value \"%s\"\n", a.c_str());
      return false;
    }
  }
  return o.Games > 0 && !o.Lexicons.empty();
}

// The checks after a game; each problem is one line.
std::vector<std::string> CheckGame(SceneRig& rig, bool ended) {
  // Starts from the tile problems gathered turn by turn, so one list carries every problem of the
  // game.
  std::vector<std::string> problems = rig.TileProblems;
  if (!ended) problems.push_back("the game did not end");
  TlvLexiconTools tools(&rig.Engine->Lexicon, &rig.Random);
  for (int seat = 1; seat <= 4; ++seat) {
    const TGLPlayer& player = rig.Players->PlayerAt(seat);
    int sum = 0;
    for (const TlvMoveEntry& m : player.EnginePlayer.Moves) {
      // An entry without a result adds nothing. A result with an empty word still adds its score
      // to the sum but has no words to look up.
      if (!m.Result) continue;
      sum += m.Result->Score;
      if (m.Result->Word.empty()) continue;
      if (!tools.WordExists(LowerWord(m.Result->DisplayWord()))) problems.push_back("not a word: " + m.Text);
      for (const TlvWordInfo& cross : m.Result->CrossWords)
        if (!tools.WordExists(LowerWord(cross.Word))) problems.push_back("not a cross word: " + cross.Word);
    }
    // A seat's total must equal the scores of its results added up, and this holds for every one
    // of the four seats.
    if (sum != player.EnginePlayer.Total)
      problems.push_back("seat " + std::to_string(seat) + ": total " + std::to_string(player.EnginePlayer.Total) +
                         " is not the sum of its history " + std::to_string(sum));
  }
  return problems;
}

int Soak(const TSoakOptions& o) {
  // Keyed by edition number, so at most fifteen rigs are built. Each keeps its lexicon and
  // edition, while its seed, problems, turns, options and seats are reset before every game.
  std::map<int, std::unique_ptr<SceneRig>> rigs;  // one table per edition, reused game after game
  int failed = 0, turns = 0, editions = 0;
  double slowestFrameMs = 0;
  std::string slowestWhere;
  const auto start = std::chrono::steady_clock::now();
  for (int g = 0; g < o.Games; ++g) {
    // Game g plays edition 1 + g mod 15, so games 1, 16 and 31 all play edition 1.
    const int edition = 1 + g % 15;
    const std::string code = TlvLanguageManager::EditionCode(edition);
    const std::filesystem::path file = o.Lexicons / (code + ".lex");
    if (!std::filesystem::exists(file)) {
      std::fprintf(stderr, "glyphora-soak: %s is missing\n", file.c_str());
      // A missing lexicon ends the run at once with code 2, the code of bad options, and no
      // figures are printed.
      return 2;
    }
    // Seeds run on from o.Seed, so with --seed 1 the third game uses seed 3.
    const uint64_t seed = o.Seed + static_cast<uint64_t>(g);
    std::unique_ptr<SceneRig>& rig = rigs[edition];
    if (!rig) {
      rig = std::make_unique<SceneRig>(file.string(), seed, edition);
      ++editions;
    }
    rig->Random.Seed(seed);
    // The rig is reused, so without these resets the problems and turn count of its last game
    // would carry into this one.
    rig->TileProblems.clear();
    rig->Turns = 0;
    TlvSceneOptions& options = rig->Scene.Options;
    // The tile box is used in even-numbered games. BoxDuringGame is on in every fourth game, and
    // those games always use the tile box too.
    options.UseTileBox = g % 2 == 0;
    options.BoxDuringGame = g % 4 == 0;
    for (int seat = 1; seat <= 4; ++seat) {
      TGLPlayer& p = rig->Players->PlayerAt(seat);
      // Seats 1 and 2 always play. Seat 3 or 4 sits out when seed plus seat divides by 3: seed 3
      // leaves out seat 3, and seed 2 leaves out seat 4.
      p.Playing = seat <= 2 || (seed + static_cast<uint64_t>(seat)) % 3 != 0;
      p.SetComputer(true);
      // Skill runs from 20 to 100 percent in steps of ten; seed 1, seat 1 gives (7 + 3) mod 9 = 1,
      // so 30 percent. Both weights run from -5 to 5.
      p.SkillPercent = 10 * (2 + static_cast<int>((seed * 7 + static_cast<uint64_t>(seat) * 3) % 9));
      p.LengthWeight = static_cast<int>((seed + static_cast<uint64_t>(seat)) % 11) - 5;
      p.OpenWeight = static_cast<int>((seed * 3 + static_cast<uint64_t>(seat)) % 11) - 5;
    }
    rig->Players->StartGame();
    bool ended = false;
    // A game still running after 400000 frames is reported as not ended.
    for (int frame = 0; frame < 400000 && !ended; ++frame) {
      const auto before = std::chrono::steady_clock::now();
      const int seen = rig->TotalHistory();
      rig->Frame();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
      if (ms > slowestFrameMs) {
        slowestFrameMs = ms;
        slowestWhere = code + " game " + std::to_string(g + 1);
      }
      // A frame that changes the total history counts as a turn, and the tile check runs only
      // after such frames.
      if (rig->TotalHistory() != seen) {
        ++rig->Turns;
        for (const std::string& p : CheckTiles(rig->Scene))
          rig->TileProblems.push_back("turn " + std::to_string(rig->Turns) + ": " + p);
      }
      ended = !rig->Players->GameRunning;
    }
    const std::vector<std::string> problems = CheckGame(*rig, ended);
    turns += rig->Turns;
    if (!problems.empty()) ++failed;
    if (!o.Quiet || !problems.empty())
      std::printf("game %4d  %s  seed %llu  turns %3d  %s\n", g + 1, code.c_str(), static_cast<unsigned long long>(seed),
                  rig->Turns, problems.empty() ? "ok" : problems.front().c_str());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("games %d  failed %d  turns %d  editions %d  seconds %.1f  slowest frame (a search) %.1f ms (%s)\n",
              o.Games, failed, turns, editions, seconds, slowestFrameMs, slowestWhere.c_str());
  // Exit code 1 means at least one game had a problem.
  return failed ? 1 : 0;
}

}  // namespace
}  // namespace glyphora::test

int main(int argc, char** argv) {
  glyphora::test::TSoakOptions options;
  if (!glyphora::test::ReadOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: glyphora-soak [--games N] [--seed S] --lexicons DIR [--quiet]\n");
    return 2;
  }
  return glyphora::test::Soak(options);
}
