#pragma once
// Little-endian binary records for saved histories and games: a writer that appends to a
// byte string and a reader over one that raises EStreamReadError when it runs short.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace glyphora {

class EStreamReadError : public std::runtime_error {
 public:
  EStreamReadError() : std::runtime_error("Stream read error") {}
};

class TlvWriteStream {
 public:
  void WriteByte(uint8_t v) { Bytes.push_back(static_cast<char>(v)); }
  void WriteInt32(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) WriteByte(static_cast<uint8_t>(u >> (8 * i)));
  }
  // A short string: one length byte, then at most 255 bytes.
  void WriteShortString(std::string_view s) {
    const size_t n = std::min<size_t>(s.size(), 255);
    WriteByte(static_cast<uint8_t>(n));
    Bytes.append(s.substr(0, n));
  }
  void WriteBytes(std::string_view s) { Bytes.append(s); }
  std::string Bytes;
};

class TlvReadStream {
 public:
  explicit TlvReadStream(std::string_view bytes) : Bytes(bytes) {}
  uint8_t ReadByte() {
    Need(1);
    return static_cast<uint8_t>(Bytes[Position++]);
  }
  int32_t ReadInt32() {
    Need(4);
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(Bytes[Position++])) << (8 * i);
    return static_cast<int32_t>(u);
  }
  std::string ReadShortString() {
    const uint8_t n = ReadByte();
    return ReadBytes(n);
  }
  std::string ReadBytes(size_t n) {
    Need(n);
    std::string s(Bytes.substr(Position, n));
    Position += n;
    return s;
  }
  size_t Remaining() const { return Bytes.size() - Position; }
  size_t Position = 0;

 private:
  void Need(size_t n) const {
    if (Bytes.size() - Position < n) throw EStreamReadError();
  }
  std::string_view Bytes;
};

}  // namespace glyphora
