#pragma once
// The contents page, right of the banner: six numbered entries, one per spread of the
// book (selection, statistics and tools, words by letter, words by length, the puzzle
// solver, help). A click on an entry, or its digit key released while the pointer is on
// this page, fires OnSelect with the entry (Tag 0..5).

#include <array>
#include <functional>

#include "book/lvGLBookPage.h"

namespace glyphora {

class TlvGLBookContents : public TlvGLBookPage {
 public:
  explicit TlvGLBookContents(TlvGLBookEnvironment& env);

  std::array<TlvGLBookLabel*, 6> Numbers{};
  std::array<TlvGLBookButton*, 6> Entries{};
  std::function<void(TlvGLBookButton& entry)> OnSelect;
};

}  // namespace glyphora
