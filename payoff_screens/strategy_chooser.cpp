#include "payoff_screens/strategy_chooser.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "answers/strategy_names.h"
#include "help/help.h"
#include "payoff_screens/household_results.h"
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
  PayoffOrder strategy;
};

// A `.TQL` plan file keeps the first three; a household plan takes the snowball too, and its own
// order when every debt has a place in it.
const StrategyLine kStrategies[] = {
    {" Highest Annual Percentage Rate ", "Extra money goes to debts with the highest APR",
     PayoffOrder::kHighestRate},
    {" Highest Monthly Finance Charge ",
     "Extra money goes to debts with the highest monthly finance charge",
     PayoffOrder::kHighestFinanceCharge},
    {" Quick Elimination              ",
     "Extra money goes to debts that can be eliminated the quickest",
     PayoffOrder::kQuickElimination},
    {" Lowest Balance First           ", "Extra money goes to debts with the lowest balance",
     PayoffOrder::kLowestBalance},
    {" Order of Your Own              ", "Extra money goes to debts in the order you gave them",
     PayoffOrder::kCustom},
};
constexpr int kTqlLines = 3;
constexpr int kHouseholdLinesWithoutOwnOrder = 4;

constexpr int kTop = 12;
constexpr int kFrameColour = 12, kBoxBackground = 4;
constexpr tui::PickColours kColours = {15, kBoxBackground, 0, 7};
constexpr int kStatusRow = 24;

struct Geometry {
  int left, right, bar_width;
};

// The box is as wide as the longest line plus one, centred, then shifted one column left. Every
// line is as long, so a box of fewer lines is as wide.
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

int LineOfStrategy(PayoffOrder strategy, int lines) {
  for (int line = 1; line <= lines; ++line) {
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

// The first `lines` strategies in a red box, the bar on `current`'s line: the one accepted with
// Enter, or nothing after Esc.
std::optional<PayoffOrder> PickStrategy(int lines, PayoffOrder current) {
  const Geometry geometry = ComputeGeometry();
  const tui::PickColours c = tui::PickListColours(kColours);
  int line = LineOfStrategy(current, lines);
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, geometry.left, kTop, geometry.right, kTop + lines - 1,
                        kFrameColour, kBoxBackground, kFrameColour, kBoxBackground, "");
  for (int i = 1; i <= lines; ++i) {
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
      if (scan == keys::kUp) candidate = line == 1 ? lines : line - 1;
      if (scan == keys::kDown) candidate = line == lines ? 1 : line + 1;
    }
    if (candidate != line) {
      PaintBar(geometry, line, c.text_foreground, c.text_background);
      PaintBar(geometry, candidate, c.bar_foreground, c.bar_background);
      line = candidate;
      ClearStatusLine();
      ShowExplanation(line);
    }
  } while (character != keys::kEnter && character != keys::kEsc);
  tui::CloseWindow(window);
  ClearStatusLine();
  if (character == keys::kEsc) return std::nullopt;
  return kStrategies[line - 1].strategy;
}

}  // namespace

void ChooseStrategy(Plan& plan) {
  const std::optional<PayoffOrder> chosen =
      PickStrategy(kTqlLines, static_cast<PayoffOrder>(plan.PayoffStrategy));
  if (chosen) plan.PayoffStrategy = static_cast<uint8_t>(*chosen);
}

void ChooseHouseholdStrategy(DebtPlan& plan) {
  const int lines =
      kHouseholdLinesWithoutOwnOrder + (GivesCustomOrder(plan) ? 1 : 0);
  if (const std::optional<PayoffOrder> chosen = PickStrategy(lines, plan.strategy)) {
    plan.strategy = *chosen;
  }
}
