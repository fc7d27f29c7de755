// One full results computation (normal profile plus accelerated plan) on the largest plan the
// forms allow, with the monthly re-ranking strategy. Also counts heap allocations made inside
// the computation: the engine takes its schedules and working rows from the heap once per
// run, sized to the plan, and nothing month by month.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "bench/largest_plan.h"
#include "engine/accelerated_plan.h"
#include "engine/engine_progress.h"
#include "engine/normal_profile.h"
#include "plan/finance_charge.h"
#include "plan/money.h"
#include "plan/plan.h"

namespace {

std::atomic<long> heap_allocations{0};

// 30 creditors, every third paying barely more than its interest so that it runs the normal
// profile's full 3000 months; the others vary in rate, balance and payment so the monthly
// ranking by finance charge keeps changing.
Plan WorstCasePlan() {
  Plan plan;
  plan.PayoffStrategy = kHighestFinanceCharge;
  plan.LiquidationPlan = 1;
  plan.StartMonth = 1;
  plan.PledgeMoney = 250;
  FillThirtyCreditors(plan, [](const Creditor& creditor, int row) {
    const Money finance_charge = FinanceCharge(creditor);
    return row % 3 == 0 ? finance_charge + 0.01 : RoundToCents(finance_charge * 1.2 + 15);
  });
  return plan;
}

void BM_FullResultsComputation(benchmark::State& state) {
  const Plan entered = WorstCasePlan();
  Plan plan = entered;
  auto results = std::make_unique<Results>();
  SilentProgress silent;
  long allocations = 0;
  for (auto _ : state) {
    plan = entered;  // each run starts from the table as entered, as a fresh opening would
    const long before = heap_allocations.load();
    ComputeNormalProfile(plan, results->Totals, silent);
    benchmark::DoNotOptimize(RunAcceleratedPlan(plan, *results, silent));
    allocations += heap_allocations.load() - before;
    benchmark::ClobberMemory();
  }
  state.counters["heap_allocations"] = static_cast<double>(allocations);
  state.counters["normal_months"] = results->Totals.NormalMonths;
  // A few blocks a debt; one a month would be thousands.
  if (allocations > 1000 * static_cast<long>(state.iterations())) {
    state.SkipWithError("the computation allocates month by month");
  }
}
BENCHMARK(BM_FullResultsComputation)->Unit(benchmark::kMicrosecond);

}  // namespace

// Counting replacements of the global allocation functions. GCC cannot see that these free()s
// pair with the malloc() above and warns; the pairing is right.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  heap_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { ::operator delete(memory); }
