// The ".lex" format: byte layout, loading, shared arrays and damaged files.
#include <gtest/gtest.h>

#include "lexicon/lvLexicon.h"
#include "lexicon/lvLexiconFile.h"
#include "tests/lexicon/lexicon_fixture.h"

namespace glyphora {
namespace {

using test::TempDir;

const std::string kMarker = std::string("\xFF\x01") + "QVZ2006";

// The Size field holds the node count, 13 here, and the header is a single line of fixed-width
// fields.
TEST(LexiconFile, FourWordsAreFrontCodedByteForByte) {
  const std::string image = BuildLexiconImage("Title", "v1 (EN)", {"ab", "abc", "abd", "b"});
  const std::string expected = "WordCount:00000004 Size:00000013\r\nTitle\r\nv1 (EN)\r\n"
                               "\xE1\x01\x62\xE3\x03\xE4\x03\xE2\x01" + kMarker;
  EXPECT_EQ(image, expected);
  // "WordCount:" (10 characters), eight digits, a space, "Size:" (5) and eight more digits add up
  // to 32, so the first CRLF is at offset 32.
  EXPECT_EQ(image.find("\r\n"), 32u);
}

TEST(LexiconFile, LoadBuildsTheNodeTree) {
  TempDir dir;
  TlvLexicon lex;
  lex.SetLexFileName(test::WriteLexicon(dir, "four.lex", {"ab", "abc", "abd", "b"}, "Four", "v2 (FR)"));
  EXPECT_EQ(lex.LexTitle, "Four");
  EXPECT_EQ(lex.LexCopyright, "v2 (FR)");
  // The four words have five letters, and the end marker adds eight nodes, so 5 + 8 = 13. The same
  // rule gives 8 for an empty list, 10 for "ab" and 12 for "ab", "cd".
  EXPECT_EQ(lex.NodeCount(), 13);
  EXPECT_EQ(lex.WordCount(), 4);
  EXPECT_EQ(lex.FirstLetters(), "ab");
  EXPECT_EQ(lex.FirstNodeOf('a'), 1);
  // 'b' is node 5 because nodes 1 to 4 hold the 'a' subtree: a, b, c, d.
  EXPECT_EQ(lex.FirstNodeOf('b'), 5);
  // node: letter, depth, word end, next
  struct Expect { char letter; int depth; bool end; int next; };
  // Next skips a node's subtree and points to the next node of equal or lower depth. So 'a' (node
  // 1) leads to its sibling 'b' (5), 'c' (3) leads to its sibling 'd' (4), and both marker nodes
  // lead to 13, the last node.
  const Expect nodes[] = {{'a', 1, false, 5}, {'b', 2, true, 5}, {'c', 3, true, 4}, {'d', 3, true, 5},
                          {'b', 1, true, 6},  {127, 1, false, 13}, {'Q', 2, false, 13}};
  for (int i = 0; i < 7; ++i) {
    const TlvLexNode n = lex.GetNode(i + 1);
    EXPECT_EQ(n.Letter, static_cast<uint8_t>(nodes[i].letter)) << "node " << i + 1;
    EXPECT_EQ(n.Depth, nodes[i].depth) << "node " << i + 1;
    EXPECT_EQ(n.WordEnd, nodes[i].end) << "node " << i + 1;
    EXPECT_EQ(n.Next, nodes[i].next) << "node " << i + 1;
  }
  // Longest is the length of the longest word through the node. Under 'a' that is abc or abd, so
  // 3. The marker nodes end no word, so 0.
  const int longest[] = {3, 3, 3, 3, 1, 0, 0};  // a, b, c, d, b, marker, Q
  for (int i = 0; i < 7; ++i) EXPECT_EQ(lex.GetNode(i + 1).Longest, longest[i]) << "node " << i + 1;
  // The last node ends the chain with Next 0.
  EXPECT_EQ(lex.GetNode(13).Next, 0);
  EXPECT_FALSE(lex.GetNode(13).WordEnd);
  // Valid indexes run from 1 to NodeCount, so 0 and 14 are both out of range here.
  EXPECT_THROW(lex.GetNode(0), ELexArrayIndexBounds);
  EXPECT_THROW(lex.GetNode(14), ELexArrayIndexBounds);
}

TEST(LexiconFile, OnlyTheEndMarkerIsAnEmptyLexicon) {
  TempDir dir;
  TlvLexicon lex;
  lex.SetLexFileName(test::WriteLexicon(dir, "empty.lex", {}));
  EXPECT_EQ(lex.NodeCount(), 8);
  EXPECT_EQ(lex.WordCount(), 0);
  EXPECT_EQ(lex.FirstLetters(), "");
}

// A failed load clears the file name and title but keeps the previous tree: "ab" gives 2 letter
// nodes plus the marker's 8, so 10.
TEST(LexiconFile, MissingFileEmptiesNamesAndKeepsNodes) {
  TempDir dir;
  TlvLexicon lex;
  lex.SetLexFileName(test::WriteLexicon(dir, "a.lex", {"ab"}));
  lex.SetLexFileName(dir.File("missing.lex"));
  EXPECT_EQ(lex.LexFileName(), "");
  EXPECT_EQ(lex.LexTitle, "");
  EXPECT_EQ(lex.NodeCount(), 10);
}

// Each damaged image is loaded over a good two-word list. The error must name the file, give a
// "byte " offset and state the case's reason, and the good list must stay loaded.
TEST(LexiconFile, DamagedFilesAreRejectedAndThePreviousListStays) {
  const std::string head = "WordCount:00000001 Size:";
  struct Case { const char* name; std::string image; const char* message; };
  const Case cases[] = {
      {"non-numeric size", head + "0000001x\r\nT\r\nD\r\n\xE1\x01" "b" + kMarker, "not a number"},
      {"more records than size", head + "00000003\r\nT\r\nD\r\n\xE1\x01" "b" + kMarker, "more letter records"},
      {"no end marker", head + "00000002\r\nT\r\nD\r\n\xE1\x01" "b", "no end marker"},
      {"truncated record", head + "00000002\r\nT\r\nD\r\n\xE1", "truncated"},
      {"truncated end marker", head + "00000010\r\nT\r\nD\r\n\xE1\x01" "b\xFF\x01QVZ", "end marker"},
      {"bytes after the end marker", head + "00000011\r\nT\r\nD\r\n\xE1\x01" "b" + kMarker + "x", "after the end marker"},
      {"record skipping ahead", head + "00000012\r\nT\r\nD\r\n\xE1\x01" "b\xE3\x04" + kMarker, "does not continue"},
      {"words out of order", head + "00000012\r\nT\r\nD\r\n\xE2\x01\xE1\x01" + kMarker, "ascending"},
      {"empty body", head + "00000000\r\nT\r\nD\r\n", "no end marker"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    TlvLexicon lex;
    lex.SetLexFileName(test::WriteLexicon(dir, "good.lex", {"ab", "b"}));
    const std::string bad = dir.File("bad.lex");
    test::WriteFile(bad, c.image);
    try {
      lex.SetLexFileName(bad);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const ELexException& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.message), std::string::npos) << c.name << ": " << what;
      EXPECT_NE(what.find("bad.lex"), std::string::npos) << c.name << ": " << what;
      EXPECT_NE(what.find("byte "), std::string::npos) << c.name << ": " << what;
    }
    // This is checked after the throw: the rejected file must not have replaced any part of the
    // list.
    EXPECT_EQ(lex.WordCount(), 2) << c.name;
    EXPECT_EQ(lex.FirstLetters(), "ab") << c.name;
  }
}

// Letters are checked against the set given to SetLoadLetters, or against the format's 1..126 when
// there is none. The message gives the file and the absolute byte offset, which is the header
// length plus the offset within the body.
TEST(LexiconFile, LettersOutsideTheLoadSetAreRefusedByFileAndByte) {
  const std::string head = "WordCount:00000002 Size:00000011\r\nT\r\nv1 (EN)\r\n";
  TlvByteSet english;
  for (int c = 'a'; c <= 'z'; ++c) english.set(c);
  struct Case {
    const char* name;
    std::string body;
    size_t at;  // offset of the bad letter in the body
    bool edition;
    const char* message;
  };
  const Case cases[] = {
      {"first letter of a record", "\xE1\x01" "b" "\xFB\x01" + kMarker, 3, true, "letter code 123 is not a letter of edition EN"},
      {"inside a word", "\xE1\x01" "B" "\xE2\x01" + kMarker, 2, true, "letter code 66 is not a letter of edition EN"},
      {"the end marker's letter in a word", "\xE1\x01\x7F" "\xE2\x01" + kMarker, 2, false, "letter code 127 is not a letter of"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    TlvLexicon lex;
    // Only the first two cases install the English set. The third relies on code 127 lying outside
    // 1..126, the range the format itself allows.
    if (c.edition) lex.SetLoadLetters(english, "edition EN");
    lex.SetLexFileName(test::WriteLexicon(dir, "good.lex", {"ab", "b"}));  // the marker's QVZ2006 do not count
    const std::string bad = dir.File("bad.lex");
    test::WriteFile(bad, head + c.body);
    try {
      lex.SetLexFileName(bad);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const ELexException& e) {
      EXPECT_EQ(std::string(e.what()),
                "Lexicon file " + bad + ", byte " + std::to_string(head.size() + c.at) + ": " + c.message +
                    (c.edition ? "" : " the format (1..126)"))
          << c.name;
    }
    EXPECT_EQ(lex.WordCount(), 2) << c.name;
    EXPECT_EQ(lex.FirstLetters(), "ab") << c.name;
  }
}

TEST(LexiconFile, ReadHeaderWithoutPrefixFallsBackToAFullLoad) {
  TempDir dir;
  std::string image = BuildLexiconImage("T", "D", {"ab", "cd"});
  const std::string path = dir.File("h.lex");
  TlvLexicon lex;
  // With FullLoad false only the header is read, so WordCount comes from the header and no nodes
  // are built.
  lex.FullLoad = false;
  test::WriteFile(path, image);
  lex.SetLexFileName(path);
  EXPECT_EQ(lex.WordCount(), 2);
  EXPECT_EQ(lex.NodeCount(), 0);  // header only
  // Spoiling the ten characters of "WordCount:" makes the header unreadable, so the load falls
  // back to reading the body. That gives 4 letters plus 8 marker nodes, 12 in all, and the count
  // of 2 still comes out.
  image.replace(0, 10, "Wordcount?");
  test::WriteFile(path, image);
  lex.SetLexFileName(path);
  EXPECT_EQ(lex.WordCount(), 2);
  EXPECT_EQ(lex.NodeCount(), 12);
}

// Two lexicons loaded from one path share a node array. AddWord gives the edited one a new array.
// The other keeps the old two-word list until it loads the path again, after which it sees three
// words.
TEST(LexiconFile, LexiconsOfTheSameFileShareOneArray) {
  TempDir dir;
  const std::string path = test::WriteLexicon(dir, "s.lex", {"ab", "cd"});
  TlvLexicon a, b;
  a.SetLexFileName(path);
  b.SetLexFileName(path);
  EXPECT_EQ(a.Nodes(), b.Nodes());
  ASSERT_TRUE(a.AddWord("ef"));
  EXPECT_NE(a.Nodes(), b.Nodes());
  EXPECT_EQ(a.WordCount(), 3);
  EXPECT_EQ(b.WordCount(), 2);  // keeps the old list until it reloads
  b.SetLexFileName(path);
  EXPECT_EQ(b.WordCount(), 3);
}

// A set that holds a code outside the letter range (200 here, or 0) throws ELexCharSetError. The
// previous set stays in place, and it still contains 'z'.
TEST(LexiconFile, CharSetOutsideTheLetterRangeIsRefused) {
  TlvLexicon lex;
  TlvByteSet bad;
  bad.set('a');
  bad.set(200);
  EXPECT_THROW(lex.SetCharSet(bad), ELexCharSetError);
  EXPECT_TRUE(lex.CharSet().test('z'));
  EXPECT_FALSE(lex.CharSet().test(200));
  TlvByteSet zero;
  zero.set(0);
  EXPECT_THROW(lex.SetCharSet(zero), ELexCharSetError);
}

}  // namespace
}  // namespace glyphora
