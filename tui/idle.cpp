/*
 * Keeps the idle-time display current: IdleUpdate draws the Ins, Caps and Num indicators on the
 * bottom row from the keyboard flags and redraws the clock when the second changes. All of it
 * lives in one IdleState, reset by KeyboardModuleStartup, which also picks the status-line layout
 * from the program path; IdleUpdate draws nothing before that call. The frame layout takes the
 * clock's colours from the screen, while the status-line layout uses fixed ones and adds the date.
 */
#include "tui/idle.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "tui/screen.h"

namespace tui {
namespace {

// Single shared state; TheIdleState exposes it read-only.
IdleState state;

constexpr const char* kStatusLinePathMark = "DIVUVI.EXE";
constexpr int kIndicatorRow = platform::kRows;
// An attribute is the foreground plus 16 times the background.
constexpr uint8_t kColourIndicator = 1 + 16 * 3;    // blue on cyan
constexpr uint8_t kMonochromeIndicator = 0 + 16 * 7;  // black on light grey

struct Indicator {
  std::string_view text;
  int column;
  uint8_t lock_bit;
  // Member pointer to the IdleState flag saying whether this indicator is on screen.
  bool IdleState::*shown;

  // Half-open range: " Ins " at 67 covers 67 to 71, so it shares 71 with " Caps ".
  bool Covers(int cell_column) const {
    return cell_column >= column && cell_column < column + static_cast<int>(text.size());
  }
};
// Neighbours share their edge cells; switched on or off in this order.
constexpr Indicator kIndicators[] = {
    {" Ins ", 67, platform::kInsertFlag, &IdleState::insert_shown},
    {" Caps ", 71, platform::kCapsLockFlag, &IdleState::caps_shown},
    {" Num ", 76, platform::kNumLockFlag, &IdleState::num_shown},
};

// Where the clock goes in each layout.
struct ClockPlace {
  int time_column, row;
  bool shows_date;
};
ClockPlace PlaceOf(ClockLayout layout) {
  return layout == ClockLayout::kStatusLine ? ClockPlace{71, 24, true} : ClockPlace{70, 2, false};
}
constexpr int kDateColumn = 3;
constexpr int kStatusLineForeground = 14, kStatusLineBackground = 1;  // yellow on blue

uint8_t* BottomCell(int column) {
  // Each cell is two bytes, character then attribute, as ShowIndicator writes them.
  return platform::TheDisplay().Page() + platform::CellOffset(column, kIndicatorRow);
}

void ShowIndicator(const Indicator& indicator) {
  uint8_t* cell = BottomCell(indicator.column);
  for (char c : indicator.text) {
    *cell++ = static_cast<uint8_t>(c);
    *cell++ = state.indicator_attribute;
  }
  state.*indicator.shown = true;
}

bool CoveredByShownIndicator(int column) {
  for (const Indicator& indicator : kIndicators) {
    if (state.*indicator.shown && indicator.Covers(column)) return true;
  }
  return false;
}

// Puts back the first-pass copy of the cells the indicator uncovers; an edge cell a shown
// neighbour shares stays the neighbour's.
void HideIndicator(const Indicator& indicator) {
  state.*indicator.shown = false;
  for (int column = indicator.column; indicator.Covers(column); ++column) {
    if (!CoveredByShownIndicator(column)) {
      // saved_cells starts at kIndicatorsLeft, two bytes per cell.
      std::memcpy(BottomCell(column), &state.saved_cells[(column - kIndicatorsLeft) * 2], 2);
    }
  }
}

void UpdateIndicators(uint8_t flags) {
  if (!state.indicators_initialised) {
    // The bottom row under the indicators is copied once, on the first update after a reset, and
    // the indicator attribute is chosen for the display at that moment.
    std::memcpy(state.saved_cells.data(), BottomCell(kIndicatorsLeft), state.saved_cells.size());
    state.indicator_attribute = IsMonochrome() ? kMonochromeIndicator : kColourIndicator;
    state.indicators_initialised = true;
  }
  for (const Indicator& indicator : kIndicators) {
    const bool on = (flags & indicator.lock_bit) != 0;
    // Only a change in a lock flag draws or restores cells.
    if (on && !(state.*indicator.shown)) {
      ShowIndicator(indicator);
    } else if (!on && state.*indicator.shown) {
      HideIndicator(indicator);
    }
  }
}

void ShowTime(const platform::DateTime& now, const ClockPlace& place, int foreground,
              int background) {
  // Redrawn only when the second changes, so calls within one second write nothing.
  if (now.second == state.last_second) return;
  WriteAt(place.time_column, place.row, foreground, background,
          ClockText(now.hour, now.minute, now.second));
  state.last_second = now.second;
}

void ShowDate(const platform::DateTime& now, int foreground, int background) {
  // Likewise redrawn only when the day changes.
  if (now.day == state.last_day) return;
  WriteAt(kDateColumn, 24, foreground, background, DateText(now.month, now.day, now.year));
  state.last_day = now.day;
}

}  // namespace

void ResetIdleState() { state = IdleState{}; }
const IdleState& TheIdleState() { return state; }

void KeyboardModuleStartup() {
  // Startup resets everything, so after it the next update takes a new copy of the bottom row.
  ResetIdleState();
  state.started = true;
  if (platform::TheFiles().ProgramPath().find(kStatusLinePathMark) != std::string::npos) {
    state.layout = ClockLayout::kStatusLine;
  }
}

void IdleUpdate() {
  if (!state.started) return;
  const ClockPlace place = PlaceOf(state.layout);
  int foreground = kStatusLineForeground, background = kStatusLineBackground;
  if (state.layout == ClockLayout::kFrame) {
    // The frame's clock field decides the colours, whatever has painted it since.
    const uint8_t attribute =
        platform::TheDisplay().Page()[platform::CellOffset(place.time_column, place.row) + 1];
    foreground = attribute & 15;
    background = attribute >> 4;
  }
  UpdateIndicators(platform::TheKeyboard().KeyboardFlags());
  const platform::DateTime now = platform::TheClock().Now();
  ShowTime(now, place, foreground, background);
  if (place.shows_date) ShowDate(now, foreground, background);
}

int IdleSleepMilliseconds() {
  // A little past the boundary, so the clock read on waking is already in the new second.
  constexpr int kPastTheSecond = 2;
  // Example: at millisecond 300 this returns 702.
  return 1000 - platform::TheClock().Now().millisecond + kPastTheSecond;
}

std::string ClockText(int hour, int minute, int second) {
  // Twelve-hour dial: hour 0 shows 12, 13 shows 1 and 12 stays 12; %2d pads a one-digit hour with
  // a blank, as in " 9:05:07".
  const int dial_hour = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
  char text[40];
  std::snprintf(text, sizeof text, "%2d:%02d:%02d", dial_hour, minute, second);
  return text;
}

std::string DateText(int month, int day, int year) {
  char text[40];
  // Month, day and four-digit year, each zero-padded.
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
  return text;
}

}  // namespace tui
