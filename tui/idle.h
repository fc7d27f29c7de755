// The idle refresh run while a key is awaited: the Ins, Caps and Num indicators on the bottom
// row and the clock (with the date in the status-line layout).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace tui {

enum class ClockLayout {
  kFrame,       // time at column 70 of row 2, in the colours already on the screen there
  kStatusLine,  // date at column 3 and time at column 71 of row 24, yellow on blue
};

// First and last columns of the bottom-row cells the indicators may cover.
constexpr int kIndicatorsLeft = 67;
constexpr int kIndicatorsRight = 80;

struct IdleState {
  // Set by the keyboard module's start-up, which every program runs first; until then a pass
  // shows nothing, so screens run on their own (in tests) keep the clock off their cells.
  bool started = false;
  ClockLayout layout = ClockLayout::kFrame;
  int last_second = 60;  // no second shows as 60, so the first pass writes the time
  int last_day = 32;     // nor a day as 32
  bool indicators_initialised = false;
  uint8_t indicator_attribute = 0;  // chosen for the display at the first pass
  bool insert_shown = false, caps_shown = false, num_shown = false;
  // The bottom-row cells as they were at the first pass; an indicator switched off puts its
  // share of them back.
  std::array<uint8_t, (kIndicatorsRight - kIndicatorsLeft + 1) * 2> saved_cells{};
};

// Back to the state before the keyboard module's start-up.
void ResetIdleState();
const IdleState& TheIdleState();

// Keyboard module start-up: chooses the clock layout from the program's own path and re-arms
// the indicators, so the next pass saves the bottom row afresh and shows every lock that is on.
void KeyboardModuleStartup();

// One pass of the refresh; ReadKeyCode calls it while it waits. Writes to the screen only when a
// lock state, the second or the day has changed.
void IdleUpdate();

// How long the key wait may sleep before the next pass is due: until just past the clock's next
// second, so the time changes with the second while the program sleeps in between.
int IdleSleepMilliseconds();

// The clock's texts: the hour on a 12-hour dial without a mark, " 9:05:07"; the date as
// "03/07/2026".
std::string ClockText(int hour, int minute, int second);
std::string DateText(int month, int day, int year);

}  // namespace tui
