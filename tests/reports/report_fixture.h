// A headless machine for the report tests: a plan and results area of the test's own, filled by
// hand (the reports only read them), a fixed date, the built-in printer codes, and a printer
// that can refuse its first writes and remembers what the screen said, and showed, while it
// printed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/accelerated_plan.h"
#include "plan/plan.h"
#include "plan/tql_conversion.h"
#include "platform/machines/headless_backend.h"
#include "report_screens/printer_error_prompt.h"
#include "reports/printer_settings.h"
#include "reports/report_date.h"
#include "reports/report_selection.h"
#include "reports/report_sink.h"
#include "reports/report_store.h"
#include "support/headless_test.h"
#include "tui/windows.h"

namespace report_test {

// The printer refuses `refused_writes` writes (accepting nothing) and then works. The machine
// also notes what was on the screen however briefly: the formatting notice and every "Sending"
// box.
class PrinterMachine : public platform::HeadlessBackend {
 public:
  uint8_t* Page() override {
    if (formatting_notice.empty() && TextAt(32, 14, 18) == "Please Stand By...") {
      formatting_notice = TextAt(23, 13, 36) + "/" + TextAt(32, 14, 18) + "/" +
                          std::to_string(AttributeAt(23, 13)) + "/" +
                          std::to_string(AttributeAt(32, 14));
    }
    const std::string box = TextAt(12, 7, 22);
    if (box.rfind("Sending", 0) == 0 && (sending_boxes.empty() || sending_boxes.back() != box)) {
      sending_boxes.push_back(box);
    }
    return HeadlessBackend::Page();
  }
  int PrinterWrite(const uint8_t* bytes, std::size_t count) override {
    ++write_calls;
    screen_row_7_while_printing.push_back(TextAt(12, 7, 57));
    shown_row_7_while_printing.push_back(ShownTextAt(12, 7, 22));
    if (refused_writes > 0) {
      --refused_writes;
      return platform::kIoDeviceWriteFault;
    }
    return HeadlessBackend::PrinterWrite(bytes, count);
  }

  void ShowPage() override {
    HeadlessBackend::ShowPage();
    if (ShownTextAt(32, 14, 18) == "Please Stand By...") formatting_notice_shown = true;
  }

  int refused_writes = 0;
  int write_calls = 0;
  std::vector<std::string> screen_row_7_while_printing;
  // Row 7 as the terminal showed it at each write: the box's first 22 characters.
  std::vector<std::string> shown_row_7_while_printing;
  bool formatting_notice_shown = false;  // on the terminal, not just drawn
  std::vector<std::string> sending_boxes;  // the first 22 characters of each
  std::string formatting_notice;  // its two lines and their colours, once it was seen
};

class ReportTest : public HeadlessTestOf<PrinterMachine> {
 protected:
  ReportTest() {
    ResetPrinterSettings();
    machine.SetNow({2027, 3, 7, 10, 0, 0});
  }

  // Adds a creditor row; returns its row number.
  int AddCreditor(const std::string& name, Money apr, Money balance, Money minimum) {
    Creditor& row = plan.Creditors[++plan.CreditorCount];
    row.CreditorName = name + std::string(kNameLength - name.size(), ' ');
    row.APR = apr;
    row.Balance = balance;
    row.MinimumPayment = minimum;
    return plan.CreditorCount;
  }
  // Payments and balances of months first..last (1..72), with the year flags the engine
  // would set for them.
  void Pay(int row, int first, int last, Money amount) {
    for (int month = first; month <= last; ++month) {
      results.PaymentSchedule[row][month] = amount;
      if (amount > 0) results.PaymentYearFlags[row][(month - 1) / 12 + 1] = true;
    }
  }
  void Owe(int row, int first, int last, Money amount) {
    for (int month = first; month <= last; ++month) {
      results.BalanceSchedule[row][month] = amount;
      if (amount > 0) results.BalanceYearFlags[row][(month - 1) / 12 + 1] = true;
    }
  }

  // Dated by the machine's clock, as the report viewer dates them.
  ReportDate Today() const { return ReportDateOf(platform::TheClock().Now(), plan.StartMonth); }
  // The plan and results in the form the reports read, as the report viewer hands them over.
  DebtPlan General() const { return DebtPlanOf(plan, Today().first_year); }
  PayoffRun Run() const { return PayoffRunOf(plan, results); }
  // The lines the report store holds for the selection.
  std::vector<std::string> Lines(uint8_t selection, bool* complete = nullptr) const {
    return ReportLinesFor(General(), Run(), Today(), selection, complete);
  }
  // One report sent to the printer as Alt-P sends it, printer errors asked about in the box.
  void Print(decltype(ReportGenerator::generate) report) {
    PrinterSink printer(ThePrinterSettings(), PrinterErrorPrompt, store);
    report(General(), Run(), Today(), printer);
  }

  std::string Printed() const {
    return std::string(machine.PrinterBytes().begin(), machine.PrinterBytes().end());
  }

  Plan plan;
  Results results;
  // The request's report store, as the results screen owns it.
  ReportStore store;
};

// Lines of 132 blanks and of 132 "=", which every report has several of.
inline const std::string kBlankLine(132, ' ');
inline const std::string kRuleLine(132, '=');

}  // namespace report_test
