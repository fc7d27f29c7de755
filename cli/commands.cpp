/*
 * Runs one command from its arguments to an exit code. RunCommandLineProgram installs a batch
 * machine, hands the arguments after the program name to RunCommand, and uninstalls the machine
 * afterwards. RunCommand parses the arguments and answers help, version and convert without
 * loading a plan. For the other commands it loads the plan with its overrides, applies any
 * --baseline, and dispatches to one output function. Each output function writes a table, CSV or
 * chart to `out` and reports a failure as one prefixed line on `err`.
 */
#include "cli/commands.h"

#include <iostream>

#include "answers/baseline_label.h"
#include "answers/comparison_output.h"
#include "answers/creditor_payoffs.h"
#include "answers/output_text.h"
#include "answers/plan_results.h"
#include "answers/strategy_comparison.h"
#include "cli/chart_csv.h"
#include "cli/command_line.h"
#include "cli/command_plan.h"
#include "cli/convert_command.h"
#include "cli/payoff_picture.h"
#include "cli/pledge_goals.h"
#include "cli/printed_report.h"
#include "cli/schedule_csv.h"
#include "cli/svg_chart.h"
#include "cli/terminal_chart.h"
#include "cli/usage.h"
#include "engine/normal_profile.h"
#include "platform/machines/batch_backend.h"
#include "platform/machines/command_signals.h"
#include "platform/files/file_problem.h"
#include "platform/files/file_replace.h"
#include "platform/text/code_page_text.h"
#include "reports/report_date.h"
#include "reports/report_selection.h"

namespace {

const char* const kProgramName = "thornquillet: ";

// The calendar names schedule months from the plan's first year, so month numbers become dated
// names.
PlanCalendar CalendarOf(const DebtPlan& plan) { return PlanCalendar{plan.first_year}; }

// The report store's lines for the plan, dated today as the report viewer dates them.
int PrintReport(const CommandLine& line, const DebtPlan& loaded, std::ostream& out,
                std::ostream& err) {
  // ComputeResults sorts the creditor table into priority order, so it runs on a copy and the
  // caller's plan stays as loaded.
  DebtPlan plan = loaded;
  PayoffRun run;
  ComputeResults(plan, run);
  // --csv is tested first, so with it no printer bytes or PDF are produced, whatever else was
  // given.
  if (line.csv) {
    out << ScheduleCsv(plan, run, line.report, CalendarOf(plan));
    return kExitDone;
  }
  const ReportDate today = ReportDateOf(platform::TheClock().Now(), plan.start_month);
  if (line.printer || !line.pdf_file.empty()) {
    std::string problem;
    if (WritePrintedReport(line, plan, run, today, out, problem)) return kExitDone;
    err << kProgramName << problem << '\n';
    return kExitFailed;
  }
  bool complete = true;
  // The lines that were built are written even when `complete` comes back false, so a partial
  // report reaches standard output before the error line.
  for (const std::string& text : ReportLinesFor(plan, run, today, line.report, &complete)) {
    // Report lines are in the planner's code page and are turned into UTF-8 for the terminal.
    out << platform::Utf8OfCodePage(text) << '\n';
  }
  if (!complete) {
    err << kProgramName << "not enough memory for the whole report\n";
    return kExitFailed;
  }
  return kExitDone;
}

int Compare(const CommandLine& line, const DebtPlan& plan, std::ostream& out) {
  const std::vector<StrategyOutcome> outcomes = CompareStrategies(plan);
  const PlanCalendar calendar = CalendarOf(plan);
  out << (line.csv ? ComparisonCsv(outcomes, calendar)
                   : ComparisonTable(platform::ShownName(line.plan_file), plan, calendar,
                                     outcomes));
  return kExitDone;
}

int Goal(const CommandLine& line, const DebtPlan& plan, std::ostream& out) {
  // --strategy narrows the table to the one strategy it names.
  const std::vector<StrategyGoal> goals =
      GoalsFor(plan, line.goal_months, !line.overrides.strategy.has_value());
  const PlanCalendar calendar = CalendarOf(plan);
  out << (line.csv ? GoalCsv(calendar, goals)
                   : GoalTable(platform::ShownName(line.plan_file), plan, line.goal_months,
                               calendar, goals));
  return kExitDone;
}

int Payoff(const CommandLine& line, const DebtPlan& plan, std::ostream& out) {
  const std::vector<CreditorPayoff> payoffs = PayoffsOf(plan);
  const PlanCalendar calendar = CalendarOf(plan);
  out << (line.csv ? PayoffCsv(calendar, payoffs, BaselineOf(plan))
                   : PayoffTable(platform::ShownName(line.plan_file), plan, calendar, payoffs,
                                 BaselineOf(plan)));
  return kExitDone;
}

int Chart(const CommandLine& line, const DebtPlan& loaded, bool colour, std::ostream& out,
          std::ostream& err) {
  DebtPlan plan = loaded;
  PayoffRun run;
  ComputeResults(plan, run);
  const PayoffPicture picture = PictureOfPayoff(plan, run, CalendarOf(plan));
  // Only one output is made: CSV when --csv is given, else the SVG file when --svg names one, else
  // the terminal chart, which is coloured only when `colour` is set.
  if (line.csv) {
    out << ChartCsv(picture);
  } else if (!line.svg_file.empty()) {
    // On failure the message names the SVG file and the I/O result, and the command exits with
    // kExitFailed.
    const platform::FileReplaceResult written =
        platform::ReplaceFile(line.svg_file, SvgChart(picture));
    if (!written.Replaced()) {
      err << kProgramName << platform::FileProblemText(line.svg_file, written.io_result) << '\n';
      return kExitFailed;
    }
  } else {
    out << TerminalChart(picture, colour);
  }
  return kExitDone;
}

}  // namespace

int RunCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
               bool colour) {
  CommandLine line;
  std::string error;
  // Words from the command line are shown with their control characters escaped: a file
  // name must not be able to clear or reprogram the user's terminal.
  if (!ParseCommandLine(arguments, line, error)) {
    err << kProgramName << platform::ShownName(error) << '\n';
    return kExitWrongUsage;
  }
  if (line.command == Command::kHelp) {
    out << kUsageText;
    return kExitDone;
  }
  if (line.command == Command::kVersion) {
    out << kVersionText;
    return kExitDone;
  }
  if (line.command == Command::kConvert) {
    return ConvertPlanFile(line.plan_file, line.converted_file, err) ? kExitDone : kExitFailed;
  }
  // Help, version and convert have returned by this point, so only report, compare, goal, payoff
  // and chart get here and need a loaded plan.
  DebtPlan plan;
  if (!LoadCommandPlan(line.plan_file, line.overrides, plan, error)) {
    err << kProgramName << error << '\n';
    return kExitFailed;
  }
  // --baseline puts one rule in place of every debt's own.
  if (line.baseline_named) plan = WithBaseline(plan, line.baseline);
  switch (line.command) {
    case Command::kReport:
      return PrintReport(line, plan, out, err);
    case Command::kCompare:
      return Compare(line, plan, out);
    case Command::kGoal:
      return Goal(line, plan, out);
    case Command::kPayoff:
      return Payoff(line, plan, out);
    // Chart is the only command left once the earlier returns and the cases above are taken.
    default:
      return Chart(line, plan, colour, out, err);
  }
}

int RunCommandLineProgram(int argc, char** argv) {
  platform::IgnoreFileSizeLimitSignal();
  platform::BatchBackend machine;
  // RunCommand and everything it calls reach the clock and files through this machine. The machine
  // is uninstalled before this function returns, while `machine` is still alive.
  platform::Install(&machine);
  const int exit_code = RunCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                   std::cerr, platform::StandardOutputTakesColour());
  platform::Install(nullptr);
  // The flush comes after the command has run. When standard output could not take everything, the
  // result is kExitFailed even though the command itself succeeded.
  if (!std::cout.flush()) {
    std::cerr << kProgramName << "standard output could not be written\n";
    return kExitFailed;
  }
  return exit_code;
}
