// A machine for the command tests: the headless machine with a fixed date, an empty directory
// of its own, plan files written there by the tests, and a command run that collects the exit
// code and everything written to standard output and error.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "engine/engine_plans.h"
#include "files/plan_record.h"
#include "files/temp_directory.h"
#include "plan/plan.h"
#include "platform/machines/headless_backend.h"
#include "platform/machines/memory.h"
#include "reports/report_sink.h"

namespace command_test {

struct CommandRun {
  int exit_code = -1;
  std::string out;
  std::string err;

  std::vector<std::string> OutLines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

// The worked example: B (24 %) goes first and every debt is paid in month 7.
inline Plan WorkedExample() {
  return MakePlan({{"A", 12, 1000, 100}, {"B", 24, 500, 50}}, {kHighestRate, 1, 1, 100});
}

// Four debts on which the three strategies differ in months and interest; the names hold the
// characters that CSV and XML must escape.
inline Plan FourDebts() {
  return MakePlan({{"Car", 9, 15000, 310},
                   {"Visa, Gold", 27.9, 2500, 60},
                   {"Dentist & Co", 0, 3500, 350},
                   {"Store <1>", 21, 6000, 130}},
                  {kHighestRate, 1, 1, 140});
}

class CommandTest : public ::testing::Test {
 protected:
  CommandTest() {
    platform::Install(&machine);
    platform::SetMemoryBudget(platform::kDefaultMemoryBudget);
    machine.SetNow({2026, 12, 12, 9, 30, 0});
  }
  ~CommandTest() override { platform::Install(nullptr); }

  static void WritePlan(const std::string& name, const Plan& plan) {
    const PlanRecord record = EncodePlanRecord(plan);
    TemporaryDirectory::WriteBytes(name, std::vector<uint8_t>(record.begin(), record.end()));
  }

  // A plan file of our own, as a person writes it.
  static void WriteText(const std::string& name, const std::string& text) {
    TemporaryDirectory::WriteBytes(name, std::vector<uint8_t>(text.begin(), text.end()));
  }

  static CommandRun Run(const std::vector<std::string>& arguments, bool colour = false) {
    std::ostringstream out, err;
    CommandRun run;
    run.exit_code = RunCommand(arguments, out, err, colour);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  platform::HeadlessBackend machine;
  TemporaryDirectory directory;
};

}  // namespace command_test
