/*
 * Builds JSON text in one string. Separate runs before each value and each opening bracket and
 * decides whether a comma is needed. It uses the First stack, which holds one flag per open
 * container, and the AfterKey flag, which makes the value that follows a key skip the comma.
 */
#include "shell/lvJsonWriter.h"

#include <cmath>
#include <cstdio>

namespace glyphora {

// Right after Key it writes nothing, because the colon already separates. Otherwise the first item
// in a container gets no comma and each later item gets one. At top level, with an empty stack,
// nothing is written.
void TlvJsonWriter::Separate() {
  if (AfterKey) {
    AfterKey = false;
    return;
  }
  if (!First.empty()) {
    if (!First.back()) Out += ',';
    First.back() = false;
  }
}

TlvJsonWriter& TlvJsonWriter::BeginObject() {
  Separate();
  Out += '{';
  First.push_back(true);
  return *this;
}

// Pops the flag pushed by the matching Begin. There is no Separate here, because a closing bracket
// never takes a comma.
TlvJsonWriter& TlvJsonWriter::EndObject() {
  Out += '}';
  First.pop_back();
  return *this;
}

TlvJsonWriter& TlvJsonWriter::BeginArray() {
  Separate();
  Out += '[';
  First.push_back(true);
  return *this;
}

TlvJsonWriter& TlvJsonWriter::EndArray() {
  Out += ']';
  First.pop_back();
  return *this;
}

// String writes the comma for the name, and AfterKey stops the following value from adding a
// second one.
TlvJsonWriter& TlvJsonWriter::Key(const std::string& name) {
  String(name);
  Out += ':';
  AfterKey = true;
  return *this;
}

TlvJsonWriter& TlvJsonWriter::String(const std::string& utf8) {
  Separate();
  Out += '"';
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': Out += "\\\""; break;
      case '\\': Out += "\\\\"; break;
      case '\n': Out += "\\n"; break;
      case '\r': Out += "\\r"; break;
      case '\t': Out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          Out += buf;
        } else {
          Out += static_cast<char>(c);
        }
    }
  }
  Out += '"';
  return *this;
}

TlvJsonWriter& TlvJsonWriter::Number(double value) {
  Separate();
  if (!std::isfinite(value)) {
    Out += "null";
    return *this;
  }
  char buf[32];
  // Whole numbers below 1e15 print without a fraction, so 3.0 gives 3 while 2.5 gives 2.500. NaN
  // and infinities were already written as null above.
  if (value == std::floor(value) && std::fabs(value) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", value);
  else std::snprintf(buf, sizeof buf, "%.3f", value);
  Out += buf;
  return *this;
}

TlvJsonWriter& TlvJsonWriter::Bool(bool value) {
  Separate();
  Out += value ? "true" : "false";
  return *this;
}

TlvJsonWriter& TlvJsonWriter::Raw(const std::string& json) {
  Separate();
  Out += json;
  return *this;
}

}  // namespace glyphora
