// OTHER OPTIONS: the page's controls, their rules and the font preview.
#include "notebook/lvGLNBOptions.h"

#include <algorithm>

#include "notebook/lvGLNBFontUtils.h"
#include "platform/lvEvents.h"
#include "scene/lvGameScene.h"

namespace glyphora {

namespace {

// Label column; the "- during game" row is indented 40 pixels further, to 144.
constexpr int kRowLabelLeft = 104;
constexpr int kRowBoxLeft = 384;
// One grey serves for both the preview letters and the preview's frame.
constexpr uint8_t kPreviewGrey = 128;

}  // namespace

TlvGLNBOptions::TlvGLNBOptions(TlvGLNBEnvironment& env, TlvNotebookHost& host)
    : TlvGLNBPage(env), FontList(TileFontList()), Host(host) {
  SetTitle(env.Text(65));
  AddRow(rShowIntro, 89, 3, kRowLabelLeft);
  AddRow(rUseTileBox, 84, 5, kRowLabelLeft);
  AddRow(rDuringGame, 85, 7, kRowLabelLeft + 40);
  AddRow(rTrackPlayers, 86, 9, kRowLabelLeft);
  AddRow(rConceal, 83, 11, kRowLabelLeft);
  AddRow(rShowWatch, 87, 13, kRowLabelLeft);
  AddRow(rShowTime, 88, 15, kRowLabelLeft);

  FontHeading = &AddCentredLabel(env.Text(90), 18);
  FontHeading->Underline = true;
  FontName = &Controls.Add<TlvGLNBLabel>(Fonts);
  FontName->Left = 0;
  FontName->Width = 512;
  FontName->Alignment = 1;
  FontName->SetLine(20);
  FontSlider = &Controls.Add<TlvGLNBTrackBar>(Fonts);
  FontSlider->Left = 143;
  FontSlider->SetWidth(226);
  FontSlider->SetLine(21);
  // FontList is never empty, so the range is at least 0..0; with 12 fonts it is 0..11.
  FontSlider->SetMax(static_cast<int>(FontList.size()) - 1);
  FontSlider->OnChange = [this](TlvGLGUI&) { FontChanged(); };
  AddRow(rUppercase, 149, 26, kRowLabelLeft);

  TestButton = &Controls.Add<TlvGLNBButton>(Fonts);
  TestButton->Underline = true;
  TestButton->SetLine(28);
  TestButton->SetAutoCaption(env.Text(91));
  TestButton->Left = (512 - TestButton->Width) / 2;
  // Test only shows the chosen font and case on the tiles; nothing is stored, and leaving the page
  // puts the stored looks back.
  TestButton->OnClick = [this](TlvGLGUI&) { SetTileLooks(TileFont(), TileUppercase()); };
  // Return puts the stored settings back before handing control to OnReturn.
  ReturnButton = &AddReturnButton(10, [this](TlvGLGUI&) {
    ApplyOptions();
    if (OnReturn) OnReturn(*this);
  });
  ApplyButton = &AddApplyButton([this](TlvGLGUI&) { SaveOptions(); });

  // The page's own rectangle: the preview's place, 8 pixels above the preview itself.
  Width = 258;
  Height = 100;
  // (512 - 258) / 2 = 127.
  Left = (512 - Width) / 2;
  SetLine(22);

  // This comes last because ApplyOptions sets every box, the slider and the Apply button made
  // above.
  LoadOptions();
}

void TlvGLNBOptions::AddRow(TRow row, int text, int line, int labelLeft) {
  TlvGLNBLabel& label = AddLabel(Env.Text(text), line, labelLeft);
  auto& box = Controls.Add<TlvGLNBCheckBox>(Fonts);
  box.Left = kRowBoxLeft;
  box.SetLine(line);
  // The link lets CheckBoxOf find the box from its label.
  box.LinkedControl = &label;
  box.OnChange = [this](TlvGLGUI& sender) { CheckChanged(sender); };
  Labels[row] = &label;
  Boxes[row] = &box;
}

bool TlvGLNBOptions::ShowIntro() const { return Boxes[rShowIntro]->Checked; }
bool TlvGLNBOptions::UseTileBox() const { return Stored.UseTileBox; }
bool TlvGLNBOptions::UseTileBoxInGame() const { return Stored.UseTileBoxInGame; }
bool TlvGLNBOptions::TrackPlayers() const { return Boxes[rTrackPlayers]->Checked; }
bool TlvGLNBOptions::TileUppercase() const { return Boxes[rUppercase]->Checked; }

std::string TlvGLNBOptions::TileFont() const {
  const int last = static_cast<int>(FontList.size()) - 1;
  // The clamp keeps the index inside FontList whatever position the slider reports.
  return FontList[static_cast<size_t>(std::clamp(FontSlider->Position, 0, last))];
}

void TlvGLNBOptions::CheckChanged(TlvGLGUI& sender) {
  // "- during game" counts only with the tile box; its text is normal only when both are ticked.
  const bool box = Boxes[rUseTileBox]->Checked;
  Boxes[rDuringGame]->SetEnabled(box);
  Labels[rDuringGame]->SetEnabled(box && Boxes[rDuringGame]->Checked);
  // Tracking the players reaches the scene at once, before Apply, when there is a scene.
  if (&sender == Boxes[rTrackPlayers] && Host.Scene) Host.Scene->Options.TrackPlayers = TrackPlayers();
  // Any tick enables Apply. The uppercase box also redraws the preview, since the preview's
  // letters depend on it.
  ApplyButton->SetEnabled(true);
  if (&sender == Boxes[rUppercase]) Paint();
}

void TlvGLNBOptions::FontChanged() {
  FontName->SetCaption(TileFont());
  Paint();
  // Loading keeps slider moves made by ApplyOptions from enabling Apply.
  if (!Loading) ApplyButton->SetEnabled(true);
}

void TlvGLNBOptions::Paint() {
  if (!OnPaint) return;
  // The preview is the page's own rectangle, 258 x 100.
  const TlvRect preview{Left, Top + 8, Width, Height};
  TlvBitmap image = Fonts.MakeBlankBitmap(preview);
  // Drawn over the paper, so the ruled lines show between the strokes.
  const TlvFontSpec font{TileFont(), -52, true};
  const std::string text = TileUppercase() ? "A B C" : "a b c";
  int w = 0, h = 0;
  Fonts.Renderer.Measure(font, text, w, h);
  // The text is centred in the preview: its left edge is (258 - w) / 2.
  Fonts.DrawText(image, font, (preview.Width - w) / 2, (preview.Height - h) / 2, text, kPreviewGrey, kPreviewGrey,
                 kPreviewGrey);
  // A one-pixel grey frame on all four edges.
  for (int x = 0; x < preview.Width; ++x) {
    image.SetRGB(x, 0, kPreviewGrey, kPreviewGrey, kPreviewGrey);
    image.SetRGB(x, preview.Height - 1, kPreviewGrey, kPreviewGrey, kPreviewGrey);
  }
  for (int y = 0; y < preview.Height; ++y) {
    image.SetRGB(0, y, kPreviewGrey, kPreviewGrey, kPreviewGrey);
    image.SetRGB(preview.Width - 1, y, kPreviewGrey, kPreviewGrey, kPreviewGrey);
  }
  Emit(image, preview);
}

void TlvGLNBOptions::CloseClick(TlvGLGUI& sender) {
  // The stored settings go back before the base class closes the page.
  ApplyOptions();
  TlvGLNBPage::CloseClick(sender);
}

void TlvGLNBOptions::PageKeyUp(TlvGLGUI& sender, int& key, unsigned shift) {
  // Escape and F6 both close the page in the base class, so the stored settings are restored
  // first.
  if (key == vk::Escape || key == vk::F(6)) ApplyOptions();
  TlvGLNBPage::PageKeyUp(sender, key, shift);
}

void TlvGLNBOptions::PageMouseUp(TlvGLGUI& sender, int x, int y, bool inside, int button) {
  // This uses the same condition as the base class, so settings are restored only when a right
  // click can close the page.
  if (button == mbRight && CloseButton.Enabled) ApplyOptions();
  TlvGLNBPage::PageMouseUp(sender, x, y, inside, button);
}

}  // namespace glyphora
