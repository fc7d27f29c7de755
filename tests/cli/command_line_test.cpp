/*
 * Checks how ParseCommandLine turns an argument list into either a CommandLine or an error
 * message. Reading flattens every field the parser fills into one string: the command name, then
 * the report kind or goal months, the baseline, file names, output choices, paper size and plan
 * overrides. Each case therefore needs one comparison, and a refusal reads as "error: " followed
 * by the parser's message. ExpectReadings runs tables of Case rows through Reading. The TEST
 * bodies are only such tables, grouped by topic: operands, convert, goal ranges, printing, help,
 * settings, limits and mistakes.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/plan.h"
#include "report_screens/reports.h"

namespace {

// What a command line came to, written out so that one comparison shows every field.
std::string Reading(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::string error;
  // When parsing fails, no field of line is read and the error text alone is the reading.
  if (!ParseCommandLine(arguments, line, error)) return "error: " + error;
  // The array is indexed by the Command value taken as an int, so its order must match the enum's
  // values, with help at index 0 and convert at index 7.
  const char* const kCommands[] = {"help",  "version", "report", "compare",
                                   "chart", "goal",    "payoff", "convert"};
  std::string text = kCommands[static_cast<int>(line.command)];
  // The report kind is written as its number, which the tables fix as schedule 0, balance 1,
  // priority 2 and all 3.
  if (line.command == Command::kReport) text += " " + std::to_string(line.report);
  if (line.command == Command::kGoal) text += " " + std::to_string(line.goal_months);
  // Only kFixed is written, so the default and an explicit "--baseline shrinking" read the same,
  // as the "report all --baseline shrinking" case expects.
  if (line.baseline == Baseline::kFixed) text += " fixed";
  if (!line.plan_file.empty()) text += " file=" + line.plan_file;
  if (!line.converted_file.empty()) text += " to=" + line.converted_file;
  if (line.csv) text += " csv";
  if (!line.svg_file.empty()) text += " svg=" + line.svg_file;
  if (line.printer) text += " printer";
  if (!line.pdf_file.empty()) text += " pdf=" + line.pdf_file;
  // An absent paper writes nothing, letter writes " letter", and any other value writes " a4".
  if (line.paper) text += *line.paper == platform::PaperSize::kLetter ? " letter" : " a4";
  // Each override is optional and only the ones that are set appear. The strategy is written as
  // its enum integer rather than the number typed, so "--strategy 3" reads strategy=0 and
  // "--strategy 4" reads strategy=3 in the tables below.
  const PlanOverrides& o = line.overrides;
  if (o.strategy) text += " strategy=" + std::to_string(static_cast<int>(*o.strategy));
  if (o.liquidation_plan) text += " plan=" + std::to_string(*o.liquidation_plan);
  if (o.start_month) text += " month=" + std::to_string(*o.start_month);
  if (o.start_year) text += " year=" + std::to_string(*o.start_year);
  // The pledge is shown with two decimals, so 150.5 reads 150.50, .25 reads 0.25 and 0 reads 0.00.
  if (o.pledge) text += " pledge=" + MoneyText(*o.pledge, 0, 2);
  return text;
}

// One argument list and the exact reading expected from it. The reading is a C string so that
// several rows can share one error constant.
struct Case {
  std::vector<std::string> arguments;
  const char* reading;
};

void ExpectReadings(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::string shown;
    // Each argument is shown in brackets so that an empty argument in a failing case appears as
    // "[]" rather than vanishing from the message.
    for (const std::string& argument : c.arguments) shown += "[" + argument + "]";
    EXPECT_EQ(Reading(c.arguments), c.reading) << shown;
  }
}

// Options may come before, between or after the operands, and may be written as "--svg out.svg" or
// "--svg=out.svg". After "--", a name starting with a dash is taken as a file, and "-" on its own
// is an operand.
TEST(CommandLineTest, CommandsAndTheirOperands) {
  ExpectReadings({
      {{"report", "schedule", "a.tql"}, "report 0 file=a.tql"},
      {{"report", "balance", "a.tql"}, "report 1 file=a.tql"},
      {{"report", "priority", "a.tql"}, "report 2 file=a.tql"},
      {{"report", "all", "a.tql"}, "report 3 file=a.tql"},
      {{"compare", "dir/b.TQL"}, "compare file=dir/b.TQL"},
      {{"chart", "a.tql"}, "chart file=a.tql"},
      {{"chart", "--svg", "out.svg", "a.tql"}, "chart file=a.tql svg=out.svg"},
      {{"chart", "a.tql", "--svg=out.svg"}, "chart file=a.tql svg=out.svg"},
      {{"chart", "--csv", "a.tql"}, "chart file=a.tql csv"},
      {{"report", "--csv", "balance", "a.tql"}, "report 1 file=a.tql csv"},
      {{"compare", "--", "-odd-name.tql"}, "compare file=-odd-name.tql"},
      {{"compare", "-"}, "compare file=-"},
      {{"goal", "36", "a.tql"}, "goal 36 file=a.tql"},
      {{"goal", "--csv", "1", "a.tql", "--strategy", "4"}, "goal 1 file=a.tql csv strategy=3"},
      {{"goal", "72", "a.tql"}, "goal 72 file=a.tql"},
      {{"payoff", "--csv", "a.tql"}, "payoff file=a.tql csv"},
      {{"payoff", "a.tql", "--baseline", "fixed"}, "payoff fixed file=a.tql"},
      {{"compare", "--baseline=fixed", "a.tql"}, "compare fixed file=a.tql"},
      {{"report", "all", "--baseline", "shrinking", "a.tql"}, "report 3 file=a.tql"},
      {{"chart", "--baseline", "fixed", "--svg", "o.svg", "a.tql"}, "chart fixed file=a.tql svg=o.svg"},
  });
}

// The names' endings, in any letter case, say which way a plan is converted.
TEST(CommandLineTest, ConvertTakesATqlAndATomlNameInEitherOrderAndNoOption) {
  // Shared by every pair of names whose endings do not make one .tql and one .toml name. This
  // includes a bare ".toml", which has no stem, and "a.tql.bak", whose last ending is neither. The
  // endings match in any letter case.
  const char* const kEndings =
      "error: convert turns a .TQL plan into a .toml plan or a .toml plan into a .TQL: the names "
      "must end in .tql and .toml, or .toml and .tql";
  // Beyond the endings, convert needs exactly two operands and refuses every option, --csv
  // included.
  ExpectReadings({
      {{"convert", "BUDGET.TQL", "budget.toml"}, "convert file=BUDGET.TQL to=budget.toml"},
      {{"convert", "dir/a.tql", "b.TOML"}, "convert file=dir/a.tql to=b.TOML"},
      {{"convert", "plan.toml", "PLAN.TQL"}, "convert file=plan.toml to=PLAN.TQL"},
      {{"convert", "a.tql", "b.tql"}, kEndings},
      {{"convert", "a.toml", "b.toml"}, kEndings},
      {{"convert", "a.txt", "b.toml"}, kEndings},
      {{"convert", "a.tql", ".toml"}, kEndings},
      {{"convert", "a.tql.bak", "b.toml"}, kEndings},
      {{"convert"}, "error: missing the file to convert and the file to write (try 'thornquillet "
                    "--help')"},
      {{"convert", "a.tql"}, "error: missing the file to write (try 'thornquillet --help')"},
      {{"convert", "a.tql", "b.toml", "c"}, "error: unexpected argument 'c' (try 'thornquillet "
                                            "--help')"},
      {{"convert", "--strategy", "2", "a.tql", "b.toml"},
       "error: convert takes no options: it writes the plan as the file holds it"},
      {{"convert", "--csv", "a.tql", "b.toml"},
       "error: convert takes no options: it writes the plan as the file holds it"},
  });
}

// The months must lie between 1 and 600 inclusive and come before the file. "goal a.tql 36" is
// refused with the months message because its first operand is not a number. The pledge and the
// baseline are refused for goal.
TEST(CommandLineTest, GoalMonthsAndBaselinesOutsideTheirRangesAreRefused) {
  const char* const kMonths =
      "error: goal takes the months to be debt free in, from 1 to 600, before the plan file";
  ExpectReadings({
      {{"goal", "0", "a.tql"}, kMonths},
      {{"goal", "600", "a.tql"}, "goal 600 file=a.tql"},
      {{"goal", "601", "a.tql"}, kMonths},
      {{"goal", "a.tql", "36"}, kMonths},
      {{"goal", "36"}, "error: missing plan file (try 'thornquillet --help')"},
      {{"goal"}, "error: missing months and plan file (try 'thornquillet --help')"},
      {{"goal", "36", "a", "b"}, "error: unexpected argument 'b' (try 'thornquillet --help')"},
      {{"goal", "--pledge", "100", "36", "a"},
       "error: --pledge does not go with goal, which finds the pledge money"},
      {{"goal", "--baseline", "shrinking", "36", "a"},
       "error: --baseline works with the report, compare, chart and payoff commands"},
      {{"compare", "--baseline", "flat", "a"},
       "error: --baseline takes shrinking (minimum payments that shrink with the balance) or "
       "fixed (each debt's payment stays as entered)"},
  });
}

// --printer, --pdf and --csv exclude one another, and --printer and --pdf work only with report.
// --paper needs --pdf and takes a4 or letter in any letter case ("A4" reads a4). An empty --pdf
// name is refused.
TEST(CommandLineTest, ReportsForThePrinterOrAsAPdf) {
  ExpectReadings({
      {{"report", "all", "a.tql", "--printer"}, "report 3 file=a.tql printer"},
      {{"report", "all", "a.tql", "--pdf", "out.pdf"}, "report 3 file=a.tql pdf=out.pdf"},
      {{"report", "--pdf=out.pdf", "--paper", "letter", "schedule", "a.tql"},
       "report 0 file=a.tql pdf=out.pdf letter"},
      {{"report", "priority", "a.tql", "--pdf", "o.pdf", "--paper=A4"},
       "report 2 file=a.tql pdf=o.pdf a4"},
      {{"report", "all", "a.tql", "--pdf", ""}, "error: --pdf needs the name of the PDF file to write"},
      {{"report", "all", "a.tql", "--pdf", "o.pdf", "--paper", "legal"},
       "error: --paper takes a4 or letter"},
      {{"report", "all", "a.tql", "--paper", "a4"}, "error: --paper works with --pdf only"},
      {{"report", "all", "a.tql", "--printer", "--pdf", "o.pdf"},
       "error: --printer, --pdf and --csv are three ways of writing a report: choose one"},
      {{"report", "schedule", "a.tql", "--printer", "--csv"},
       "error: --printer, --pdf and --csv are three ways of writing a report: choose one"},
      {{"chart", "a.tql", "--printer"}, "error: --printer works with the report command only"},
      {{"compare", "a.tql", "--pdf", "o.pdf"}, "error: --pdf works with the report command only"},
      {{"report", "all", "a.tql", "--printer=yes"}, "error: --printer takes no value"},
  });
}

// --help, -h and --version win even after an unknown command or option, but after "--" the word
// "--help" is only a file name.
TEST(CommandLineTest, HelpAndVersionWinOverEverythingBeforeTheEndOfOptions) {
  ExpectReadings({
      {{"--help"}, "help"},
      {{"-h"}, "help"},
      {{"--version"}, "version"},
      {{"chart", "--bogus", "--help"}, "help"},
      {{"nonsense", "--version"}, "version"},
      {{"compare", "--", "--help"}, "compare file=--help"},
  });
}

// "01" reads as month 1, and YYYY-MM sets both month and year, accepting a one-digit month such as
// "9994-1". A pledge takes at most two decimals and may start or end with the point. When an
// option is repeated, the last value wins, so "--plan 1 --plan 2" reads plan=2.
TEST(CommandLineTest, SettingsWithinTheLimitsOfTheSettingsScreens) {
  ExpectReadings({
      // The strategy numbers follow the chooser's lines; Quick Elimination's code is 0.
      {{"compare", "--strategy", "1", "a"}, "compare file=a strategy=1"},
      {{"compare", "--strategy", "2", "a"}, "compare file=a strategy=2"},
      {{"compare", "--strategy=3", "a"}, "compare file=a strategy=0"},
      {{"chart", "--plan", "2", "a"}, "chart file=a plan=2"},
      {{"chart", "--start-month", "12", "a"}, "chart file=a month=12"},
      {{"chart", "--start-month", "01", "a"}, "chart file=a month=1"},
      {{"chart", "--start-month", "2027-02", "a"}, "chart file=a month=2 year=2027"},
      {{"goal", "--start-month=1900-12", "3", "a"}, "goal 3 file=a month=12 year=1900"},
      {{"payoff", "--start-month", "9994-1", "a"}, "payoff file=a month=1 year=9994"},
      {{"report", "all", "a", "--pledge", "0"}, "report 3 file=a pledge=0.00"},
      {{"report", "all", "a", "--pledge", "99999.99"}, "report 3 file=a pledge=99999.99"},
      {{"report", "all", "a", "--pledge", "150.5"}, "report 3 file=a pledge=150.50"},
      {{"report", "all", "a", "--pledge", ".25"}, "report 3 file=a pledge=0.25"},
      {{"report", "all", "a", "--pledge", "7."}, "report 3 file=a pledge=7.00"},
      {{"chart", "--plan", "1", "--plan", "2", "a"}, "chart file=a plan=2"},
      // A plan file's own strategy names; the codes are the plan's (1 the highest rate).
      {{"compare", "--strategy", "highest-apr", "a"}, "compare file=a strategy=1"},
      {{"compare", "--strategy", "lowest-balance", "a"}, "compare file=a strategy=3"},
      {{"compare", "--strategy", "custom", "a"}, "compare file=a strategy=4"},
  });
}

// The year must lie between 1900 and 9994, and a two-digit year or an added day is refused. The
// pledge tops out at 999999.99, so 999999.995 is refused for its third decimal, not rounded. A
// comma, a dollar sign, a minus sign, a lone point or an empty value are all refused.
TEST(CommandLineTest, SettingsOutsideTheLimitsAreRefused) {
  const char* const kStrategy =
      "error: --strategy takes 1 or highest-apr (Highest Annual Percentage Rate), 2 or "
      "highest-charge (Highest Monthly Finance Charge), 3 or quick-elimination (Quick "
      "Elimination), 4 or lowest-balance (Lowest Balance First) or custom (the order a plan "
      "file gives)";
  const char* const kPlan =
      "error: --plan takes 1 (pledge money from the start month) or 2 (one month later)";
  const char* const kMonth =
      "error: --start-month takes a month from 1 (January) to 12 (December), or a year from 1900 "
      "to 9994 and a month as YYYY-MM, such as 2027-03";
  const char* const kPledge =
      "error: --pledge takes an amount from 0 to 999999.99 dollars (99999.99 for a .TQL plan), "
      "such as 150 or 150.50";
  ExpectReadings({
      {{"compare", "--strategy", "0", "a"}, kStrategy},
      {{"compare", "--strategy", "5", "a"}, kStrategy},
      {{"compare", "--strategy", "quick", "a"}, kStrategy},
      {{"compare", "--plan", "3", "a"}, kPlan},
      {{"compare", "--start-month", "0", "a"}, kMonth},
      {{"compare", "--start-month", "13", "a"}, kMonth},
      {{"compare", "--start-month", "", "a"}, kMonth},
      {{"compare", "--start-month", "2027-13", "a"}, kMonth},
      {{"compare", "--start-month", "2027-00", "a"}, kMonth},
      {{"compare", "--start-month", "2027-", "a"}, kMonth},
      {{"compare", "--start-month", "1899-12", "a"}, kMonth},
      {{"compare", "--start-month", "9995-01", "a"}, kMonth},
      {{"compare", "--start-month", "27-03", "a"}, kMonth},
      {{"compare", "--start-month", "2027-03-01", "a"}, kMonth},
      {{"compare", "--start-month", "-3", "a"}, kMonth},
      {{"compare", "--pledge", "1000000", "a"}, kPledge},
      {{"compare", "--pledge", "999999.995", "a"}, kPledge},
      {{"compare", "--pledge", "1.234", "a"}, kPledge},
      {{"compare", "--pledge", "-5", "a"}, kPledge},
      {{"compare", "--pledge", "1,500", "a"}, kPledge},
      {{"compare", "--pledge", "$15", "a"}, kPledge},
      {{"compare", "--pledge", ".", "a"}, kPledge},
      {{"compare", "--pledge", "", "a"}, kPledge},
  });
}

// A failed value check gives its own message. Unknown words, missing operands and extra operands
// add the "(try 'thornquillet --help')" hint.
TEST(CommandLineTest, MistakesOnTheLineSayWhatIsWrong) {
  ExpectReadings({
      {{"frobnicate", "a.tql"}, "error: unknown command 'frobnicate' (try 'thornquillet --help')"},
      {{"compare", "--colour", "a"}, "error: unknown option '--colour' (try 'thornquillet --help')"},
      {{"compare", "-x", "a"}, "error: unknown option '-x' (try 'thornquillet --help')"},
      {{"compare", "--csv=yes", "a"}, "error: --csv takes no value"},
      {{"compare", "a", "--pledge"}, "error: --pledge needs a value (try 'thornquillet --help')"},
      {{"--csv"}, "error: missing command: report, compare, chart, goal, payoff or convert (try "
                  "'thornquillet --help')"},
      {{"compare"}, "error: missing plan file (try 'thornquillet --help')"},
      {{"report"}, "error: missing report kind and plan file (try 'thornquillet --help')"},
      {{"report", "all"}, "error: missing plan file (try 'thornquillet --help')"},
      {{"report", "summary", "a"}, "error: unknown report 'summary': schedule, balance, "
                                   "priority or all"},
      {{"compare", "a", "b"}, "error: unexpected argument 'b' (try 'thornquillet --help')"},
      {{"compare", "--svg", "x.svg", "a"}, "error: --svg works with the chart command only"},
      {{"chart", "--svg", "", "a"}, "error: --svg needs the name of the picture file to write"},
      {{"chart", "--csv", "--svg", "x.svg", "a"}, "error: --svg and --csv cannot be used "
                                                  "together"},
      {{"report", "--csv", "priority", "a"}, "error: --csv works with the schedule and balance "
                                             "reports only"},
      {{"report", "--csv", "all", "a"}, "error: --csv works with the schedule and balance "
                                        "reports only"},
  });
}

}  // namespace
