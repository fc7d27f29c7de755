#include "payoff_screens/strategy_chooser.h"

#include <algorithm>
#include <cstring>

#include "help/help.h"
#include "plan/status_line.h"
#include "plan/plan.h"
#include "tui/keys.h"
#include "tui/pick_colours.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

struct StrategyLine {
  const char* text;
  const char* explanation;  // shown on the status line while the line is highlighted
  uint8_t strategy;
};

constexpr int kLines = 3;
const StrategyLine kStrategies[kLines] = {
    {" Highest Annual Percentage Rate ", "Extra money goes to debts with the highest APR",
     kHighestRate},
    {" Highest Monthly Finance Charge ",
     "Extra money goes to debts with the highest monthly finance charge", kHighestFinanceCharge},
    {" Quick Elimination              ",
     "Extra money goes to debts that can be eliminated the quickest", kQuickElimination},
};

constexpr int kTop = 12;
constexpr int kFrameColour = 12, kBoxBackground = 4;
constexpr tui::PickColours kColours = {15, kBoxBackground, 0, 7};
constexpr int kStatusRow = 24;

struct Geometry {
  int left, right, bar_width;
};

// The box is as wide as the longest line plus one, centred, then shifted one column left.
Geometry ComputeGeometry() {
  int longest = 0;
  for (const StrategyLine& line : kStrategies) {
    longest = std::max(longest, static_cast<int>(std::strlen(line.text)));
  }
  const int width = longest + 1;
  const int left = 40 - width / 2;
  const int right = left + width - 1;
  return {left - 1, right - 1, right - left + 3};
}

int LineOfStrategy(uint8_t strategy) {
  for (int line = 1; line <= kLines; ++line) {
    if (kStrategies[line - 1].strategy == strategy) return line;
  }
  return 1;
}

void PaintBar(const Geometry& geometry, int line, int foreground, int background) {
  tui::PaintAttr(geometry.left - 1, kTop + line - 1, foreground, background, geometry.bar_width);
}

void ShowExplanation(int line) {
  tui::WriteCentred(kStatusRow, 7, 0, kStrategies[line - 1].explanation);
}

}  // namespace

void ChooseStrategy(Plan& plan) {
  const Geometry geometry = ComputeGeometry();
  const tui::PickColours c = tui::PickListColours(kColours);
  int line = LineOfStrategy(plan.PayoffStrategy);
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, geometry.left, kTop, geometry.right, kTop + kLines - 1,
                        kFrameColour, kBoxBackground, kFrameColour, kBoxBackground, "");
  for (int i = 1; i <= kLines; ++i) {
    tui::WriteAt(geometry.left, kTop + i - 1, c.text_foreground, c.text_background,
                 kStrategies[i - 1].text);
  }
  PaintBar(geometry, line, c.bar_foreground, c.bar_background);
  ShowExplanation(line);

  uint8_t character = 0, scan = 0;
  do {
    tui::ReadKeyCode(character, scan, 0);
    int candidate = line;
    if (character == 0) {
      if (scan == keys::kF1) ShowHelp(HelpTopic::kPayoffStrategy);
      if (scan == keys::kUp) candidate = line == 1 ? kLines : line - 1;
      if (scan == keys::kDown) candidate = line == kLines ? 1 : line + 1;
    }
    if (candidate != line) {
      PaintBar(geometry, line, c.text_foreground, c.text_background);
      PaintBar(geometry, candidate, c.bar_foreground, c.bar_background);
      line = candidate;
      ClearStatusLine();
      ShowExplanation(line);
    }
  } while (character != keys::kEnter && character != keys::kEsc);
  if (character == keys::kEnter) plan.PayoffStrategy = kStrategies[line - 1].strategy;
  tui::CloseWindow(window);
  ClearStatusLine();
}
