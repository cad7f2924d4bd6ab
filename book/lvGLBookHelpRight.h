#pragma once
// The help spread's right page: the book's keys, mouse and buttons, and the word field's
// keys, as two aligned columns (keys, then what they do) on lines 14 pixels apart.

#include "book/lvGLBookPage.h"

namespace glyphora {

class TlvGLBookHelpRight : public TlvGLBookPage {
 public:
  explicit TlvGLBookHelpRight(TlvGLBookEnvironment& env);
  void Render() override;
  // Where the explanations begin: 100 for the Spanish interface, whose words are longer.
  int ExplanationLeft() const;
};

}  // namespace glyphora
