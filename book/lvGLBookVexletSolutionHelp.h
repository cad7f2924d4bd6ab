#pragma once
// The puzzle solver's help (left page of the "Glyphora Solution" spread): an overview,
// the four buttons and what they do, the keys of the board and, when the computer's
// keyboard does not suit the edition, the edition's key map. Editions with digraph
// tiles (SP, HU) add the Ctrl line and the pairs it enters.

#include "book/lvGLBookPage.h"

namespace glyphora {

class TlvGLBookVexletSolutionHelp : public TlvGLBookPage {
 public:
  explicit TlvGLBookVexletSolutionHelp(TlvGLBookEnvironment& env);
  void Render() override;
  // "KeyMap" + edition code, or "" when the keyboard suits the edition.
  std::string KeyMapName() const;

  TlvGLBookImage* KeyMap = nullptr;
};

}  // namespace glyphora
