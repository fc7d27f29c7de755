// The pieces the settings screens of both kinds of plan share: the key read in their windows,
// the month grid, the row that picks liquidation plan 1 or 2, and the pledge money window.
#pragma once

#include <cstdint>
#include <string>

#include "plan/money.h"
#include "tui/pick_colours.h"

struct SettingKey {
  uint8_t character = 0, scan = 0;
  bool Extended(uint8_t wanted) const { return character == 0 && scan == wanted; }
  bool Ends() const;  // Enter or Esc
};

// Waits for a key with the idle updates running.
SettingKey ReadSettingKey();

// The two pick windows: light red frame, white text on red, black-on-grey highlight.
constexpr int kPickFrame = 12;
constexpr tui::PickColours kPickColours = {15, 4, 0, 7};

// --- The month grid: a 4 x 3 grid of month names on rows 11 to 13 from column 18 ---

constexpr int kGridLeft = 18, kGridTop = 11, kGridRight = kGridLeft + 43;
constexpr int kGridBottom = kGridTop + 2;

class MonthGrid {
 public:
  // Writes the grid with the bar on `month` (1..12).
  MonthGrid(int month, const tui::PickColours& colours);
  int month() const { return month_; }
  // Up, Down, Left and Right move the bar, wrapping within the grid; other keys do nothing.
  void Move(const SettingKey& key);
  void MoveTo(int month);

 private:
  void Paint(int month, bool bar) const;

  tui::PickColours colours_;
  int month_;
};

// --- The liquidation plan: " Plan 1 " and " Plan 2 " on row 13, the chosen one's text before
// them ---

constexpr int kPlanRow = 13, kPlanLeft = 10, kPlanRight = 65;

// The whole row, with the bar on `plan` (1 or 2).
void DrawPlanRow(int plan, const tui::PickColours& colours);
// Left, Right, and the digit of the other plan.
bool TogglesPlan(const SettingKey& key, int plan);
// The row after a toggle to `plan`.
void ShowPlan(int plan, const tui::PickColours& colours);

// --- Pledge money ---

// The pledge money window on row 12: the amount (`width` digits) is typed until it is accepted
// with Enter, when it is stored in `pledge`, or the edit ends otherwise and `pledge` stays. A
// typed amount that `failure` gives a message for shows the message and is asked again, from
// the stored amount.
void PledgeWindow(Money& pledge, int width, std::string (*failure)(Money));
