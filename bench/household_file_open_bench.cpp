// Opening the largest household plan file (100 debts, 600 months, promotions, one-time payments)
// from File Options' picker: from the Enter that chooses the file to the plan in memory and the
// frame showing its name, on the headless machine. The goal is under 20 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bench/largest_toml_plan.h"
#include "files/file_options.h"
#include "platform/machines/headless_backend.h"
#include "platform/terminal/ascii_keys.h"
#include "shell/program_state.h"
#include "shell/shared_plan.h"
#include "tui/keys.h"

namespace {

void BM_OpenLargestHouseholdPlanFromThePicker(benchmark::State& state) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::string folder = (std::filesystem::temp_directory_path() / "tq-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::filesystem::current_path(folder);
  std::ofstream("household.toml") << LargestPlanText();

  platform::HeadlessBackend machine;
  platform::Install(&machine);
  ResetProgramState();
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    ThePlanCheckpoint().Take(TheHeldPlan());  // nothing to ask before the load
    Clock::time_point chosen;
    machine.Text("l");
    machine.Checkpoint([&] { chosen = Clock::now(); });  // the picker waits for its key
    machine.Key(platform::KeyOfCharacter(keys::kEnter));
    FileOptions(TheHeldPlan(), ThePlanCheckpoint());
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - chosen).count());
    if (TheHeldPlan().household.plan.Debts() != kMaxPlanDebts) {
      state.SkipWithError("the plan was not loaded");
      break;
    }
  }
  platform::Install(nullptr);
  std::filesystem::current_path(before);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenLargestHouseholdPlanFromThePicker)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
