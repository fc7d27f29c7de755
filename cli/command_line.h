// The command line read into what to do: a pure function of the arguments, so every spelling
// and every mistake can be tested without running anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/minimum_payment_rule.h"
#include "plan/debt_plan.h"
#include "plan/money.h"
#include "platform/printer/locale_paper.h"

enum class Command : uint8_t {
  kHelp, kVersion, kReport, kCompare, kChart, kGoal, kPayoff, kConvert
};

// Settings typed on the command line in place of the plan file's, already within the limits of
// the planner's settings screens.
struct PlanOverrides {
  std::optional<PayoffOrder> strategy;
  std::optional<uint8_t> liquidation_plan;
  std::optional<uint8_t> start_month;
  // `--start-month YYYY-MM`: the calendar year of the plan's first month, in place of the
  // year the reports take from today's date (a `.TQL` plan) or the file's own (a `.toml` plan).
  std::optional<int> start_year;
  std::optional<Money> pledge;
};

struct CommandLine {
  Command command = Command::kHelp;
  uint8_t report = 0;  // the report selection of `report`, as the results screen hands it over
  std::string plan_file;
  std::string converted_file;  // `convert`: the file to write (plan_file is the one read)
  bool csv = false;
  std::string svg_file;  // `chart --svg`: where the picture goes
  bool printer = false;  // `report --printer`: the printer's own bytes on standard output
  std::string pdf_file;  // `report --pdf`: where the PDF of the printed pages goes
  std::optional<platform::PaperSize> paper;  // `--paper`: else the locale's
  int goal_months = 0;   // `goal`: the months every debt must be paid off within
  Baseline baseline = Baseline::kShrinking;
  bool baseline_named = false;  // --baseline was given
  PlanOverrides overrides;
};

// The years `--start-month YYYY-MM` takes: the six year blocks of the reports keep four digits.
constexpr int kEarliestStartYear = 1900;
constexpr int kLatestStartYear = 9994;

// Reads the arguments after the program name. False with a one-line message (without the
// program name) when they make no sense; such mistakes end the program with exit code 2.
bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& line,
                      std::string& error);
