// Fitting dictionary words into one board line.
#include <gtest/gtest.h>

#include "engine/lvLexiconGameLine.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora {
namespace {

// Builds the expected word encoding: rack tiles and blanks carry bit 0x80, while letters already
// on the line stay unmarked. A blank keeps its lower-case letter, so "A_a" gives 'A'|0x80 followed
// by 'a'|0x80.
std::string Marked(const std::string& plain) {
  // Upper case: a rack tile; "_x": a blank standing for x; lower case: already on the line.
  std::string out;
  for (size_t i = 0; i < plain.size(); ++i) {
    const char c = plain[i];
    // Skips past the underscore to mark the letter after it, so an underscore must never come
    // last.
    if (c == '_') out.push_back(static_cast<char>(plain[++i] | 0x80));
    else if (c >= 'A' && c <= 'Z') out.push_back(static_cast<char>(c | 0x80));
    else out.push_back(c);
  }
  return out;
}

// Each test calls Use first, because Use loads the lexicon and sets the fitter options that Scan
// relies on.
class LineFitting : public ::testing::Test {
 protected:
  void Use(std::vector<std::string> words) {
    Lex.SetLexFileName(test::WriteLexicon(Dir, "w.lex", words));
    Fit.SetLexicon(&Lex);
    // '?' is the blank in rack strings, and MarkTiles produces the 0x80 marks that Marked expects.
    Fit.Rack.WildChar = '?';
    Fit.Rack.MarkTiles = true;
    // Results are bare words here; only PositionPrefix turns the prefix on.
    Fit.LexAddPosition = false;
    Fit.MaxTiles = 7;
  }
  // Every call resets all three lines and the rack and clears Words, so no results carry over from
  // an earlier scan.
  std::vector<std::string> Scan(const std::string& line, const std::string& rack, int start,
                                const std::string& above = "", const std::string& below = "") {
    Fit.SetLine(line);
    Fit.SetLineAbove(above);
    Fit.SetLineBelow(below);
    Fit.SetRack(rack);
    Fit.Words.clear();
    Fit.ScanLine(start);
    return Fit.Words;
  }
  test::TempDir Dir;
  TlvLexicon Lex;
  TlvLexiconGameLine Fit;
};

using Words = std::vector<std::string>;

TEST_F(LineFitting, AStartRightAfterALetterIsRefused) {
  Use({"at", "cat", "ta"});
  // Starts are 1-based: start 1 is the c's own cell, and start 2 is the cell right after it.
  EXPECT_EQ(Scan("c    ", "at", 2), Words{});
  EXPECT_EQ(Scan("c    ", "at", 1), (Words{Marked("cAT")}));
}

TEST_F(LineFitting, AWordMustTouchALetterUnlessIntersectionIsOff) {
  Use({"at", "ta", "tat"});
  EXPECT_EQ(Scan("     ", "at", 1, "     ", "     "), Words{});
  Fit.LexLineIntersect = false;
  // With intersection off, words come out in dictionary order, AT before TA.
  EXPECT_EQ(Scan("     ", "at", 1), (Words{Marked("AT"), Marked("TA")}));
}

TEST_F(LineFitting, ANeighbourLetterOrStartMarkGivesContact) {
  Use({"at", "ta"});
  EXPECT_EQ(Scan("     ", "at", 1, " x   ", ""), (Words{Marked("AT"), Marked("TA")}));
  EXPECT_EQ(Scan("     ", "at", 1, "", "  *  "), Words{});  // too far: the words are two long
  // From start 2 the word covers 0-based cells 1 and 2, so it lies beside the start mark.
  EXPECT_EQ(Scan("     ", "at", 2, "", "  *  "), (Words{Marked("AT"), Marked("TA")}));
  EXPECT_EQ(Scan("     ", "at", 1, "#####", ""), Words{});  // no-go cells are no contact
}

TEST_F(LineFitting, AWordNeverStopsRightBeforeALetter) {
  Use({"ba", "bat", "bats"});
  // BA would end at index 1, right before the t at index 2, so only words that run through the t
  // are kept.
  EXPECT_EQ(Scan("  t ", "abs", 1), (Words{Marked("BAt"), Marked("BAtS")}));
}

TEST_F(LineFitting, RealTilesArePreferredToTheBlank) {
  Use({"aa", "ab"});
  Fit.LexLineIntersect = false;
  // A real tile is used before the blank: "aa" takes the real A first and the blank second.
  EXPECT_EQ(Scan("    ", "a?", 1), (Words{Marked("A_a"), Marked("A_b")}));
  EXPECT_EQ(Scan("    ", "ab?", 1), (Words{Marked("A_a"), Marked("AB")}));
}

TEST_F(LineFitting, OnlyCharacterSetLettersStartAWordButABlankTriesEveryLetter) {
  Use({"ax", "xa"});
  TlvByteSet set;
  for (char c = 'a'; c <= 'e'; ++c) set.set(c);
  Lex.SetCharSet(set);
  Fit.LexLineIntersect = false;
  EXPECT_EQ(Scan("   ", "xa", 1), (Words{Marked("AX")}));
  // Both words now appear through the blank, where the real-tile rack above gave only AX.
  EXPECT_EQ(Scan("   ", "x?", 1), (Words{Marked("_aX"), Marked("X_a")}));
}

TEST_F(LineFitting, WordsStayInsideTheLineAndNeverCrossANoGoCell) {
  Use({"ab", "abc", "abcd"});
  Fit.LexLineIntersect = false;
  EXPECT_EQ(Scan("   ", "abcd", 1), (Words{Marked("AB"), Marked("ABC")}));
  // The no-go cell at index 2 leaves only cells 0 and 1 for a word starting at 1.
  EXPECT_EQ(Scan("  # ", "abcd", 1), (Words{Marked("AB")}));
  // Start 3 is the no-go cell itself.
  EXPECT_EQ(Scan("  # ", "abcd", 3), Words{});
}

TEST_F(LineFitting, PositionPrefix) {
  Use({"at"});
  Fit.LexAddPosition = true;
  // The prefix is the start padded to width two, followed by a tab.
  EXPECT_EQ(Scan(" t  ", "a", 1), (Words{" 1\t" + Marked("At")}));
}

}  // namespace
}  // namespace glyphora
