// One print request through the printer port, written line by line as the report sink writes
// it: six pages of 132-column lines to a spooler command and to a file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/printer/printer_port.h"

namespace {

constexpr int kLines = 6 * 55;  // six pages: the longest monthly report

void PrintJob(benchmark::State& state, const char* setting) {
  const std::string line = std::string(132, 'x') + "\r\n";
  platform::PrinterPort port(setting);
  for (auto _ : state) {
    for (int i = 0; i < kLines; ++i) {
      port.Write(reinterpret_cast<const uint8_t*>(line.data()), line.size());
    }
    if (port.EndJob() != 0) state.SkipWithError("the job failed");
  }
  state.SetBytesProcessed(state.iterations() * kLines * static_cast<int64_t>(line.size()));
}

void BM_PrintJobToSpooler(benchmark::State& state) { PrintJob(state, "|cat > /dev/null"); }
BENCHMARK(BM_PrintJobToSpooler)->Unit(benchmark::kMillisecond);

void BM_PrintJobToFile(benchmark::State& state) {
  const std::string file = "printer_port_bench.prn";
  PrintJob(state, file.c_str());
  std::remove(file.c_str());
}
BENCHMARK(BM_PrintJobToFile)->Unit(benchmark::kMillisecond);

}  // namespace
