// The results screen of the largest household plan (100 debts over all 600 months, promotions
// and one-time payments), from the key that asks for the results to the window fully drawn and
// waiting for the next key, on the headless machine. The goal is under 50 ms.
#include <benchmark/benchmark.h>

#include <chrono>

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
  for (auto _ : state) {
    Clock::time_point asked, drawn;
    machine.Checkpoint([&] { drawn = Clock::now(); });
    machine.Key(platform::KeyOfCharacter(keys::kEsc));
    asked = Clock::now();
    ShowHouseholdResults(plan);
    state.SetIterationTime(std::chrono::duration<double>(drawn - asked).count());
  }
  platform::Install(nullptr);
}
BENCHMARK(BM_HouseholdResultsScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
