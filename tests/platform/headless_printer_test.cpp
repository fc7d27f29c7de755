// The headless machine's printer as the report tests use it: the bytes, where each print request
// ended and what its end reported.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/machines/headless_backend.h"

namespace {

using platform::HeadlessBackend;
using platform::kIoDeviceWriteFault;
using platform::kIoOk;

int Print(HeadlessBackend& machine, const std::string& text) {
  return machine.PrinterWrite(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(HeadlessPrinter, AJobsEndReportsItsLastWriteOrAnInjectedRefusal) {
  const struct {
    const char* description;
    std::function<void(HeadlessBackend&)> job;
    int end_result;
  } cases[] = {
      {"printed", [](HeadlessBackend& m) { Print(m, "ab"); Print(m, "cd"); }, kIoOk},
      {"last write failed",
       [](HeadlessBackend& m) {
         // Failing after one byte of the two-byte "ab" makes this job's last write fail, so its
         // end is expected to report that fault.
         m.FailPrinterAfter(1, kIoDeviceWriteFault);
         Print(m, "ab");
       },
       kIoDeviceWriteFault},
      {"failed, then retried",
       [](HeadlessBackend& m) {
         m.FailPrinterAfter(0, kIoDeviceWriteFault);
         Print(m, "ab");
         // A SIZE_MAX limit with kIoOk lets the retry succeed, and the end expects kIoOk: it
         // reports the last write, not the earlier failure.
         m.FailPrinterAfter(SIZE_MAX, kIoOk);
         Print(m, "ab");
       },
       kIoOk},
      {"refused at its end",
       [](HeadlessBackend& m) {
         m.FailNextPrintJob(kIoDeviceWriteFault);
         Print(m, "ab");
       },
       kIoDeviceWriteFault},
  };
  for (const auto& c : cases) {
    // A fresh machine for each case, so no injected failure or open job carries over between
    // cases.
    HeadlessBackend machine;
    c.job(machine);
    EXPECT_EQ(machine.EndPrintJob(), c.end_result) << c.description;
    EXPECT_EQ(machine.EndPrintJob(), kIoOk) << c.description << ": the next request starts afresh";
  }
}

TEST(HeadlessPrinter, RecordsWhereEachRequestEnded) {
  HeadlessBackend machine;
  Print(machine, "first");
  machine.EndPrintJob();
  machine.EndPrintJob();  // a request that printed nothing
  Print(machine, "second");
  machine.EndPrintJob();
  // Ends are cumulative byte offsets: "first" ends at 5, the empty request also at 5, and "second"
  // adds 6 to reach 11.
  EXPECT_EQ(machine.PrintJobEnds(), (std::vector<std::size_t>{5, 5, 11}));
  EXPECT_EQ(std::string(machine.PrinterBytes().begin(), machine.PrinterBytes().end()),
            "firstsecond");
}

}  // namespace
