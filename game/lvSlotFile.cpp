/*
 * Turns a slot number into its file path and keeps slot files on disk. The scramble is a single
 * XOR pass, used both to scramble and to unscramble. A write goes to a temporary file, is flushed,
 * renamed over the slot, and then the folder is flushed. A delete treats an already missing file
 * as done. A read tells a missing file apart from one that could not be read. Failures come back
 * as text naming the file and the reason.
 */
#include "game/lvSlotFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "lexicon/lvRegularFile.h"

namespace glyphora {

namespace {

constexpr std::size_t kPiece = 64;

std::string Why(const std::filesystem::path& file, int error) {
  return file.filename().string() + ": " + std::strerror(error);
}

// Writes everything, in pieces when asked; false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes, const std::function<void()>& betweenPieces) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    // Without a callback the whole remainder is asked for in one call; with one, at most kPiece
    // bytes per call. A short write just moves `at` forward and loops.
    const std::size_t want = betweenPieces ? std::min(kPiece, bytes.size() - at) : bytes.size() - at;
    const ssize_t n = ::write(fd, bytes.data() + at, want);
    if (n < 0) {
      // An interrupted write is tried again with the same piece.
      if (errno == EINTR) continue;
      return false;
    }
    at += static_cast<std::size_t>(n);
    // The callback runs only between pieces, never after the last one.
    if (betweenPieces && at < bytes.size()) betweenPieces();
  }
  return true;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The folder flush is best effort: a folder that cannot be opened is skipped.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path SlotPath(const std::filesystem::path& dataRoot, TlvSlotKind kind, int slot) {
  const bool game = kind == TlvSlotKind::Game;
  return dataRoot / (game ? "Saved Games" : "Saved Boards") / ((game ? "Game" : "Board") + std::to_string(slot) + ".sav");
}

void ScrambleSlotBytes(std::string& bytes, std::size_t from) {
  uint32_t state = kScrambleSeed;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    state = state * kScrambleMultiplier + kScrambleIncrement;
    // The 64-bit product keeps 255 * state from wrapping, and its top 32 bits are the mask.
    const auto mask = static_cast<uint8_t>((uint64_t{255} * state) >> 32);
    bytes[i] = static_cast<char>(static_cast<uint8_t>(bytes[i]) ^ mask);
  }
}

std::string WriteSlotFile(const std::filesystem::path& file, std::string_view bytes,
                          const std::function<void()>& betweenPieces) {
  const std::filesystem::path folder = file.parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return folder.filename().string() + ": " + ec.message();
  const std::filesystem::path temp = file.string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Why(temp, errno);
  const bool written = WriteAll(fd, bytes, betweenPieces) && ::fsync(fd) == 0;
  // errno is saved here because close may overwrite it.
  const int writeError = errno;
  if (::close(fd) != 0 || !written) {
    // After a good write, a failing close gives the reason; otherwise the write's or fsync's error
    // does.
    const int error = written ? errno : writeError;
    ::unlink(temp.c_str());
    return Why(temp, error);
  }
  // rename replaces the old file in one step, so the slot never holds a partial file.
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return Why(file, error);
  }
  // Flushing the folder makes the rename itself reach the disk.
  SyncFolder(folder);
  return {};
}

std::string DeleteSlotFile(const std::filesystem::path& file) {
  // A file that is already missing counts as deleted.
  if (::unlink(file.c_str()) == 0 || errno == ENOENT) return {};
  return Why(file, errno);
}

TlvSlotFileRead ReadSlotFile(const std::filesystem::path& file) {
  TlvSlotFileRead read;
  struct stat st {};
  // Only a missing path means an empty slot. Any other lstat failure still counts as existing, and
  // the read below reports it.
  if (::lstat(file.c_str(), &st) != 0 && errno == ENOENT) return read;
  read.Exists = true;
  try {
    read.Bytes = ReadRegularFile(file.string(), kMaxSlotFileBytes);
  } catch (const EFileReadError& e) {
    read.Problem = file.filename().string() + ": " + e.Reason;
  }
  return read;
}

}  // namespace glyphora
