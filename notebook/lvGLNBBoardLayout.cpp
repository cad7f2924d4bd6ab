/*
 * Lays out the symmetry page and keeps Symmetry in step with its three boxes. A tick by the user
 * runs BoxChanged, which rebuilds the bits and reports them. SetSymmetry ticks the boxes under
 * Updating, so nothing is reported back. The five action buttons only forward their clicks to
 * OnSelect.
 */
#include "notebook/lvGLNBBoardLayout.h"

#include <algorithm>

#include "notebook/lvGLNBFontUtils.h"

namespace glyphora {

namespace {
// Page-pixel x of the row labels and of their boxes.
constexpr int kRowLabelLeft = 104, kRowBoxLeft = 384;
}  // namespace

TlvGLNBBoardLayout::TlvGLNBBoardLayout(TlvGLNBEnvironment& env) : TlvGLNBPage(env) {
  SetTitle(env.Text(63));
  TlvGLNBLabel& heading = AddCentredLabel(env.Text(66), 3);
  heading.Underline = true;
  for (int i = 0; i < 3; ++i) {
    Labels[i] = &AddLabel(env.Text(67 + i), 5 + 2 * i, kRowLabelLeft);
    TlvGLNBCheckBox& box = Controls.Add<TlvGLNBCheckBox>(Fonts);
    box.Left = kRowBoxLeft;
    box.SetLine(5 + 2 * i);
    box.LinkedControl = Labels[i];
    box.Checked = false;
    // Each row starts unticked, so its label starts disabled.
    Labels[i]->Enabled = false;
    box.OnChange = [this](TlvGLGUI&) { BoxChanged(); };
    Boxes[i] = &box;
  }
  int widest = 0;
  for (int tag = 1; tag <= 5; ++tag) {
    TlvGLNBButton& b = Controls.Add<TlvGLNBButton>(Fonts);
    b.Alignment = 0;
    b.Tag = tag;
    b.SetLine(3 * tag + 10);
    b.SetAutoCaption(env.Text(95 + tag));
    b.OnClick = [this](TlvGLGUI& sender) {
      if (OnSelect) OnSelect(static_cast<TlvGLNBButton&>(sender));
    };
    widest = std::max(widest, b.Width);
    Actions[tag - 1] = &b;
  }
  // All actions share the left edge that centres the widest on the 512-pixel page; a widest of 200
  // gives 156.
  for (TlvGLNBButton* b : Actions) b->Left = (512 - widest) / 2;
  ReturnButton = &AddReturnButton(10, [this](TlvGLGUI&) {
    if (OnReturn) OnReturn(*this);
  });
}

void TlvGLNBBoardLayout::SetSymmetry(int bits) {
  if (bits == Symmetry) return;
  Symmetry = bits;
  Updating = true;
  // Bit i ticks box i: bits 5 ticks Horizontal and Diagonal and clears Vertical.
  for (int i = 0; i < 3; ++i) Boxes[i]->SetChecked((bits >> i) & 1);
  Updating = false;
}

void TlvGLNBBoardLayout::BoxChanged() {
  // Set by SetSymmetry, so the boxes it ticks do not report back.
  if (Updating) return;
  Symmetry = (Boxes[0]->Checked ? 1 : 0) + (Boxes[1]->Checked ? 2 : 0) + (Boxes[2]->Checked ? 4 : 0);
  if (OnSymmetryChange) OnSymmetryChange(Symmetry);
}

}  // namespace glyphora
