// The report's JSON writer: commas between values, keys, escapes, numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/lvJsonWriter.h"

namespace glyphora {
namespace {

TEST(JsonWriter, NestsSeparatesAndEscapes) {
  TlvJsonWriter w;
  w.BeginObject();
  w.Key("name").String("Tab\tquote\" back\\slash \x01 é");
  w.Key("n").Number(3);
  w.Key("x").Number(2.5);
  // Whole numbers print bare, other doubles print with three decimals, and NaN prints as null.
  w.Key("bad").Number(std::nan(""));
  w.Key("list").BeginArray();
  w.Bool(true).Bool(false);
  w.BeginObject().EndObject();
  w.EndArray();
  w.Key("raw").Raw("{\"a\":[1]}");
  w.EndObject();
  EXPECT_EQ(w.Text(),
            "{\"name\":\"Tab\\tquote\\\" back\\\\slash \\u0001 é\",\"n\":3,\"x\":2.500,\"bad\":null,"
            "\"list\":[true,false,{}],\"raw\":{\"a\":[1]}}");
}

}  // namespace
}  // namespace glyphora
