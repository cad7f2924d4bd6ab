/*
 * Writes and reads a saved board layout's slot file. Writing puts the description in the clear and
 * scrambles only the layout bytes after it. Reading passes the body through the same
 * ScrambleSlotBytes to recover the values, so the two calls must match for a file to read back.
 */
#include "game/lvSavedBoard.h"

#include "engine/lvStream.h"
#include "game/lvSlotFile.h"

namespace glyphora {

std::string WriteSavedBoard(const std::string& description, const TlvLayoutValues& layout) {
  TlvWriteStream out;
  out.WriteShortString(description);
  const std::size_t bodyStart = out.Bytes.size();
  out.WriteBytes(std::string_view(reinterpret_cast<const char*>(layout.data()), layout.size()));
  ScrambleSlotBytes(out.Bytes, bodyStart);
  return std::move(out.Bytes);
}

TlvSavedBoardRead ReadSavedBoard(std::string_view bytes) {
  TlvSavedBoardRead read;
  TlvReadStream in(bytes);
  try {
    read.Description = in.ReadShortString();
  } catch (const EStreamReadError&) {
    read.Problem = "the file ends inside its description";
    return read;
  }
  std::string body(bytes.substr(in.Position));
  // The length is checked before unscrambling, so a short or padded file is refused by its byte
  // count alone.
  if (body.size() != kBoardSquares) {
    read.Problem = "a board holds 225 layout values; this file holds " + std::to_string(body.size());
    return read;
  }
  ScrambleSlotBytes(body, 0);
  if (const std::string why = LayoutProblem(body); !why.empty()) {
    read.Problem = why;
    return read;
  }
  for (int i = 0; i < kBoardSquares; ++i) read.Layout[i] = static_cast<uint8_t>(body[i]);
  return read;
}

}  // namespace glyphora
