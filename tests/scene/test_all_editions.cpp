// A computer game to the end in every edition on the real dictionaries the build makes
// (skipped when they were not built): the tile check holds after every turn and every
// word played is in the dictionary.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/lvLexiconCatalogue.h"
#include "lexicon/lvLexiconTools.h"
#include "tests/scene/scene_harness.h"

namespace glyphora::test {
namespace {

class AllEditions : public ::testing::TestWithParam<int> {};

TEST_P(AllEditions, AComputerGamePlaysToTheEnd) {
  const int edition = GetParam();
  const std::string code = TlvLanguageManager::EditionCode(edition);
  const std::filesystem::path file = std::filesystem::path(GLYPHORA_LEXICONS) / (code + ".lex");
  if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " was not built";
  SceneRig rig(file.string(), 100 + edition, edition);
  rig.SetSeats("cccc");
  ASSERT_TRUE(rig.Players->StartGame());
  ASSERT_TRUE(rig.RunGame(200000)) << code << ": the game did not end";
  EXPECT_TRUE(rig.TileProblems.empty()) << code << ": " << rig.TileProblems.front();
  TlvLexiconTools tools(&rig.Engine->Lexicon, &rig.Random);
  int words = 0;
  for (int seat = 1; seat <= 4; ++seat)
    for (const TlvMoveEntry& m : rig.Players->PlayerAt(seat).EnginePlayer.Moves)
      if (m.Result && !m.Result->Word.empty()) {
        ++words;
        EXPECT_TRUE(tools.WordExists(LowerWord(m.Result->DisplayWord()))) << code << ": " << m.Text;
        for (const TlvWordInfo& cross : m.Result->CrossWords)
          EXPECT_TRUE(tools.WordExists(LowerWord(cross.Word))) << code << ": " << cross.Word;
      }
  EXPECT_GT(words, 10) << code;
}

INSTANTIATE_TEST_SUITE_P(Editions, AllEditions, ::testing::Range(1, 16),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return TlvLanguageManager::EditionCode(info.param);
                         });

}  // namespace
}  // namespace glyphora::test
