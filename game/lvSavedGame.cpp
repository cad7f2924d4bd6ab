// The saved game's file: writing it, and reading it back whole before anything uses it.
#include "game/lvSavedGame.h"

#include "engine/lvStream.h"
#include "game/lvSlotFile.h"

namespace glyphora {

namespace {

// Standard reflected CRC-32 (polynomial 0xEDB88320, all-ones start and final inversion). The mask
// 0u - (crc & 1) is all ones when the low bit is set, so the XOR needs no branch.
uint32_t Crc32(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<uint8_t>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// ReadSeat must read the fields in exactly this order. The rack is always seven bytes, whatever it
// holds.
void WriteSeat(TlvWriteStream& out, const TlvSavedSeat& seat) {
  const TlvSeatSettings& s = seat.Settings;
  out.WriteShortString(s.Name);
  out.WriteByte(s.Computer ? 1 : 0);
  out.WriteInt32(s.Skill);
  out.WriteInt32(s.Long);
  out.WriteInt32(s.Open);
  out.WriteByte(s.Playing ? 1 : 0);
  for (const uint8_t code : seat.Rack) out.WriteByte(code);
  SaveHistory(out, seat.History, seat.Best);
}

void ReadSeat(TlvReadStream& in, TlvSavedSeat& seat) {
  TlvSeatSettings& s = seat.Settings;
  s.Name = in.ReadShortString();
  s.Computer = in.ReadByte() != 0;
  s.Skill = in.ReadInt32();
  s.Long = in.ReadInt32();
  s.Open = in.ReadInt32();
  s.Playing = in.ReadByte() != 0;
  for (uint8_t& code : seat.Rack) code = in.ReadByte();
  LoadHistory(in, seat.History, seat.Best);
}

// Copies a fixed-size block from the stream into an array of the same size, byte by byte.
template <std::size_t N>
void ReadBlock(TlvReadStream& in, std::array<uint8_t, N>& block) {
  const std::string bytes = in.ReadBytes(N);
  for (std::size_t i = 0; i < N; ++i) block[i] = static_cast<uint8_t>(bytes[i]);
}

}  // namespace

std::string WriteSavedGame(const TlvSavedGame& game) {
  TlvWriteStream out;
  out.WriteShortString(game.Description);
  out.WriteShortString(game.DictionaryTitle);
  out.WriteInt32(game.Orientation);
  out.WriteBytes(std::string_view(reinterpret_cast<const char*>(game.Letters.data()), game.Letters.size()));
  out.WriteBytes(std::string_view(reinterpret_cast<const char*>(game.Layout.data()), game.Layout.size()));
  out.WriteInt32(game.State);
  out.WriteInt32(game.Current);
  out.WriteByte(game.ViewSet);
  const TlvSavedOptions& o = game.Options;
  // Six option bytes in a fixed order; the reader's pointer list repeats the same order.
  for (const bool option : {o.ConcealTiles, o.UseTileBox, o.TrackPlayers, o.DisplayWatch, o.DisplayTime, o.ShowIntro})
    out.WriteByte(option ? 1 : 0);
  out.WriteShortString(o.TileFont);
  for (const TlvSavedSeat& seat : game.Seats) WriteSeat(out, seat);
  return SealSavedGame(std::move(out.Bytes));
}

std::string SealSavedGame(std::string plain) {
  // The body starts after the description's length byte and text. For "Triple rows" (length 11)
  // that is byte 12. The value is capped at the data size so a cut-off description cannot place it
  // past the end.
  const std::size_t bodyStart = plain.empty() ? 0 : std::min<std::size_t>(1 + static_cast<uint8_t>(plain[0]), plain.size());
  TlvWriteStream out;
  out.Bytes = std::move(plain);
  // The check value covers the unscrambled bytes, description included. It lies after bodyStart,
  // so it is scrambled along with the body.
  out.WriteInt32(static_cast<int32_t>(Crc32(out.Bytes)));
  ScrambleSlotBytes(out.Bytes, bodyStart);
  return std::move(out.Bytes);
}

TlvSavedGameRead ReadSavedGame(std::string_view bytes) {
  TlvSavedGameRead read;
  TlvSavedGame& game = read.Game;
  try {
    TlvReadStream head(bytes);
    game.Description = head.ReadShortString();
    const std::size_t bodyStart = head.Position;
    // Fewer than four bytes after the description leave no room for the check value, so the file
    // is treated as cut short.
    if (head.Remaining() < 4) throw EStreamReadError();
    std::string plain(bytes);
    ScrambleSlotBytes(plain, bodyStart);
    // After unscrambling, the last four bytes are the check value and everything before them is
    // what it covers.
    const std::size_t checkAt = plain.size() - 4;
    TlvReadStream check(std::string_view(plain).substr(checkAt));
    if (static_cast<uint32_t>(check.ReadInt32()) != Crc32(std::string_view(plain).substr(0, checkAt))) {
      read.Problem = "the file is damaged (its check value does not match)";
      return read;
    }
    // The stream ends before the check value, so the Remaining test below counts only bytes that
    // follow the last seat record.
    TlvReadStream in(std::string_view(plain).substr(0, checkAt));
    in.Position = bodyStart;
    game.DictionaryTitle = in.ReadShortString();
    game.Orientation = in.ReadInt32();
    ReadBlock(in, game.Letters);
    ReadBlock(in, game.Layout);
    game.State = in.ReadInt32();
    game.Current = in.ReadInt32();
    game.ViewSet = in.ReadByte();
    TlvSavedOptions& o = game.Options;
    for (bool* option : {&o.ConcealTiles, &o.UseTileBox, &o.TrackPlayers, &o.DisplayWatch, &o.DisplayTime, &o.ShowIntro})
      *option = in.ReadByte() != 0;
    o.TileFont = in.ReadShortString();
    for (TlvSavedSeat& seat : game.Seats) ReadSeat(in, seat);
    // Leftover bytes are reported first; the value ranges are checked only for a file whose length
    // matches exactly.
    if (in.Remaining() != 0)
      read.Problem = std::to_string(in.Remaining()) + " bytes follow the last seat record";
    else
      read.Problem = SavedGameValueProblem(game);
  } catch (const EStreamReadError&) {
    read.Problem = "the file ends before the game does";
  }
  return read;
}

TlvGameCaption ReadGameCaption(std::string_view bytes) {
  TlvGameCaption caption;
  try {
    TlvReadStream head(bytes);
    caption.Description = head.ReadShortString();
    const std::size_t bodyStart = head.Position;
    // The title is all that is unscrambled: its length byte and at most 255 bytes.
    std::string title(bytes.substr(bodyStart, 256));
    ScrambleSlotBytes(title, 0);
    TlvReadStream in(title);
    caption.DictionaryTitle = in.ReadShortString();
    caption.Readable = true;
  } catch (const EStreamReadError&) {
    // A short read of either text marks the caption unreadable instead of failing the slot
    // listing.
    caption.Readable = false;
  }
  return caption;
}

}  // namespace glyphora
