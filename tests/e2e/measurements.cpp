// Figures of the terminal backend, printed rather than asserted: they depend on the machine.
// Built as their own program, outside the test run; scripts/measure_*.sh run them one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "e2e/planner_fixture.h"
#include "e2e/process_figures.h"

namespace {

using e2e::CpuNanoseconds;
using e2e::VoluntarySwitches;

// Returns fractional seconds on the steady clock, so a change to the system time cannot bend the
// figure; callers multiply by 1000 to print milliseconds.
double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every measurement starts at the main menu and ends with Quit, which sends "9" and expects exit
// code 0. That only works while the plan is unchanged: a changed plan asks whether to save it
// first.
class Measure : public e2e::PlannerTerminalTest {
 protected:
  void ToMainMenu() {
    ASSERT_TRUE(StartPlanner());
    ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  }
  void Quit() {
    terminal.Send("9");
    EXPECT_EQ(terminal.WaitForExit(), 0);
  }
};

TEST_F(Measure, IdleCpuAtTheMainMenu) {
  ToMainMenu();
  const pid_t program = terminal.ProgramPid();
  // Ten seconds, long enough to cover several of the clock's once-a-second redraws.
  constexpr int kIdleMs = 10000;
  const long long cpu_before = CpuNanoseconds(program);
  const long long switches_before = VoluntarySwitches(program);
  const std::size_t bytes_before = terminal.BytesReceived();
  // The condition never holds, so this call always lasts the full kIdleMs.
  terminal.WaitUntil([] { return false; }, kIdleMs);  // keeps reading what the program writes
  // Percent of one core is cpu_ms / kIdleMs * 100. For example, 5 ms of CPU over 10000 ms prints
  // as 0.050 %.
  const double cpu_ms = (CpuNanoseconds(program) - cpu_before) / 1e6;
  // Voluntary context switches are counted as wake-ups: each one is a sleep the program chose, and
  // it ends when something wakes it.
  const long long wakeups = VoluntarySwitches(program) - switches_before;
  const std::size_t bytes = terminal.BytesReceived() - bytes_before;
  std::printf(
      "measure: idle at the main menu for %d s: %.2f ms of CPU = %.3f %% of one core, "
      "%lld wake-ups\n",
      kIdleMs / 1000, cpu_ms, cpu_ms / kIdleMs * 100, wakeups);
  // The rate is bytes * 1000 / kIdleMs. For example, 160 bytes over 10000 ms prints as 16.0 bytes
  // per second.
  std::printf("measure: sent to the terminal while idle (the clock's seconds): %zu bytes = %.1f "
              "bytes per second\n",
              bytes, bytes * 1000.0 / kIdleMs);
  Quit();
}

TEST_F(Measure, BytesForOneBarMove) {
  // Taken before ToMainMenu, so the time includes starting the program as well as drawing the
  // first frame.
  const auto start = std::chrono::steady_clock::now();
  ToMainMenu();
  // Only the program's own output is counted. The shell text shown before start-up goes to the
  // emulator and not into this count.
  const std::size_t first_frame = terminal.BytesReceived();
  std::printf(
      "measure: start-up output (taking the screen, first full frame): %zu bytes in %.1f ms\n",
      first_frame, SecondsSince(start) * 1000);
  terminal.Send(e2e::xterm::kDown);
  // Both the bar and the new description line must show, so that the measured bytes include the
  // whole redraw.
  ASSERT_TRUE(terminal.WaitUntil([this] {
    return BarOn(2) && Shows(17, 24, "Select a liquidation plan that fits your budget");
  })) << terminal.Dump();
  terminal.WaitUntil([] { return false; }, 300);  // anything still on its way
  std::printf(
      "measure: one bar move in the main menu (2 bar rows of 43 cells, the description "
      "line): %zu bytes\n",
      terminal.BytesReceived() - first_frame);
  Quit();
}

TEST_F(Measure, TimeToFirstCompleteFrame) {
  constexpr int kRuns = 5;
  std::vector<double> times_ms;
  for (int run = 0; run < kRuns; ++run) {
    // Each run uses its own terminal and its own child process, apart from the fixture's terminal,
    // which this test never starts. Each run therefore begins from a fresh screen and ends by
    // quitting.
    e2e::PtyTerminal fresh;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(fresh.Start(PLANNER_PATH));
    // The frame counts as complete when the menu's last item and the file name field both show.
    ASSERT_TRUE(fresh.WaitUntil([&] {
      return fresh.TextAt(20, kMenuTop + 8, 17) == " [Q] Quit Program" &&
             fresh.TextAt(11, 2, 8) == "????????";
    })) << fresh.Dump();
    times_ms.push_back(SecondsSince(start) * 1000);
    fresh.Send("9");
    EXPECT_EQ(fresh.WaitForExit(), 0);
  }
  // Once sorted, index kRuns / 2 = 2 is the median of the five runs, and the two ends are the
  // fastest and the slowest.
  std::sort(times_ms.begin(), times_ms.end());
  std::printf(
      "measure: start to first complete frame (fork, exec, terminal set-up, frame and "
      "menu on the emulated screen), %d runs: median %.1f ms, fastest %.1f ms, slowest "
      "%.1f ms\n",
      kRuns, times_ms[kRuns / 2], times_ms.front(), times_ms.back());
}

// How late the clock at the main menu changes after each new second of the system clock: the
// program sleeps between seconds and must wake for each one.
TEST_F(Measure, ClockChangeAfterEachSecond) {
  ToMainMenu();
  constexpr int kChanges = 8;
  std::vector<int> late_ms;
  std::string shown = terminal.TextAt(70, 2, 8);
  for (int i = 0; i < kChanges; ++i) {
    // Each wait allows 1500 ms, more than one second, so a working clock always changes within it.
    // A timeout ends the loop and keeps the changes already seen.
    if (!terminal.WaitUntil([&] { return terminal.TextAt(70, 2, 8) != shown; }, 1500)) break;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // The milliseconds into the current system second are taken as the delay. For example, a
    // change seen 43 ms after a second began counts as 43 ms.
    late_ms.push_back(static_cast<int>(now.tv_nsec / 1000000));
    shown = terminal.TextAt(70, 2, 8);
  }
  // At least one change is required before back() and the median index read the vector.
  ASSERT_FALSE(late_ms.empty()) << terminal.Dump();
  std::sort(late_ms.begin(), late_ms.end());
  std::printf(
      "measure: the clock changed %zu times in a row, each at most %d ms (median %d ms) after "
      "its second began (goal: under 100 ms)\n",
      late_ms.size(), late_ms.back(), late_ms[late_ms.size() / 2]);
  Quit();
}

TEST_F(Measure, BytesForOneViewerScroll) {
  ToMainMenu();
  terminal.Send("4");
  ASSERT_TRUE(WaitForRecord(1)) << terminal.Dump();
  ASSERT_NO_FATAL_FAILURE(TypeCreditor("Alpha", "12", "1000", "100"));
  ASSERT_TRUE(WaitForRecord(2)) << terminal.Dump();
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !EntryFormShown(); })) << terminal.Dump();
  terminal.Send("7");
  ASSERT_TRUE(terminal.WaitUntil([&] { return Shows(5, 24, "<F1> Help   <F7> All"); }))
      << terminal.Dump();
  terminal.Send(e2e::xterm::kF7);  // all three reports: more lines than the view holds
  ASSERT_TRUE(terminal.WaitUntil([&] { return Shows(4, 6, "Payoff Strategy:"); }))
      << terminal.Dump();
  // Waits until drawing the report is done, so that none of its bytes are counted in the first
  // step.
  terminal.WaitUntil([] { return false; }, 300);
  struct Step {
    const char* key;
    const char* what;
    int row;
    const char* then;
  };
  // After Down, "Payoff Strategy:" moves up from row 6 to row 5. A Tab then shifts the view 10
  // columns, which drops "Payoff Str" and leaves "ategy:  Highest" at column 4.
  const Step kSteps[] = {
      {e2e::xterm::kDown, "one line down (19 rows of 74 cells move up)", 5, "Payoff Strategy:"},
      {e2e::xterm::kTab, "one Tab (19 rows of 74 cells move 10 columns)", 5, "ategy:  Highest"},
  };
  for (const Step& step : kSteps) {
    const std::size_t before = terminal.BytesReceived();
    terminal.Send(step.key);
    ASSERT_TRUE(terminal.WaitUntil([&] { return Shows(4, step.row, step.then); }))
        << terminal.Dump();
    terminal.WaitUntil([] { return false; }, 300);  // anything still on its way
    std::printf("measure: report viewer, %s: %zu bytes\n", step.what,
                terminal.BytesReceived() - before);
  }
  // The first Esc leaves the report and returns to the viewer's key line. The second Esc goes back
  // to the main menu, so Quit's "9" lands there.
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return Shows(5, 24, "<F1> Help   <F7> All"); }))
      << terminal.Dump();
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return Shows(20, kMenuTop + 8, " [Q] Quit Program"); }))
      << terminal.Dump();
  Quit();
}

}  // namespace
