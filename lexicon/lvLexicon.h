#pragma once
// A dictionary: a ".lex" file loaded into a flat array of word-tree nodes.
//
// File layout (one byte per character, no encoding conversion):
//   "WordCount:00000004 Size:00000013" CR LF     counts of the body
//   title CR LF                                  e.g. "English"
//   description CR LF                            version text, "(EN)", licence
//   body: front-coded word records in ascending byte order, then the end marker.
// A word record is (w[k] | 0x80), k, w[k+1..n], where k - 1 is the length of the
// prefix shared with the previous word. The words ab, abc, abd, b are stored as
//   E1 01 62 | E3 03 | E4 03 | E2 01 | FF 01 "QVZ2006"      (Size 13, WordCount 4)
// Size counts letter records (every byte except the k bytes), the end marker's 8 included.
//
// Nodes are the letter records in file order, which is the depth-first pre-order of the
// word tree; Next skips a node's whole subtree. Two lexicons loaded from the same
// unchanged file share one immutable node array; an edit gives the edited lexicon a
// new array while the other keeps the old one until it reloads.

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/lvChildIndex.h"

namespace glyphora {

using TlvByteSet = std::bitset<256>;

class ELexException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class ELexArrayException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class ELexCharSetError : public ELexException {
 public:
  ELexCharSetError() : ELexException("Lexicon Error : Char Set - Illegal Range") {}
};
class ELexArrayIndexBounds : public ELexArrayException {
 public:
  ELexArrayIndexBounds() : ELexArrayException("Lexicon Array : Index Out Of Bounds") {}
};

struct TlvLexNode {
  int32_t Next;     // 1-based index of the first later node not below this one; 0 for the last
  uint8_t Letter;   // letter code, high bit clear
  uint8_t Depth;    // 1-based position of the letter in its word
  bool WordEnd;     // a word ends here
  uint8_t Longest;  // length of the longest word through this node (0 in the end marker)
};
static_assert(sizeof(TlvLexNode) <= 8, "a node takes at most 8 bytes");

constexpr uint8_t kEndMarkerLetter = 127;
constexpr std::string_view kEndMarkerTail = "QVZ2006";

// The loaded contents of one file; immutable once built.
struct TlvLexiconData {
  std::unique_ptr<TlvLexNode[]> Storage;  // NodeCount nodes
  int32_t NodeCount = 0;
  int32_t WordCount = 0;
  std::string FirstLetters;             // distinct first letters, ascending
  std::array<int32_t, 128> FirstIndex{};  // node index of each first letter's first node
  std::string Title, Copyright;
  // Byte offset in the file of the first occurrence of each letter code in the words
  // (the end marker not counted); 0 for a code no word uses.
  std::array<size_t, 128> LetterOffset{};
  const TlvLexNode* Nodes() const { return Storage.get() - 1; }  // 1-based view

  // The letter code outside `letters` that occurs first in the file, with its offset;
  // Letter 0 when every letter of the words is in the set.
  struct TForeignLetter {
    uint8_t Letter = 0;
    size_t Offset = 0;
  };
  TForeignLetter FirstLetterOutside(const TlvByteSet& letters) const;

  // Direct jumps into the top of the tree, where siblings lie far apart: the node of the
  // second letter of words beginning l1 l2, and of the third of words beginning l1 l2 l3;
  // 0 when no word begins so. Letters are codes below 128. The tables count letters by
  // their rank among the letters the words use (a..z: 26), so they stay small beside the
  // nodes: a list of a..z words with 300 different two-letter beginnings takes
  // 2 * 26 * 26 + 300 * 26 entries.
  int32_t Child2(uint8_t l1, uint8_t l2) const {
    const int r1 = Rank[l1], r2 = Rank[l2];
    return r1 == kNoRank || r2 == kNoRank ? 0 : Depth2[r1 * Letters + r2];
  }
  int32_t Child3(uint8_t l1, uint8_t l2, uint8_t l3) const {
    const int r1 = Rank[l1], r2 = Rank[l2], r3 = Rank[l3];
    if (r1 == kNoRank || r2 == kNoRank || r3 == kNoRank) return 0;
    const int32_t slot = Depth3Slot[r1 * Letters + r2];
    return slot ? Depth3[(slot - 1) * Letters + r3] : 0;
  }
  // Steps to the children of the nodes of the first few depths (lvChildIndex.h).
  TlvChildIndex Children;
  // Builds the jump tables and the child index, together within a quarter of the node
  // array's bytes.
  void BuildIndex();
  // Bytes the jump tables and the child index take.
  size_t IndexBytes() const {
    return (Depth2.capacity() + Depth3Slot.capacity() + Depth3.capacity()) * sizeof(int32_t) + Children.Bytes();
  }

 private:
  static constexpr uint8_t kNoRank = 0xFF;
  std::array<uint8_t, 128> Rank{};  // of each letter the words use; kNoRank for the others
  int Letters = 0;                  // how many letters the words use
  std::vector<int32_t> Depth2, Depth3Slot, Depth3;
};

class TlvLexicon {
 public:
  TlvLexicon();
  TlvLexicon(const TlvLexicon&) = delete;
  TlvLexicon& operator=(const TlvLexicon&) = delete;

  // Loads the file (the whole list when FullLoad, else only the header lines). A missing
  // file empties the name, title and description and keeps the nodes. A damaged file,
  // or one whose words use a letter outside LoadLetters, raises ELexException naming
  // the file and the byte offset; the previous list stays.
  void SetLexFileName(const std::string& path);
  const std::string& LexFileName() const { return FileName; }
  void LoadWordList();
  void ReadHeader();

  std::string LexTitle;
  std::string LexCopyright;
  std::string LexVersion = "Lexmint v1.01 beta";
  bool FullLoad = true;

  int32_t NodeCount() const { return Data ? Data->NodeCount : 0; }
  int32_t WordCount() const { return WordCountValue; }
  const std::string& FirstLetters() const;
  bool HasFirstLetter(uint8_t letter) const;
  int32_t FirstNodeOf(uint8_t letter) const;  // letter 1..127
  TlvLexNode GetNode(int32_t index) const;    // 1-based; ELexArrayIndexBounds outside
  // The node array, 1-based: Nodes()[1] .. Nodes()[NodeCount()]. Null when empty.
  const TlvLexNode* Nodes() const { return Data ? Data->Nodes() : nullptr; }
  const std::shared_ptr<const TlvLexiconData>& SharedData() const { return Data; }

  const TlvByteSet& CharSet() const { return CharSetValue; }
  void SetCharSet(const TlvByteSet& set);  // ELexCharSetError for values outside 1..127

  // The letters a list may use to be loaded at all, and what they are called in the
  // refusal: SetLoadLetters(english, "edition EN") refuses a file holding code 91 with
  // "Lexicon file EN.lex, byte 812: letter code 91 is not a letter of edition EN".
  // Checked by every later load; by default every code 1..126 may be used.
  void SetLoadLetters(const TlvByteSet& letters, const std::string& name);

  // Calls f(word) for every word beginning with the letter, in ascending order.
  template <class F>
  void ForEachWord(uint8_t letter, F&& f) const;
  // Calls f(word) for every word of the list, in ascending order.
  template <class F>
  void ForEachWord(F&& f) const;

  // Editing: under the file's lock (lvFileLock.h) the file is read again, rewritten
  // through "name.$$$" with "name.bak" as the backup, and reloaded, so edits from several
  // programs never lose one another's words. The dictionary's own name always holds a
  // complete file, with its permissions kept. False when the word was invalid, already
  // there (add) or absent (delete), or when the file could not be written; in the last
  // case LastEditError says why and the file is as it was.
  bool AddWord(std::string_view word);
  bool DeleteWord(std::string_view word);
  // Why the last edit could not write the file ("Cannot make the backup EN.bak:
  // Permission denied"); empty when it wrote it.
  std::string LastEditError;
  // (tests) Called between the steps of an edit and the pieces of the new file, so that
  // a test can stop the program at any of them (--edit-pace).
  std::function<void()> BetweenEditSteps;

  // Statistics, filled by CalcStatistics.
  void CalcStatistics();
  std::array<int32_t, 128> WordsByFirstLetter{};
  std::array<int32_t, 256> WordsByLength{};
  int32_t MinLength = 2147483647;
  int32_t MaxLength = 0;

 private:
  bool IsValidWord(std::string_view word) const;
  bool Rewrite(std::string_view word, bool add);
  void Reload();

  std::string FileName;
  std::shared_ptr<const TlvLexiconData> Data;
  int32_t WordCountValue = 0;  // from the last load or header read
  TlvByteSet CharSetValue;
  TlvByteSet LoadLetters;  // codes 1..126 unless set
  std::string LoadLettersName = "the format (1..126)";
};

template <class F>
void TlvLexicon::ForEachWord(uint8_t letter, F&& f) const {
  if (!HasFirstLetter(letter)) return;
  const TlvLexNode* n = Nodes();
  char w[256];
  int32_t i = FirstNodeOf(letter);
  do {
    const TlvLexNode& node = n[i];
    w[node.Depth - 1] = static_cast<char>(node.Letter);
    if (node.WordEnd) f(std::string_view(w, node.Depth));
    ++i;
  } while (i <= NodeCount() && n[i].Depth != 1);
}

template <class F>
void TlvLexicon::ForEachWord(F&& f) const {
  for (char c : FirstLetters()) ForEachWord(static_cast<uint8_t>(c), f);
}

}  // namespace glyphora
