#pragma once
// The ten game slots and the ten board slots beside the program, one file each:
//   <data root>/Saved Games/Game1.sav .. Game10.sav
//   <data root>/Saved Boards/Board1.sav .. Board10.sav
// A slot is empty when its file does not exist.
//
// Both kinds start with their description in the clear (a short text: a length byte,
// then at most 255 bytes) and scramble every byte after it with one generator:
//   state := state * kScrambleMultiplier + kScrambleIncrement   (mod 2^32), from kScrambleSeed
//   byte  := byte XOR ((255 * state) >> 32)                      (a value 0..254)
// Scrambling twice gives the bytes back, so reading and writing use the same step.
//
// A slot is never half written: the new file goes beside the old one as "Game3.sav.tmp",
// is flushed to the disk and then renamed over the old one. Killed at any moment, the
// slot holds either the old file or the new one.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace glyphora {

enum class TlvSlotKind { Game, Board };

constexpr int kSlotCount = 10;
// No slot file of ours comes near this; a larger file is refused before it is read.
constexpr std::size_t kMaxSlotFileBytes = 4u << 20;

constexpr uint32_t kScrambleMultiplier = 1103515245u;
constexpr uint32_t kScrambleIncrement = 12345u;
constexpr uint32_t kScrambleSeed = 0x5A3C96E1u;

// SlotPath(root, TlvSlotKind::Board, 3) == root / "Saved Boards" / "Board3.sav"
std::filesystem::path SlotPath(const std::filesystem::path& dataRoot, TlvSlotKind kind, int slot);

// XORs every byte from `from` to the end with the generator's values.
void ScrambleSlotBytes(std::string& bytes, std::size_t from);

// Writes the slot's file as above, making its folder when it is missing. Empty when it
// was written; otherwise why not ("Game3.sav.tmp: Is a directory"), and the old file is
// as it was. `betweenPieces` (tests) runs between pieces of 64 bytes while the new file
// is written, so that a kill can be timed to land inside a save.
std::string WriteSlotFile(const std::filesystem::path& file, std::string_view bytes,
                          const std::function<void()>& betweenPieces = {});
// Empty when the file is gone (or was never there); otherwise why it is still there.
std::string DeleteSlotFile(const std::filesystem::path& file);

struct TlvSlotFileRead {
  bool Exists = false;
  std::string Bytes;
  std::string Problem;  // why a file that exists could not be read
};
// Reads the whole file when it is a regular file of at most kMaxSlotFileBytes.
TlvSlotFileRead ReadSlotFile(const std::filesystem::path& file);

}  // namespace glyphora
