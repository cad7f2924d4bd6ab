// The about page, the system information page and the debug page.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "notebook/lvGLNBAboutPage.h"
#include "notebook/lvGLNBDebugPage.h"
#include "notebook/lvGLNBSystemInfo.h"
#include "render/lvGLThread.h"
#include "tests/notebook/notebook_fixture.h"

namespace glyphora::test {
namespace {

// The captions of a page's labels by line (buttons and the title left out), in order.
std::map<int, std::vector<std::string>> LabelsByLine(const TlvGLNBPage& page) {
  std::map<int, std::vector<std::string>> lines;
  for (const TlvGLGUI* c : page.Controls.Items) {
    const auto* label = dynamic_cast<const TlvGLNBLabel*>(c);
    // A control counts only if it casts to a label and is neither a button nor the page's own
    // title, so button captions never appear in the result.
    if (!label || dynamic_cast<const TlvGLNBButton*>(c) || label == &page.TitleLabel) continue;
    // Lines are map keys, so the result comes out sorted by line, while captions on one line keep
    // the order of the page's control list.
    lines[label->Line].push_back(label->Caption);
  }
  return lines;
}

TEST(AboutPage, TheVersionHasFourNumbersAndSystemLeadsOn) {
  NotebookRig rig;
  TlvNotebookHost host;
  TlvGLNBAboutPage page(*rig.Env, host);
  int system = 0;
  page.OnSystem = [&](TlvGLGUI&) { ++system; };
  rig.Show(page);
  // The pattern asks for exactly four dot-separated numbers after "v"; regex_match must cover the
  // whole caption, so any text before or after fails.
  EXPECT_TRUE(std::regex_match(page.VersionLabel->Caption, std::regex(R"(Glyphora 3D v\d+\.\d+\.\d+\.\d+)")))
      << page.VersionLabel->Caption;
  const auto lines = LabelsByLine(page);
  // count on a map key is 0 or 1, so this checks that each listed line holds at least one label,
  // not that it holds exactly one.
  for (int line : {3, 5, 7, 9, 13, 15, 18, 20, 22, 25, 27, 29}) EXPECT_EQ(lines.count(line), 1u) << line;
  for (const TlvGLGUI* c : page.Controls.Items) {
    const auto* l = dynamic_cast<const TlvGLNBLabel*>(c);
    if (!l || dynamic_cast<const TlvGLNBButton*>(c)) continue;
    // Every non-button label, the title included, must be centred on the 512-pixel page; for
    // example, a width of 200 gives Left (512 - 200) / 2 = 156, and integer division drops a half
    // pixel.
    EXPECT_EQ(l->Left, (512 - l->Width) / 2) << l->Caption;
  }
  // The button's right edge sits 10 pixels inside the page's 512-pixel width.
  EXPECT_EQ(page.SystemButton->Left + page.SystemButton->Width, 502);
  EXPECT_EQ(page.SystemButton->Caption, "System >");
  rig.Click(page, *page.SystemButton);
  // One click must call OnSystem exactly once.
  EXPECT_EQ(system, 1);
}

TEST(SystemInfoPage, KnownLinesAreShownAndUnknownOnesLeftOut) {
  NotebookRig rig;
  TlvNotebookHost host;
  // GLString is indexed by its argument 0 to 2; the third answer is empty, and no label for it may
  // appear among the expected lines.
  const std::string gl[3] = {"Test Vendor", "Test Renderer 3000", ""};
  host.GLString = [&](int which) { return gl[which]; };
  TlvSystemFacts facts;
  facts.OsName = "Test OS 12 (quiet)";
  // 16314200 is expected back with thousands separators, as "16,314,200 KB".
  facts.TotalKB = 16314200;
  TlvGLNBSystemInfo page(*rig.Env, host, facts);
  rig.Show(page);
  const std::map<int, std::vector<std::string>> expected = {
      {3, {"OPERATING SYSTEM"}},
      {5, {"Test OS 12 (quiet)"}},
      {11, {"MEMORY STATISTICS"}},
      {13, {"Total", "16,314,200 KB"}},
      {19, {"GRAPHICS INFORMATION"}},
      {21, {"Test Vendor"}},
      {23, {"Test Renderer 3000"}},
  };
  // The whole map is compared, so any extra label, or a caption out of order on its line, fails
  // the test.
  EXPECT_EQ(LabelsByLine(page), expected);
  EXPECT_NE(page.FindCaption("Total"), nullptr);
  // The name and the value of a statistic stand in two columns, at 100 and 260.
  EXPECT_EQ(page.FindCaption("Total")->Left, 100);
  EXPECT_EQ(page.FindCaption("16,314,200 KB")->Left, 260);
}

TEST(SystemInfoPage, ThisMachinesOwnFactsAreRead) {
  // Reads the real machine, so only checks that hold on any host are made.
  const TlvSystemFacts facts = TlvSystemFacts::Read();
  EXPECT_FALSE(facts.OsVersion.empty()) << "uname always answers";
  EXPECT_GT(facts.TotalKB, 0u);
  // Available memory can never exceed the total.
  EXPECT_LE(facts.AvailableKB, facts.TotalKB);
}

TEST(DebugPage, SwitchesStartAsTheProgramDoesAndActOnlyWhenChanged) {
  NotebookRig rig;
  rig.Env->DebugSwitch = true;
  TlvNotebookHost host;
  std::vector<bool> paths;
  host.ShowPaths = [&](bool on) { paths.push_back(on); };
  TGLThread thread(true, nullptr, nullptr, 30, [] { return 0u; });
  host.Thread = &thread;
  TlvGLNBDebugPage page(*rig.Env, host);
  rig.Show(page);
  using P = TlvGLNBDebugPage;
  // Of the six boxes, only the full-screen one starts ticked.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(page.Boxes[static_cast<size_t>(k)]->Checked, k == P::sFullScreen) << k;
  // Building and showing the page must not call ShowPaths, even though the boxes are set from the
  // program's state.
  EXPECT_TRUE(paths.empty()) << "the start is not pushed";
  EXPECT_FALSE(page.Boxes[P::sFreeCamera]->Enabled) << "no camera";
  EXPECT_FALSE(page.Boxes[P::sFullScreen]->Enabled) << "no video mode manager";

  rig.Click(page, *page.Boxes[P::sPaths]);
  rig.Click(page, *page.Boxes[P::sMaxFrameRate]);
  // Only the paths click reaches ShowPaths; the frame-rate click changes the thread and not the
  // paths.
  EXPECT_EQ(paths, std::vector<bool>{true});
  EXPECT_TRUE(thread.Unthrottled);
  // Ticking the frame-rate box enables its label.
  EXPECT_TRUE(page.Labels[P::sMaxFrameRate]->Enabled);
  rig.Click(page, *page.Boxes[P::sMaxFrameRate]);
  EXPECT_FALSE(thread.Unthrottled);

  // The figures are shown with two decimals, rounded: 29.4167 gives "29.42", and a negative idle
  // time keeps its sign.
  thread.FramesPerSecond = 29.4167f;
  thread.IdleTime = -1.5f;
  thread.AverageDrawTime = 35.5f;
  page.UpdateFrame();
  EXPECT_EQ(page.Figures[0]->Caption, "29.42");
  EXPECT_EQ(page.Figures[1]->Caption, "-1.50");
  EXPECT_EQ(page.Figures[2]->Caption, "35.50");
}

}  // namespace
}  // namespace glyphora::test
