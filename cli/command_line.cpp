/*
 * Reads the program's arguments into a CommandLine, stopping at the first fault with its message
 * in `error`. A first pass lets --help, -h or --version win outright. The main pass splits options
 * from the other words and checks each option's value as it is read with SetOption. SetOperands
 * then reads the command, report kind or goal months and plan file from those words.
 * CheckOptionsFit runs last because whether an option fits depends on the command.
 */
#include "cli/command_line.h"

#include <cctype>
#include <string_view>

#include "answers/strategy_names.h"
#include "cli/plan_file_names.h"
#include "plan/plan.h"
#include "reports/report_selection.h"

namespace {

// Appended to errors about the shape of the line, not to errors about an option's value.
const char* const kHelpHint = " (try 'thornquillet --help')";

enum class Option : uint8_t {
  kStrategy, kPlan, kStartMonth, kPledge, kCsv, kSvg, kBaseline, kPrinter, kPdf, kPaper
};

struct OptionSpec {
  const char* name;
  Option option;
  // Whether the option reads a value, either after '=' or from the next argument.
  bool takes_value;
};

constexpr OptionSpec kOptions[] = {
    {"--strategy", Option::kStrategy, true},
    {"--plan", Option::kPlan, true},
    {"--start-month", Option::kStartMonth, true},
    {"--pledge", Option::kPledge, true},
    {"--csv", Option::kCsv, false},
    {"--svg", Option::kSvg, true},
    {"--baseline", Option::kBaseline, true},
    {"--printer", Option::kPrinter, false},
    {"--pdf", Option::kPdf, true},
    {"--paper", Option::kPaper, true},
};

struct ReportKind {
  const char* name;
  uint8_t selection;
};

constexpr ReportKind kReportKinds[] = {
    {"schedule", kPaymentScheduleReport},
    {"balance", kBalanceReport},
    {"priority", kPriorityReport},
    {"all", kAllReports},
};

// Empty text counts as no digits, so an empty value fails every number read below.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// A whole number from `low` to `high`, written in plain digits.
bool ReadWholeNumber(std::string_view text, int low, int high, int& value) {
  // The three-digit cap keeps `value` from overflowing; it also means "0600" is refused even
  // though 600 is in range.
  if (!AllDigits(text) || text.size() > 3) return false;
  value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value >= low && value <= high;
}

// "M" (1 to 12) or "YYYY-MM": the month, and the year when it is given.
bool ReadStartMonth(std::string_view text, int& month, std::optional<int>& year) {
  // "2027-03" gives year 2027 and month 3; "3" gives month 3 and leaves `year` untouched.
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return ReadWholeNumber(text, 1, 12, month);
  const std::string_view year_text = text.substr(0, dash);
  if (year_text.size() != 4 || !AllDigits(year_text)) return false;
  int value = 0;
  for (char c : year_text) value = value * 10 + (c - '0');
  if (value < kEarliestStartYear || value > kLatestStartYear) return false;
  year = value;
  return ReadWholeNumber(text.substr(dash + 1), 1, 12, month);
}

// Dollars and at most two decimals, as the pledge money field takes them.
bool ReadAmount(std::string_view text, Money& value) {
  // "150.5" splits into "150" and "5", and ".5" and "150." are taken, but "." (both parts empty),
  // "1.234" (three decimals) and "-5" are refused.
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view cents = point == std::string_view::npos ? "" : text.substr(point + 1);
  const bool digits_only =
      (whole.empty() || AllDigits(whole)) && (cents.empty() || AllDigits(cents));
  if (!digits_only || (whole.empty() && cents.empty()) || cents.size() > 2) {
    return false;
  }
  value = RoundToCents(ValueOfText(text));
  return value <= kMaxPlanPledge;
}

// A strategy by its chooser number or by the name a plan file of our own gives it.
bool ReadStrategy(std::string_view text, std::optional<PayoffOrder>& strategy) {
  // A built-in strategy matches either its number or its file name, so "3" and "quick-elimination"
  // both give quick elimination.
  for (const StrategyName& name : kStrategyNames) {
    if (text == name.file_name || text == std::to_string(name.number)) {
      strategy = name.code;
      return true;
    }
  }
  // The custom order is matched by name only: "5" is refused even though kCustomOrder's number is
  // 5.
  if (text != kCustomOrder.file_name) return false;
  strategy = kCustomOrder.code;
  return true;
}

// Stores one option's value after checking it against the settings screens' limits.
// The name of a file to write, which an option must be given.
bool ReadFileName(std::string_view value, const char* missing, std::string& name,
                  std::string& error) {
  // "--svg=" reaches here with an empty value and is refused.
  if (value.empty()) {
    error = missing;
    return false;
  }
  name = std::string(value);
  return true;
}

bool SetOption(Option option, std::string_view value, CommandLine& line, std::string& error) {
  int number = 0;
  switch (option) {
    case Option::kStrategy:
      // The message is built from the same tables ReadStrategy searches, so it lists exactly the
      // spellings it accepts.
      if (!ReadStrategy(value, line.overrides.strategy)) {
        error = "--strategy takes 1 or " + std::string(kStrategyNames[0].file_name) + " (" +
                kStrategyNames[0].name + "), 2 or " + kStrategyNames[1].file_name + " (" +
                kStrategyNames[1].name + "), 3 or " + kStrategyNames[2].file_name + " (" +
                kStrategyNames[2].name + "), 4 or " + kStrategyNames[3].file_name + " (" +
                kStrategyNames[3].name + ") or " + kCustomOrder.file_name +
                " (the order a plan file gives)";
        return false;
      }
      return true;
    case Option::kPlan:
      if (!ReadWholeNumber(value, 1, 2, number)) {
        error = "--plan takes 1 (pledge money from the start month) or 2 (one month later)";
        return false;
      }
      line.overrides.liquidation_plan = static_cast<uint8_t>(number);
      return true;
    case Option::kStartMonth:
      // The year is stored only when written as YYYY-MM.
      if (!ReadStartMonth(value, number, line.overrides.start_year)) {
        error = "--start-month takes a month from 1 (January) to 12 (December), or a year from " +
                std::to_string(kEarliestStartYear) + " to " + std::to_string(kLatestStartYear) +
                " and a month as YYYY-MM, such as 2027-03";
        return false;
      }
      line.overrides.start_month = static_cast<uint8_t>(number);
      return true;
    case Option::kPledge: {
      Money amount = 0;
      if (!ReadAmount(value, amount)) {
        error = "--pledge takes an amount from 0 to 999999.99 dollars (99999.99 for a .TQL plan), "
                "such as 150 or 150.50";
        return false;
      }
      line.overrides.pledge = amount;
      return true;
    }
    case Option::kCsv:
      line.csv = true;
      return true;
    case Option::kSvg:
      return ReadFileName(value, "--svg needs the name of the picture file to write",
                          line.svg_file, error);
    case Option::kBaseline:
      if (value != "shrinking" && value != "fixed") {
        error = "--baseline takes shrinking (minimum payments that shrink with the balance) or "
                "fixed (each debt's payment stays as entered)";
        return false;
      }
      // baseline_named records that the option was given, so that CheckOptionsFit can refuse it
      // with goal even when it names shrinking.
      line.baseline = value == "fixed" ? Baseline::kFixed : Baseline::kShrinking;
      line.baseline_named = true;
      return true;
    case Option::kPrinter:
      line.printer = true;
      return true;
    case Option::kPdf:
      return ReadFileName(value, "--pdf needs the name of the PDF file to write", line.pdf_file,
                          error);
    case Option::kPaper:
      // Only these two spellings of each paper size are accepted.
      if (value == "a4" || value == "A4") {
        line.paper = platform::PaperSize::kA4;
      } else if (value == "letter" || value == "Letter") {
        line.paper = platform::PaperSize::kLetter;
      } else {
        error = "--paper takes a4 or letter";
        return false;
      }
      return true;
  }
  return false;
}

// Exact match on the part of the argument before any '='; there are no abbreviations.
const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& spec : kOptions) {
    if (name == spec.name) return &spec;
  }
  return nullptr;
}

// `convert IN OUT`: which way is told by the names' endings.
bool SetConvertOperands(const std::vector<std::string>& words, CommandLine& line,
                        std::string& error) {
  // The command is set before the word count is checked; words[0] is "convert", so one word means
  // both files are missing and two means the output is.
  line.command = Command::kConvert;
  if (words.size() < 3) {
    error = std::string(words.size() == 1 ? "missing the file to convert and the file to write"
                                          : "missing the file to write") +
            kHelpHint;
    return false;
  }
  if (words.size() > 3) {
    error = "unexpected argument '" + words[3] + "'" + kHelpHint;
    return false;
  }
  // ConversionOf tells the direction from the two names' endings; a pair it cannot place is
  // refused here.
  if (ConversionOf(words[1], words[2]) == Conversion::kNone) {
    error = "convert turns a .TQL plan into a .toml plan or a .toml plan into a .TQL: the "
            "names must end in .tql and .toml, or .toml and .tql";
    return false;
  }
  line.plan_file = words[1];
  line.converted_file = words[2];
  return true;
}

// The command, its kind of report and its plan file, from the words that are no options.
bool SetOperands(const std::vector<std::string>& words, CommandLine& line, std::string& error) {
  if (words.empty()) {
    error = "missing command: report, compare, chart, goal, payoff or convert" +
            std::string(kHelpHint);
    return false;
  }
  const std::string& command = words[0];
  // The command word plus the plan file; report and goal need one more word between them, as in
  // "report all plan.tql".
  std::size_t expected = 2;
  if (command == "report") {
    line.command = Command::kReport;
    expected = 3;
  } else if (command == "compare") {
    line.command = Command::kCompare;
  } else if (command == "chart") {
    line.command = Command::kChart;
  } else if (command == "goal") {
    line.command = Command::kGoal;
    expected = 3;
  } else if (command == "payoff") {
    line.command = Command::kPayoff;
  } else if (command == "convert") {
    return SetConvertOperands(words, line, error);
  } else {
    error = "unknown command '" + command + "'" + kHelpHint;
    return false;
  }
  // The kind is read before the count is checked, so "report plan.tql" fails as an unknown report
  // named 'plan.tql' rather than as a missing plan file.
  if (line.command == Command::kReport && words.size() >= 2) {
    const ReportKind* kind = nullptr;
    for (const ReportKind& candidate : kReportKinds) {
      // There is no break, but the names are distinct, so at most one candidate matches.
      if (words[1] == candidate.name) kind = &candidate;
    }
    if (kind == nullptr) {
      error = "unknown report '" + words[1] + "': schedule, balance, priority or all";
      return false;
    }
    line.report = kind->selection;
  }
  // goal_months is written here; as with report, "goal plan.toml" fails on the months before the
  // count is checked.
  if (line.command == Command::kGoal && words.size() >= 2 &&
      !ReadWholeNumber(words[1], 1, kMaxPlanMonths, line.goal_months)) {
    error = "goal takes the months to be debt free in, from 1 to " +
            std::to_string(kMaxPlanMonths) + ", before the plan file";
    return false;
  }
  if (words.size() < expected) {
    const char* const what = line.command == Command::kGoal ? "missing months and plan file"
                                                            : "missing report kind and plan file";
    // The combined message appears only when the command word stands alone; otherwise only the
    // plan file is missing.
    error = (expected == 3 && words.size() == 1 ? what : "missing plan file") +
            std::string(kHelpHint);
    return false;
  }
  if (words.size() > expected) {
    error = "unexpected argument '" + words[expected] + "'" + kHelpHint;
    return false;
  }
  // The plan file is always the last word, after the report kind or the goal months.
  line.plan_file = words.back();
  return true;
}

// Options that the command has no use for are mistakes, not silently ignored.
bool CheckOptionsFit(const CommandLine& line, std::string& error) {
  const PlanOverrides& overrides = line.overrides;
  // This counts options given in any form, including --csv and --printer, which take no value.
  const bool any_option = overrides.strategy || overrides.liquidation_plan ||
                          overrides.start_month || overrides.pledge || line.csv ||
                          !line.svg_file.empty() || line.printer || !line.pdf_file.empty() ||
                          line.paper || line.baseline_named;
  if (any_option && line.command == Command::kConvert) {
    error = "convert takes no options: it writes the plan as the file holds it";
    return false;
  }
  if (!line.svg_file.empty() && line.command != Command::kChart) {
    error = "--svg works with the chart command only";
    return false;
  }
  if (!line.svg_file.empty() && line.csv) {
    error = "--svg and --csv cannot be used together";
    return false;
  }
  if (line.overrides.pledge && line.command == Command::kGoal) {
    error = "--pledge does not go with goal, which finds the pledge money";
    return false;
  }
  if (line.baseline_named && line.command == Command::kGoal) {
    error = "--baseline works with the report, compare, chart and payoff commands";
    return false;
  }
  const bool printed = line.printer || !line.pdf_file.empty();
  if (printed && line.command != Command::kReport) {
    error =
        std::string(line.printer ? "--printer" : "--pdf") + " works with the report command only";
    return false;
  }
  // --printer with --pdf is caught here, as is either of them with --csv.
  if (printed && (line.csv || (line.printer && !line.pdf_file.empty()))) {
    error = "--printer, --pdf and --csv are three ways of writing a report: choose one";
    return false;
  }
  if (line.paper && line.pdf_file.empty()) {
    error = "--paper works with --pdf only";
    return false;
  }
  // With --csv, "report all" and "report priority" are refused.
  if (line.csv && line.command == Command::kReport && line.report != kPaymentScheduleReport &&
      line.report != kBalanceReport) {
    error = "--csv works with the schedule and balance reports only";
    return false;
  }
  return true;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& line,
                      std::string& error) {
  // The line is reset first, so nothing from an earlier parse into the same object survives.
  line = CommandLine{};
  // Asking for help or the version wins over anything else on the line.
  for (const std::string& argument : arguments) {
    // --help or --version after "--" is an ordinary word, not a request.
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") {
      line.command = Command::kHelp;
      return true;
    }
    if (argument == "--version") {
      line.command = Command::kVersion;
      return true;
    }
  }
  std::vector<std::string> words;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" and every argument after "--" are kept as words.
    if (options_ended || argument.size() < 2 || argument[0] != '-') {
      words.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    // "--pledge=150" splits into the name and "150"; "--csv=yes" is refused below because --csv
    // takes no value.
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const OptionSpec* spec = FindOption(name);
    if (spec == nullptr) {
      error = "unknown option '" + name + "'" + kHelpHint;
      return false;
    }
    std::string value;
    if (equals != std::string::npos) {
      if (!spec->takes_value) {
        error = name + " takes no value";
        return false;
      }
      value = argument.substr(equals + 1);
    } else if (spec->takes_value) {
      // The next argument is taken as the value even if it starts with a dash, so "--pledge --csv"
      // hands "--csv" to ReadAmount, which refuses it.
      if (i + 1 == arguments.size()) {
        error = name + " needs a value" + kHelpHint;
        return false;
      }
      value = arguments[++i];
    }
    if (!SetOption(spec->option, value, line, error)) return false;
  }
  // The operands must be read first, because the fit check depends on the command they set.
  return SetOperands(words, line, error) && CheckOptionsFit(line, error);
}
