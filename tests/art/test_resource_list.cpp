// `Glyphora3D --list-resources`: one line per resource, mesh counts from the header.

#include <gtest/gtest.h>

#include "shell/lvCommandLine.h"
#include "shell/lvResourceList.h"

namespace glyphora {
namespace {

TEST(ResourceList, NamesKindSizeAndMeshCounts) {
  // A 3DF header of 2 faces, 4 vertices, 1 normal, 3 tex coords (the body is not read).
  const uint8_t mesh[] = {2, 0, 4, 0, 1, 0, 3, 0, 9, 9};
  const uint8_t picture[] = {1, 2, 3};
  const TlvResourceEntry table[] = {{"3DF", "3DTest", mesh, sizeof mesh}, {"JPEG", "Carpet", picture, 3}};
  EXPECT_EQ(ListResources(TlvResources(table)),
            "3DTest 3DF 10 faces=2 vertices=4 normals=1 texcoords=3\n"
            "Carpet JPEG 3\n");
}

TEST(ResourceList, CommandLineOption) {
  EXPECT_TRUE(ParseCommandLine({"--list-resources"}).ListResources);
  EXPECT_FALSE(ParseCommandLine({}).ListResources);
}

}  // namespace
}  // namespace glyphora
