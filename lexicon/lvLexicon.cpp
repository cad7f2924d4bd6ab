/*
 * Ties a file name to shared, immutable loaded data. Choosing a name may first restore the file
 * from its backup. Then either the whole list is loaded and checked against the allowed letters,
 * or only the header is read, with a full load when the header yields no count. Lookups and the
 * word walk read the shared node array, and statistics come from walking every word.
 */
#include "lexicon/lvLexicon.h"

#include <filesystem>
#include <fstream>

#include "lexicon/lvLexiconFile.h"

namespace glyphora {

namespace {
const std::string kNoLetters;

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}
}  // namespace

TlvLexicon::TlvLexicon() {
  // By default the character set is a..z, and a loaded list may use any code 1..126.
  for (int c = 'a'; c <= 'z'; ++c) CharSetValue.set(c);
  for (int c = 1; c <= 126; ++c) LoadLetters.set(c);
}

TlvLexiconData::TForeignLetter TlvLexiconData::FirstLetterOutside(const TlvByteSet& letters) const {
  TForeignLetter first;
  // Among codes that occur (offset not 0) and lie outside the set, keeps the one with the smallest
  // offset; Letter 0 means nothing has been picked yet.
  for (int c = 1; c < static_cast<int>(LetterOffset.size()); ++c)
    if (LetterOffset[c] != 0 && !letters.test(c) && (first.Letter == 0 || LetterOffset[c] < first.Offset))
      first = {static_cast<uint8_t>(c), LetterOffset[c]};
  return first;
}

void TlvLexicon::SetLexFileName(const std::string& path) {
  if (!FileExists(path)) {
    // An edit that died between its steps leaves the dictionary under its backup name.
    const std::string backup = std::filesystem::path(path).replace_extension(".bak").string();
    std::error_code ec;
    // The comma runs the rename and then tests its error. An empty name, a missing backup or a
    // failed rename leaves the lexicon without a name.
    if (path.empty() || !FileExists(backup) || (std::filesystem::rename(backup, path, ec), ec)) {
      FileName.clear();
      LexTitle.clear();
      LexCopyright.clear();
      return;
    }
  }
  FileName = path;
  if (FullLoad)
    LoadWordList();
  else
    ReadHeader();
}

void TlvLexicon::LoadWordList() {
  std::shared_ptr<const TlvLexiconData> loaded = LoadLexiconShared(FileName);
  // The new data is checked before it replaces Data, so a refused list leaves the old one in
  // place.
  if (const auto foreign = loaded->FirstLetterOutside(LoadLetters); foreign.Letter != 0)
    throw ELexException("Lexicon file " + FileName + ", byte " + std::to_string(foreign.Offset) + ": letter code " +
                        std::to_string(foreign.Letter) + " is not a letter of " + LoadLettersName);
  Data = std::move(loaded);
  LexTitle = Data->Title;
  LexCopyright = Data->Copyright;
  WordCountValue = Data->WordCount;
}

void TlvLexicon::ReadHeader() {
  std::ifstream in(FileName, std::ios::binary);
  if (!in) throw ELexException("Cannot open lexicon file " + FileName);
  // Keeps at most 255 characters of a line however long it is.
  auto readLine = [&in]() {
    std::string line;
    for (int c; (c = in.get()) != std::char_traits<char>::eof() && c != '\n';)
      if (line.size() < 256) line.push_back(static_cast<char>(c));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 255) line.resize(255);
    return line;
  };
  const std::string line1 = readLine();
  WordCountValue = 0;
  if (line1.rfind("WordCount:", 0) == 0 && line1.size() >= 18) {
    int32_t n = 0;
    bool digits = true;
    // Eight digits follow the tag, so "WordCount:00000004" gives 4. Any non-digit among them
    // leaves the count at 0.
    for (size_t i = 10; i < 18; ++i) {
      if (line1[i] < '0' || line1[i] > '9') digits = false;
      n = n * 10 + (line1[i] - '0');
    }
    if (digits) WordCountValue = n;
  }
  LexTitle = readLine();
  LexCopyright = readLine();
  in.close();
  // A count of 0, whether missing or unreadable, forces a full load to learn the real count.
  if (WordCountValue == 0) LoadWordList();
}

const std::string& TlvLexicon::FirstLetters() const { return Data ? Data->FirstLetters : kNoLetters; }

bool TlvLexicon::HasFirstLetter(uint8_t letter) const {
  return Data && letter >= 1 && letter <= 127 && Data->FirstLetters.find(static_cast<char>(letter)) != std::string::npos;
}

int32_t TlvLexicon::FirstNodeOf(uint8_t letter) const {
  // Letters outside 1..127 throw even with no data loaded; inside that range, no data gives 0.
  if (letter < 1 || letter > 127) throw std::out_of_range("Lexicon FirstNodeOf: letter outside 1..127");
  return Data ? Data->FirstIndex[letter] : 0;
}

TlvLexNode TlvLexicon::GetNode(int32_t index) const {
  if (index < 1 || index > NodeCount()) throw ELexArrayIndexBounds();
  return Nodes()[index];
}

void TlvLexicon::SetLoadLetters(const TlvByteSet& letters, const std::string& name) {
  LoadLetters = letters;
  LoadLettersName = name;
}

void TlvLexicon::SetCharSet(const TlvByteSet& set) {
  if (set.test(0)) throw ELexCharSetError();
  for (int c = 128; c < 256; ++c)
    if (set.test(c)) throw ELexCharSetError();
  CharSetValue = set;
}

void TlvLexicon::CalcStatistics() {
  WordsByFirstLetter.fill(0);
  WordsByLength.fill(0);
  // With no words, MinLength stays at this largest value and MaxLength at 0.
  MinLength = 2147483647;
  MaxLength = 0;
  ForEachWord([this](std::string_view w) {
    const int32_t n = static_cast<int32_t>(w.size());
    // A word's length is its last node's one-byte Depth, so it always indexes WordsByLength in
    // range.
    WordsByFirstLetter[static_cast<uint8_t>(w[0])] += 1;
    WordsByLength[n] += 1;
    MaxLength = std::max(MaxLength, n);
    MinLength = std::min(MinLength, n);
  });
}

}  // namespace glyphora
