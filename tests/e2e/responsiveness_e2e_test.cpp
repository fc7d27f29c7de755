// Guards with room to spare, so that they hold on a loaded machine and fail only on a real fault:
// a planner waiting for a key sleeps, and a lone Esc reaches it quickly. The finer figures are
// printed by the measurement program (scripts/measure_*.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "e2e/planner_fixture.h"
#include "e2e/process_figures.h"

namespace {

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

class ResponsivenessTest : public e2e::PlannerTerminalTest {};

TEST_F(ResponsivenessTest, IdlingAtTheMainMenuUsesUnderFivePercentOfOneCore) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  const pid_t program = terminal.ProgramPid();
  const long long cpu_before = e2e::CpuNanoseconds(program);
  const auto start = std::chrono::steady_clock::now();
  terminal.WaitUntil([] { return false; }, 2000);  // reads what the clock sends meanwhile
  const double cpu_ms = (e2e::CpuNanoseconds(program) - cpu_before) / 1e6;
  const double idle_ms = MsSince(start);
  EXPECT_LT(cpu_ms, idle_ms * 0.05) << "ms of CPU in " << idle_ms << " ms waiting for a key";
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

// The bar jumps to Quit when the Esc arrives; the median of five tries counts, so one slow
// moment of a busy machine does not fail the guard.
TEST_F(ResponsivenessTest, ALoneEscReachesTheProgramWithin150Milliseconds) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  std::vector<double> delays_ms;
  for (int attempt = 0; attempt < 5; ++attempt) {
    ASSERT_TRUE(terminal.WaitUntil([this] { return BarOn(1); })) << terminal.Dump();
    const auto sent = std::chrono::steady_clock::now();
    terminal.Send(e2e::xterm::kEsc);
    ASSERT_TRUE(terminal.WaitUntil([this] { return BarOn(9); })) << terminal.Dump();
    delays_ms.push_back(MsSince(sent));
    terminal.Send(e2e::xterm::kDown);  // wraps to item 1
  }
  std::sort(delays_ms.begin(), delays_ms.end());
  EXPECT_LT(delays_ms[2], 150.0) << "fastest " << delays_ms.front() << " ms, slowest "
                                 << delays_ms.back() << " ms";
  ASSERT_TRUE(terminal.WaitUntil([this] { return BarOn(1); })) << terminal.Dump();
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

}  // namespace
