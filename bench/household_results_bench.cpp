// The results screen of the largest household plan (100 debts over all 600 months, promotions
// and one-time payments), from the key that asks for the results to the window fully drawn and
// waiting for the next key, on the headless machine. The goal is under 50 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/hundred_debt_plan.h"
#include "payoff_screens/household_results.h"
#include "platform/machines/headless_backend.h"
#include "platform/terminal/ascii_keys.h"
#include "shell/program_state.h"
#include "tui/keys.h"

namespace {

void BM_HouseholdResultsScreen(benchmark::State& state) {
  platform::HeadlessBackend machine;
  platform::Install(&machine);
  ResetProgramState();
  DebtPlan plan = HundredDebts();
  using Clock = std::chrono::steady_clock;
  std::string debt_free;
  for (auto _ : state) {
    Clock::time_point asked, drawn;
    machine.Checkpoint([&] {
      drawn = Clock::now();
      debt_free = machine.TextAt(20, 21, 23);
    });
    machine.Key(platform::KeyOfCharacter(keys::kEsc));
    asked = Clock::now();
    ShowHouseholdResults(plan);
    if (drawn < asked) {
      state.SkipWithError("the results screen never waited for a key");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(drawn - asked).count());
  }
  // The plan runs all its months: a third of its debts are never paid off.
  if (debt_free != "Debt free: Undetermined") {
    state.SkipWithError("the results screen is not the plan's");
  }
  platform::Install(nullptr);
}
BENCHMARK(BM_HouseholdResultsScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
