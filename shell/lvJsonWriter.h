#pragma once
// A small JSON writer for the program's reports: values are appended in order, commas
// and escapes are handled here. {"a":1,"b":["x"]} comes from
//   w.BeginObject(); w.Key("a").Number(1); w.Key("b").BeginArray(); w.String("x");
//   w.EndArray(); w.EndObject();

#include <string>
#include <vector>

namespace glyphora {

class TlvJsonWriter {
 public:
  TlvJsonWriter& BeginObject();
  TlvJsonWriter& EndObject();
  TlvJsonWriter& BeginArray();
  TlvJsonWriter& EndArray();
  TlvJsonWriter& Key(const std::string& name);
  TlvJsonWriter& String(const std::string& utf8);
  TlvJsonWriter& Number(double value);
  TlvJsonWriter& Bool(bool value);
  // A value that is JSON already (another writer's Text()).
  TlvJsonWriter& Raw(const std::string& json);
  const std::string& Text() const { return Out; }

 private:
  void Separate();
  std::string Out;
  std::vector<bool> First;  // per open container: nothing written into it yet
  bool AfterKey = false;
};

}  // namespace glyphora
