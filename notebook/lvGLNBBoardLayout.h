#pragma once
// BOARD LAYOUT: the layout designer's symmetry switches and its five actions.
//
//                      SYMMETRY SETTINGS                        line 3
//        Horizontal                          [ ]                line 5
//        Vertical                            [ ]                line 7
//        Diagonal                            [ ]                line 9
//                      RESTORE ORIGINAL                         line 13   Tag 1
//                      CLEAR BOARD                              line 16   Tag 2
//                      START DESIGN                             line 19   Tag 3
//                      SAVE BOARD                               line 22   Tag 4
//                      LOAD BOARD                               line 25   Tag 5
//   < Return                                                    line 32
//
// Symmetry is the designer's bits (1 horizontal, 2 vertical, 4 diagonal): ticking
// Horizontal and Diagonal gives 5. The notebook carries the actions out.

#include <array>
#include <functional>

#include "notebook/lvGLNBPage.h"

namespace glyphora {

class TlvGLNBBoardLayout : public TlvGLNBPage {
 public:
  explicit TlvGLNBBoardLayout(TlvGLNBEnvironment& env);

  // When the bits differ: stores them and ticks the boxes to match, without their events.
  void SetSymmetry(int bits);
  TlvGLNBButton& Action(int tag) const { return *Actions[tag - 1]; }

  int Symmetry = 0;
  bool Updating = false;
  std::array<TlvGLNBLabel*, 3> Labels{};      // Horizontal, Vertical, Diagonal
  std::array<TlvGLNBCheckBox*, 3> Boxes{};
  std::array<TlvGLNBButton*, 5> Actions{};    // Tag 1..5
  TlvGLNBButton* ReturnButton = nullptr;
  std::function<void(TlvGLNBButton& action)> OnSelect;
  std::function<void(int bits)> OnSymmetryChange;  // a box was ticked or cleared
  TNotify OnReturn;

 private:
  void BoxChanged();
};

}  // namespace glyphora
