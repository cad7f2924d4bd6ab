#pragma once
// The help spread's left page: what the book's dictionaries are, as one justified
// paragraph under its heading.

#include "book/lvGLBookPage.h"

namespace glyphora {

class TlvGLBookHelpLeft : public TlvGLBookPage {
 public:
  explicit TlvGLBookHelpLeft(TlvGLBookEnvironment& env);
  void Render() override;
};

}  // namespace glyphora
