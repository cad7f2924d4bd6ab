/*
 * Maps group g to the length kShortest+g and asks Groups for that length's count and words.
 * ShowLength sends lengths below 2 to the first group and lengths above 15 to the last group's
 * final spread.
 */
#include "book/lvGLBookWordsByLength.h"

#include <algorithm>

#include "book/lvBookWordGroups.h"

namespace glyphora {

int32_t TlvGLBookWordsByLength::GroupSize(int group) { return Groups.LengthCount(kShortest + group); }

std::vector<std::string> TlvGLBookWordsByLength::GroupWords(int group, int32_t first, int32_t count) {
  return Groups.LengthWords(kShortest + group, first, count);
}

void TlvGLBookWordsByLength::ShowLength(int length) {
  if (length > kLongest) OpenGroup(GroupCount() - 1, true);
  else OpenGroup(std::max(length, kShortest) - kShortest, false);
  RenderSpread();
}

}  // namespace glyphora
