/*
 * Turns a .lex file image into a 1-based array of letter nodes in preorder, each with Depth,
 * WordEnd, Next and Longest, plus dense letter ranks and jump tables for the first three levels.
 * It also does the reverse, front-coding a sorted word list into an image. ParseLexicon checks the
 * body record by record, then runs ComputeNext, ComputeLongest and BuildIndex in that order.
 * LoadLexiconShared caches parsed lists by file identity so that repeated loads of an unchanged
 * file share one array. WriteFileAtomically replaces a file through a flushed temporary file and a
 * rename.
 */
#include "lexicon/lvLexiconFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "lexicon/lvRegularFile.h"

namespace glyphora {

namespace {

// Every parse error goes through here, so the message names the file and the byte offset where the
// bad record starts.
[[noreturn]] void Fail(const std::string& file, size_t offset, const std::string& what) {
  throw ELexException("Lexicon file " + file + ", byte " + std::to_string(offset) + ": " + what);
}

// Reads one header line ending in CR LF, LF or CR; returns the offset after it.
size_t ReadLine(std::string_view image, size_t pos, std::string& line) {
  size_t end = pos;
  while (end < image.size() && image[end] != '\r' && image[end] != '\n') ++end;
  // A line longer than 255 bytes is cut to 255, while the returned offset still moves past the
  // whole line.
  line.assign(image.substr(pos, std::min<size_t>(end - pos, 255)));
  // A CR and then an optional LF are consumed, so a lone LF or a lone CR also ends the line.
  if (end < image.size() && image[end] == '\r') ++end;
  if (end < image.size() && image[end] == '\n') ++end;
  return end;
}

bool ParseDigits(std::string_view s, int32_t& value) {
  if (s.empty()) return false;
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  // Any non-digit rejects the whole field; the caller passes eight digits, whose largest value
  // 99999999 fits in int32.
  value = static_cast<int32_t>(v);
  return true;
}

// Next[j] := the first later node whose depth is <= Depth[j], in one pass with a stack
// of the nodes still waiting for theirs (their depths strictly increase up the stack).
void ComputeNext(TlvLexNode* node, int32_t count) {
  std::vector<int32_t> open;
  open.reserve(256);
  for (int32_t k = 1; k <= count; ++k) {
    // For depths 1,2,3,1,2 (a,t,e,b,e), the depth-1 node at k=4 pops nodes 3, 2 and 1 and gives
    // each of them Next 4.
    while (!open.empty() && node[open.back()].Depth >= node[k].Depth) {
      node[open.back()].Next = k;
      open.pop_back();
    }
    open.push_back(k);
  }
  // Nodes still open here have no later node at their depth or shallower, so they point at count;
  // the last node itself gets 0.
  for (int32_t j : open) node[j].Next = count;
  if (count > 0) node[count].Next = 0;
}

// Longest[j] := the longest word through node j, in one backward pass: when a node is
// reached, acc[depth + 1] holds the best of its children (every node between a parent and
// its children lies deeper), and the node passes its own value up to acc[depth].
void ComputeLongest(TlvLexNode* node, int32_t count) {
  // Depth is at most 255, so acc[d + 1] reaches index 256.
  uint8_t acc[258] = {};
  for (int32_t j = count; j >= 1; --j) {
    const int d = node[j].Depth;
    uint8_t longest = std::max<uint8_t>(node[j].WordEnd ? node[j].Depth : 0, acc[d + 1]);
    // Clearing acc[d + 1] keeps this node's children from being counted for an earlier sibling,
    // which the backward pass meets next. For a(1) t(2, word) e(3, word): e gives 3, t gives
    // max(2, 3) = 3, and a gives 3.
    acc[d + 1] = 0;
    node[j].Longest = longest;
    acc[d] = std::max(acc[d], longest);
  }
}

std::string ReadLexiconFile(const std::string& path) {
  try {
    // A std::runtime_error from the read is rethrown as ELexException with its message, so callers
    // catch one exception type.
    return ReadRegularFile(path, kMaxLexiconFileBytes);
  } catch (const std::runtime_error& e) {
    throw ELexException(std::string("Cannot read lexicon file ") + e.what());
  }
}

}  // namespace

// Builds tables that go straight to the depth-2 and depth-3 nodes of a two- or three-letter
// prefix. Letters found in the word part get dense ranks 0..Letters-1 in code order, so the tables
// are Letters by Letters.
void TlvLexiconData::BuildIndex() {
  const TlvLexNode* node = Nodes();
  // The words end where the end marker's node of depth 1 begins.
  int32_t end = NodeCount;
  while (end >= 1 && !(node[end].Depth == 1 && node[end].Letter == kEndMarkerLetter)) --end;
  // Without an end marker node, every node counts as part of the word part.
  if (end < 1) end = NodeCount + 1;
  Rank.fill(kNoRank);
  for (int32_t i = 1; i < end; ++i) Rank[node[i].Letter] = 0;
  Letters = 0;
  for (auto& rank : Rank)
    if (rank != kNoRank) rank = static_cast<uint8_t>(Letters++);
  Depth2.assign(static_cast<size_t>(Letters) * Letters, 0);
  Depth3Slot.assign(static_cast<size_t>(Letters) * Letters, 0);
  Depth3.clear();
  int32_t slots = 0;
  for (int32_t i = 1; i < end; ++i)
    if (node[i].Depth == 2 && i + 1 <= NodeCount && node[i + 1].Depth == 3) ++slots;
  Depth3.reserve(static_cast<size_t>(slots) * Letters);
  int r1 = 0, r2 = 0;
  for (int32_t i = 1; i < end; ++i) {
    const TlvLexNode& n = node[i];
    if (n.Depth == 1) {
      // In preorder, the last depth-1 and depth-2 nodes seen are the ancestors of every deeper
      // node that follows, so r1 and r2 stay valid for it.
      r1 = Rank[n.Letter];
    } else if (n.Depth == 2) {
      r2 = Rank[n.Letter];
      Depth2[r1 * Letters + r2] = i;
    } else if (n.Depth == 3) {
      int32_t& slot = Depth3Slot[r1 * Letters + r2];
      // Slots are 1-based so that 0 means no depth-3 children. The row of a pair starts at (slot -
      // 1) * Letters; with 26 letters, the first pair given a child gets slot 1 and entries 0..25.
      if (slot == 0) {
        Depth3.resize(Depth3.size() + Letters, 0);
        slot = static_cast<int32_t>(Depth3.size() / Letters);
      }
      Depth3[(slot - 1) * Letters + Rank[n.Letter]] = i;
    }
  }
  Children = TlvChildIndex();
  // The child index may use up to a quarter of the node array's bytes, less what the jump tables
  // already take; when nothing is left it gets 0.
  const size_t budget = static_cast<size_t>(NodeCount) * sizeof(TlvLexNode) / 4;
  const size_t jumps = IndexBytes();
  Children.Build(node, end, Rank, Letters, budget > jumps ? budget - jumps : 0);
}

std::shared_ptr<TlvLexiconData> ParseLexicon(std::string_view image, const std::string& fileName) {
  auto data = std::make_shared<TlvLexiconData>();
  std::string line1;
  size_t pos = ReadLine(image, 0, line1);
  int32_t size = 0;
  // Size is the last eight characters of the first line; when the line is shorter than that, the
  // error points at offset 0.
  if (line1.size() < 8 || !ParseDigits(std::string_view(line1).substr(line1.size() - 8), size))
    Fail(fileName, line1.size() < 8 ? 0 : line1.size() - 8, "the header's Size is not a number");
  pos = ReadLine(image, pos, data->Title);
  pos = ReadLine(image, pos, data->Copyright);

  const size_t bodyStart = pos;
  // The array holds at most the body's byte count, since every node takes at least one byte; one
  // slot is kept for an empty body.
  const size_t capacity = std::min<size_t>(size, image.size() - bodyStart);
  data->Storage.reset(new TlvLexNode[std::max<size_t>(capacity, 1)]);
  // Shifting the pointer back by one makes node[1] the first stored node, so indices are 1-based
  // and 0 can mean none.
  TlvLexNode* node = data->Storage.get() - 1;
  uint8_t word[256];
  int32_t count = 0, heads = 0, depth = 0;
  bool ended = false;
  size_t markerEnd = 0;

  while (pos < image.size()) {
    const size_t at = pos;
    if (ended && at >= markerEnd) Fail(fileName, at, "bytes after the end marker");
    if (count >= size) Fail(fileName, at, "more letter records than the header's Size " + std::to_string(size));
    const uint8_t b = static_cast<uint8_t>(image[pos++]);
    TlvLexNode& n = node[++count];
    n.WordEnd = false;
    n.Next = 0;
    // A byte with the high bit set starts a word record. Its low seven bits are a letter, and the
    // next byte k is that letter's depth: the new word shares its first k-1 letters with the
    // previous one.
    if (b >= 0x80) {
      if (pos >= image.size()) Fail(fileName, at, "truncated word record");
      const uint8_t k = static_cast<uint8_t>(image[pos++]);
      const uint8_t letter = b & 0x7F;
      // k may go at most one level past the previous depth. When it replaces a letter already
      // there, that letter must grow, or the words would not be strictly ascending.
      if (k == 0 || k > depth + 1) Fail(fileName, at, "a word record that does not continue the previous word");
      if (k <= depth && letter <= word[k - 1]) Fail(fileName, at, "words out of ascending order");
      if (letter == 0) Fail(fileName, at, "letter code 0");
      // The marker must sit at depth 1 and be followed by exactly kEndMarkerTail; any byte after
      // the tail is rejected at the top of the loop.
      if (letter == kEndMarkerLetter) {
        if (k != 1 || image.substr(pos, kEndMarkerTail.size()) != kEndMarkerTail)
          Fail(fileName, at, "damaged end marker");
        ended = true;
        markerEnd = pos + kEndMarkerTail.size();
      } else if (k == 1) {
        data->FirstLetters.push_back(static_cast<char>(letter));
        data->FirstIndex[letter] = count;
      }
      // A new record means the previous word is complete, so the node just before it ends a word.
      if (count > 1) node[count - 1].WordEnd = true;
      ++heads;
      depth = k;
      n.Letter = letter;
      // LetterOffset keeps the first byte offset of each letter code in the word part.
      if (!ended && data->LetterOffset[letter] == 0) data->LetterOffset[letter] = at;
    } else {
      // A plain byte extends the current word by one level.
      if (b == 0 || depth == 0) Fail(fileName, at, depth == 0 ? "body does not begin with a word record" : "letter code 0");
      if (depth == 255) Fail(fileName, at, "a word longer than 255 letters");
      ++depth;
      n.Letter = b;
      if (!ended && data->LetterOffset[b] == 0) data->LetterOffset[b] = at;
    }
    n.Depth = static_cast<uint8_t>(depth);
    word[depth - 1] = n.Letter;
  }
  // The last record must be the whole marker: depth 1 for its letter plus one for each tail byte.
  if (!ended || depth != 1 + static_cast<int>(kEndMarkerTail.size()))
    Fail(fileName, image.size(), ended ? "truncated end marker" : "no end marker");

  ComputeNext(node, count);
  node[count].WordEnd = false;
  ComputeLongest(node, count);
  data->NodeCount = count;
  // The end marker is counted as a record but not as a word.
  data->WordCount = heads - 1;
  data->BuildIndex();
  return data;
}

std::shared_ptr<const TlvLexiconData> LoadLexiconShared(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    throw ELexException("Cannot open lexicon file " + path + ": " + std::strerror(errno));
  // Device, inode, size and modification time to the nanosecond make up the key, so rewriting or
  // replacing the file at the same path gives a new key.
  const std::string key = std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" +
                          std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
                          std::to_string(st.st_mtim.tv_nsec);
  // Loaded arrays by file identity; entries die with their last lexicon.
  static std::mutex mutex;
  // Weak pointers let a list be freed once no lexicon holds it; after that its entry simply
  // misses.
  static std::map<std::string, std::weak_ptr<const TlvLexiconData>> loaded;
  {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = loaded.find(key);
    if (it != loaded.end()) {
      if (auto shared = it->second.lock()) return shared;
    }
  }
  // Parsing runs outside the lock, so loads of different files do not wait on each other. Two
  // loads of one file may both parse it, and the later list replaces the entry.
  std::shared_ptr<const TlvLexiconData> data = ParseLexicon(ReadLexiconFile(path), path);
  std::lock_guard<std::mutex> lock(mutex);
  // Expired entries are pruned on each insert, so the map does not grow with files no longer in
  // use.
  std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
  loaded[key] = data;
  return data;
}

std::string BuildLexiconImage(std::string_view title, std::string_view description,
                              const std::vector<std::string>& words) {
  std::string body;
  int64_t letters = 0;
  std::string_view previous;
  // A record writes the k-th letter with the 0x80 flag, then k, then the rest of the word as plain
  // bytes. After "at", the word "ate" shares 2 letters, so k=3 and the record is 'e'|0x80, 3.
  auto writeRecord = [&](std::string_view w, size_t k) {
    body.push_back(static_cast<char>(static_cast<uint8_t>(w[k - 1]) | 0x80));
    body.push_back(static_cast<char>(k));
    body.append(w.substr(k));
    letters += static_cast<int64_t>(w.size() - k + 1);
  };
  for (const std::string& w : words) {
    if (w.empty() || w.size() > 255) throw ELexException("A word must have 1 to 255 letters: " + w);
    for (char c : w) {
      const auto u = static_cast<uint8_t>(c);
      if (u < 1 || u > 126) throw ELexException("A word letter code must lie in 1..126: " + w);
    }
    // Strict order also rules out duplicate words.
    if (!previous.empty() && !(previous < std::string_view(w)))
      throw ELexException("Words must be in strictly ascending byte order: " + w);
    size_t common = 0;
    while (common < previous.size() && common < w.size() && previous[common] == w[common]) ++common;
    writeRecord(w, common + 1);
    previous = w;
  }
  // The marker's first byte is 0xFF, whose letter without the flag is 127, above every letter the
  // 1..126 check allows; it starts at depth 1.
  const std::string marker = std::string(1, static_cast<char>(0xFF)) + std::string(kEndMarkerTail);
  writeRecord(marker, 1);

  // Both counts must fit the header's eight digits. letters includes the marker's nodes, while the
  // word count leaves the marker out.
  if (words.size() >= 100000000 || letters >= 100000000)
    throw ELexException("Too many words or letters for the 8-digit header fields");
  char header[64];
  std::snprintf(header, sizeof header, "WordCount:%08d Size:%08d\r\n", static_cast<int>(words.size()),
                static_cast<int>(letters));
  std::string image = header;
  // Title and description are cut to 255 bytes, the same limit ReadLine keeps.
  image.append(title.substr(0, 255)).append("\r\n");
  image.append(description.substr(0, 255)).append("\r\n");
  image += body;
  return image;
}

void WriteFileAtomically(const std::string& path, const std::string& tempPath, std::string_view image,
                         const std::function<void()>& betweenPieces) {
  auto fail = [&](const std::string& what) {
    // errno is read before unlink, which may change it.
    const std::string reason = std::strerror(errno);
    ::unlink(tempPath.c_str());
    throw std::runtime_error(what + ": " + reason);
  };
  const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail("Cannot create " + tempPath);
  // The new contents keep the permissions of the file they replace.
  struct stat old {};
  // When the target does not exist, the file keeps the 0644 mode given to open, reduced by the
  // umask.
  if (::stat(path.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) {
    ::close(fd);
    fail("Cannot set the permissions of " + tempPath);
  }
  size_t done = 0;
  // With the hook, each piece is size/16+1 bytes; 100 bytes go as fourteen pieces of 7 and one of
  // 2.
  const size_t piece = betweenPieces ? image.size() / 16 + 1 : image.size();
  while (done < image.size()) {
    if (betweenPieces && done > 0) betweenPieces();
    // A short write only advances done, and the loop writes the rest.
    const ssize_t n = ::write(fd, image.data() + done, std::min(piece, image.size() - done));
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      fail("Cannot write " + tempPath);
    }
    done += static_cast<size_t>(n);
  }
  // The data is flushed before the rename, so after a crash the name never points at unwritten
  // contents.
  if (::fsync(fd) != 0) {
    ::close(fd);
    fail("Cannot flush " + tempPath);
  }
  if (::close(fd) != 0) fail("Cannot close " + tempPath);
  if (betweenPieces) betweenPieces();
  if (::rename(tempPath.c_str(), path.c_str()) != 0) fail("Cannot rename " + tempPath + " to " + path);
  // Syncing the directory makes the rename itself lasting; a failure to open or sync the directory
  // is not reported.
  const std::string dir = std::filesystem::path(path).parent_path().string();
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

}  // namespace glyphora
