// The results screen of a household plan against the commands run on the same plan file: its
// figures are `compare`'s, F5 holds `compare`'s rows and chooses any strategy, F6 holds
// `payoff`'s rows over a hundred debts, and the reports are `report`'s lines over every year.
#include "payoff_screens/household_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "answers/comparison_output.h"
#include "answers/plan_calendar.h"
#include "answers/plan_results.h"
#include "answers/strategy_comparison.h"
#include "answers/strategy_names.h"
#include "cli/commands.h"
#include "files/temp_directory.h"
#include "files/toml_plan_file.h"
#include "payoff_screens/results_figures.h"
#include "plan/debt_plan.h"
#include "platform/machines/memory.h"
#include "platform/text/code_page_text.h"
#include "reports/printer_settings.h"
#include "reports/printer_stream.h"
#include "reports/report_date.h"
#include "reports/report_selection.h"
#include "reports/report_store.h"
#include "support/headless_test.h"
#include "support/key_script.h"
#include "tui/screen.h"

namespace {

constexpr int kFigureColumn = 49;
constexpr int kWindowLeft = 4, kWindowTop = 4, kWindowWidth = 74;
const char* const kFile = "house.toml";
const std::string kKeyHint =
    "<F1> Help   <F7> All   <F8> Pmt   <F9> Bal   <F10> Pri   <ESC> When done";

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A household as a person writes it: an installment loan, a card whose promotion ends, a card
// with an accented name, and a tax refund.
const std::string kHousehold = R"(format = 1
start = "2027-02"
pledge = 150
strategy = "highest-apr"

[[debt]]
name = "Home loan"
balance = 25000
apr = 6.75
payment = 450
order = 3

[[debt]]
name = "Store card"
balance = 1200
apr = 26.99
payment = 50
minimum = "shrinking"
promo_apr = 0
promo_until = "2027-12"
order = 1

[[debt]]
name = "Crédit Agricole"
balance = 4000
apr = 19.9
payment = 90
minimum = "shrinking"
order = 2

[[extra]]
month = "2027-04"
amount = 2500
)";

// `count` cards whose promotion ends after the first month with a payment far below the
// interest that follows: none is ever paid off, so the plan runs all of its `months`.
std::string NeverPaidOff(int count, int months) {
  std::string text = "format = 1\nstart = \"2027-02\"\nmonths = " + std::to_string(months) + "\n";
  for (int debt = 1; debt <= count; ++debt) {
    text += "[[debt]]\nname = \"Card " + std::to_string(debt) + "\"\nbalance = " +
            std::to_string(1000 + debt) +
            "\napr = 24\npayment = 0.01\nminimum = \"shrinking\"\npromo_apr = 0\n"
            "promo_until = \"2027-02\"\n";
  }
  return text;
}

class HouseholdResultsTest : public HeadlessTest {
 protected:
  HouseholdResultsTest() {
    machine.SetNow({2026, 12, 12, 9, 30, 0});
    platform::SetMemoryBudget(platform::kDefaultMemoryBudget);
  }

  // The plan file written and read back as File Options loads it.
  DebtPlan Load(const std::string& text) {
    TemporaryDirectory::WriteBytes(kFile, std::vector<uint8_t>(text.begin(), text.end()));
    DebtPlan plan;
    std::string error;
    EXPECT_TRUE(LoadTomlPlanFile(kFile, plan, error)) << error;
    return plan;
  }

  // A command's standard output, line by line, as the text page shows it.
  static std::vector<std::string> Command(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand(arguments, out, err, false), 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
      lines.push_back(platform::CodePageTextOf(line));
    }
    return lines;
  }

  // compare's row of a strategy (or of minimum payments only), by its name.
  static std::string CompareRow(const std::vector<std::string>& compare, const std::string& name) {
    for (const std::string& line : compare) {
      if (line.size() > 33 && Trimmed(line.substr(3, 30)) == name) return line;
    }
    ADD_FAILURE() << "no row " << name;
    return std::string(100, ' ');
  }

  // The results window shows compare's figures (months to savings) of the strategy in effect,
  // and of minimum payments only.
  void ExpectFiguresOf(const std::string& strategy, const std::string& minimums) const {
    EXPECT_EQ(Figure(14), Trimmed(strategy.substr(21, 13))) << Screen();
    EXPECT_EQ(Figure(15), Trimmed(strategy.substr(36, 13)));
    EXPECT_EQ(Figure(16), Trimmed(strategy.substr(0, 8)));
    EXPECT_EQ(Figure(18), Trimmed(strategy.substr(51, 13)));
    EXPECT_EQ(TextAt(20, 21, 48), Padded("Debt free: " + Trimmed(strategy.substr(10, 9)), 48));
    EXPECT_EQ(Figure(7), Trimmed(minimums.substr(21, 13)));
    EXPECT_EQ(Figure(8), Trimmed(minimums.substr(36, 13)));
    EXPECT_EQ(Figure(9), Trimmed(minimums.substr(0, 8)));
  }
  // compare's figures of a strategy's row, or of minimum payments only.
  static std::string FiguresOf(const std::vector<std::string>& compare, const std::string& name) {
    return CompareRow(compare, name).substr(33);
  }

  void Keys(std::string_view script) {
    for (const platform::KeyCode& key : key_script::Parse(script)) machine.Key(key);
  }
  std::string Figure(int row) const {
    return Trimmed(TextAt(kFigureColumn, row, kHouseholdFigureWidth));
  }
  std::string WindowLine(int line) const {
    return TextAt(kWindowLeft, kWindowTop + line, kWindowWidth);
  }
  // A line as a window `width` wide shows it: cut with ">" where it goes on, else padded.
  static std::string Padded(std::string text, int width = kWindowWidth) {
    if (static_cast<int>(text.size()) > width) text = text.substr(0, width - 1) + ">";
    text.resize(width, ' ');
    return text;
  }
  static std::vector<std::string> Names(const DebtPlan& plan) {
    std::vector<std::string> names;
    for (const Debt& debt : plan.debts) names.push_back(debt.name);
    return names;
  }

  TemporaryDirectory directory;
};

TEST_F(HouseholdResultsTest, FiguresPayoffDatesAndReportsAreTheCommands) {
  DebtPlan plan = Load(kHousehold);
  const std::vector<std::string> entered = Names(plan);
  const std::vector<std::string> compare = Command({"compare", kFile});
  const std::vector<std::string> payoff = Command({"payoff", kFile});
  const std::vector<std::string> report = Command({"report", "all", kFile});
  ASSERT_EQ(compare[0].find(": 3 creditors owing $30,200.00,"), 10u) << compare[0];

  Then([&] {
    EXPECT_EQ(TextAt(28, 4, 26), " Normal Financial Profile ") << Screen();
    EXPECT_EQ(Figure(6), "30,200.00");
    EXPECT_EQ(Figure(13), "30,200.00");
    EXPECT_EQ(Attr(kFigureColumn, 8), Colour(3, 0));
    ExpectFiguresOf(FiguresOf(compare, "Highest Annual Percentage Rate"),
                    FiguresOf(compare, "Minimum payments only"));
    EXPECT_EQ(TextAt(20, 20, 48), Padded("Strategy: Highest Annual Percentage Rate", 48));
    EXPECT_EQ(Attr(20, 20), Colour(2, 0)) << "the label in the labels' colour";
    EXPECT_EQ(Attr(30, 20), Colour(3, 0)) << "the strategy in the figures' colour";
    EXPECT_EQ(Attr(13, 21), Colour(4, 0)) << "within the window's blank border";
    EXPECT_EQ(Attr(68, 21), Colour(4, 0));
  });
  Keys("<F6>");
  Then([&] {
    ASSERT_EQ(payoff.size(), 6u) << "the file line, a blank, the heading, three debts";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(WindowLine(i), Padded(payoff[2 + i])) << i << Screen();
    EXPECT_EQ(WindowLine(5).rfind("Debt free in ", 0), 0u) << Screen();
  });
  Keys("<Esc>");
  Then([&] { EXPECT_EQ(TextAt(5, 24, 72), kKeyHint) << "the key hint is back after F6"; });
  Keys("<F7>");
  Then([&] {
    uint8_t cursor_start = 0, cursor_end = 0;
    machine.CursorShape(cursor_start, cursor_end);
    EXPECT_EQ(cursor_start, 0x20) << "no cursor over the report";
    ASSERT_GT(report.size(), 19u);
    for (int i = 0; i < 19; ++i) {
      EXPECT_EQ(TextAt(4, 4 + i, 74), Padded(report[i].substr(0, 74))) << i << Screen();
    }
  });
  Keys("<Esc>");
  Then([&] {
    EXPECT_EQ(TextAt(5, 24, 72), kKeyHint) << "the key hint is back after the reports" << Screen();
    ExpectFiguresOf(FiguresOf(compare, "Highest Annual Percentage Rate"),
                    FiguresOf(compare, "Minimum payments only"));
  });
  Keys("<Esc>");
  ShowHouseholdResults(plan);
  EXPECT_TRUE(machine.ScriptDone());
  EXPECT_EQ(Names(plan), entered) << "the plan keeps the order it is saved in";
  EXPECT_EQ(plan.strategy, PayoffOrder::kHighestRate);
}

// Every strategy the plan takes, the plan's own order too, is offered beside minimum payments
// only; Enter on any makes it the plan's and the results are worked out again.
TEST_F(HouseholdResultsTest, StrategiesSideBySideChooseAnyOfTheFive) {
  const struct {
    const char* keys;
    PayoffOrder chosen;
    const char* name;  // compare's
  } cases[] = {
      {"<Down><Down><Down><Enter>", PayoffOrder::kLowestBalance, "Lowest Balance First"},
      {"<Up><Enter>", PayoffOrder::kCustom, "Custom order"},
      {"<Down><Enter>", PayoffOrder::kHighestFinanceCharge, "Highest Monthly Finance Charge"},
      {"<Down><Esc>", PayoffOrder::kHighestRate, "Highest Annual Percentage Rate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    DebtPlan plan = Load(kHousehold);
    const std::vector<std::string> compare = Command({"compare", kFile});
    ASSERT_GE(compare.size(), 9u) << "the plan line, a blank, the heading, six rows";
    Keys("<F5>");
    Then([&] {
      for (int row = 0; row < 6; ++row) {
        const std::string& line = compare[3 + row];
        EXPECT_EQ(TextAt(kWindowLeft, kWindowTop + 2 + 2 * row, 1), line.substr(0, 1)) << row;
        EXPECT_EQ(TextAt(kWindowLeft + 1, kWindowTop + 2 + 2 * row, 1), row == 0 ? "\x10" : " ")
            << "the plan's strategy is marked " << row;
        EXPECT_EQ(TextAt(kWindowLeft + 3, kWindowTop + 2 + 2 * row, 30), line.substr(3, 30))
            << row << Screen();
        EXPECT_EQ(TextAt(kWindowLeft + 3, kWindowTop + 3 + 2 * row, 64), line.substr(33, 64))
            << row;
      }
      EXPECT_EQ(Attr(kWindowLeft, kWindowTop + 2), Colour(0, 7)) << "the bar on it";
      // After a blank line, compare's notes and what the mark means; the frame under them.
      int line = 15;
      for (std::size_t k = 10; k < compare.size(); ++k) {
        EXPECT_EQ(WindowLine(line++), Padded(compare[k])) << k << Screen();
      }
      EXPECT_EQ(WindowLine(line++), Padded("\x10 the plan's strategy"));
      EXPECT_EQ(TextAt(kWindowLeft, kWindowTop + line, 1), "\xC4") << Screen();
    });
    Keys(c.keys);
    Then([&] {
      EXPECT_EQ(TextAt(20, 20, 48), Padded(std::string("Strategy: ") + c.name, 48)) << Screen();
      ExpectFiguresOf(FiguresOf(compare, c.name), FiguresOf(compare, "Minimum payments only"));
      EXPECT_EQ(TextAt(5, 24, 72), kKeyHint);
    });
    Keys("<Esc>");
    ShowHouseholdResults(plan);
    EXPECT_EQ(plan.strategy, c.chosen);
  }
}

TEST_F(HouseholdResultsTest, PayoffDatesScrollAHundredDebtsToTheLast) {
  DebtPlan hundred;
  hundred.first_year = 2027;
  hundred.start_month = 2;
  hundred.pledge = 500;
  for (int i = 1; i <= kMaxPlanDebts; ++i) {
    Debt debt;
    debt.name = "Debt " + std::to_string(i);
    debt.balance = 500 + 37 * i;
    debt.apr = 5 + i % 20;
    debt.payment = RoundToCents(debt.balance * debt.apr / 1200) + 20 + i % 9;
    debt.minimum = MinimumRule::kShrinking;
    hundred.debts.push_back(debt);
  }
  DebtPlan plan = Load(TomlPlanText(hundred));
  const std::vector<std::string> payoff = Command({"payoff", kFile});
  ASSERT_EQ(payoff.size(), 3u + 100u);
  const int frame_row = kWindowTop + 19;  // 16 debts, a blank, the debt-free line
  Keys("<F6>");
  Then([&] {
    for (int i = 0; i < 16; ++i) EXPECT_EQ(WindowLine(1 + i), Padded(payoff[3 + i])) << i;
    EXPECT_EQ(TextAt(49, frame_row, 26), "\xC4\xC4\xC4 creditors 1-16 of 100 ") << Screen();
    EXPECT_EQ(WindowLine(17), Padded("")) << "a blank line before the debt-free line";
    EXPECT_NE(Row(24).find("<F1> Help   <Up><Down><PgUp><PgDn><Home><End> Scroll   <ESC> Close"),
              std::string::npos)
        << "rows that fit do not move sideways" << Screen();
  });
  Keys("<End>");
  Then([&] {
    for (int i = 0; i < 16; ++i) EXPECT_EQ(WindowLine(1 + i), Padded(payoff[87 + i])) << i;
    EXPECT_EQ(TextAt(49, frame_row, 26), "\xC4 creditors 85-100 of 100 ") << Screen();
  });
  Keys("<Up>");
  Then([&] {
    EXPECT_EQ(WindowLine(16), Padded(payoff[101]));
    EXPECT_EQ(TextAt(49, frame_row, 26), "\xC4\xC4 creditors 84-99 of 100 ")
        << "the longer note of before is gone" << Screen();
  });
  Keys("<Esc><Esc>");
  ShowHouseholdResults(plan);
}

// A name of 40 characters makes the rows wider than the window: Left and Right move them.
TEST_F(HouseholdResultsTest, PayoffDatesOfLongNamesMoveSideways) {
  const std::string name = "Municipal Employees Credit Union (Visa)!";
  ASSERT_EQ(name.size(), 40u);
  std::string text = kHousehold;
  text.replace(text.find("Home loan"), 9, name);
  DebtPlan plan = Load(text);
  const std::vector<std::string> payoff = Command({"payoff", kFile});
  const std::string& row = payoff[3];
  const int last_offset = static_cast<int>(row.size()) - kWindowWidth;
  ASSERT_GT(last_offset, 1);
  Keys("<F6>");
  Then([&] {
    EXPECT_EQ(WindowLine(1), Padded(row)) << Screen();
    EXPECT_NE(Row(24).find("<F1> Help   \x18\x19\x1A\x1B <PgUp><PgDn><Home><End> Scroll"),
              std::string::npos)
        << "the key line names the arrows" << Screen();
  });
  Keys("<Left><Right>");
  Then([&] { EXPECT_EQ(WindowLine(1), "<" + row.substr(2, kWindowWidth - 2) + ">") << Screen(); });
  Keys("<Down><PgDn><Home><End><Up>");  // the three rows fit: nothing moves
  Then([&] { EXPECT_EQ(WindowLine(1), "<" + row.substr(2, kWindowWidth - 2) + ">") << Screen(); });
  for (int i = 1; i < last_offset + 3; ++i) Keys("<Right>");
  Then([&] {
    EXPECT_EQ(WindowLine(1), "<" + row.substr(last_offset + 1)) << "the row's end in view";
    EXPECT_EQ(WindowLine(0).substr(0, 1), "<") << Screen();
  });
  Keys("<Esc><Esc>");
  ShowHouseholdResults(plan);
}

// A plan that does not finish within its months: " Undetermined" in place of the plan's
// figures and of its debt-free month, and F6 says what is still owed after its last month.
TEST_F(HouseholdResultsTest, AnUndeterminedPlanSaysSo) {
  DebtPlan plan = Load(NeverPaidOff(2, 24));
  const std::string strategy =
      CompareRow(Command({"compare", kFile}), "Highest Annual Percentage Rate");
  ASSERT_EQ(Trimmed(strategy.substr(33, 8)), "> 24");
  Then([&] {
    for (int row : {14, 15, 16, 18}) {
      EXPECT_EQ(TextAt(kFigureColumn, row, kHouseholdFigureWidth), "    Undetermined")
          << row << Screen();
    }
    EXPECT_EQ(TextAt(20, 21, 23), "Debt free: Undetermined");
  });
  Keys("<F6>");
  Then([&] { EXPECT_EQ(Trimmed(WindowLine(4)), "Debts are still owed after January 2029"); });
  Keys("<Esc><Esc>");
  ShowHouseholdResults(plan);
}

// Totals the sums leave a few bits below zero, and a plan that pays nothing in its first month (a
// `.TQL` plan made a household plan may have no minimum payment): the window shows them as
// compare does, with no money below zero and no "-0.00".
TEST_F(HouseholdResultsTest, FiguresNearZeroAreShownAsCompareShowsThem) {
  auto plan_of = [](std::vector<std::pair<Money, Money>> debts, MinimumRule rule, Money apr) {
    DebtPlan plan;
    plan.first_year = 2027;
    plan.months = 24;
    for (const auto& [balance, payment] : debts) {
      Debt debt;
      debt.name = "Debt " + std::to_string(plan.debts.size() + 1);
      debt.balance = balance;
      debt.apr = apr;
      debt.payment = payment;
      debt.minimum = rule;
      plan.debts.push_back(debt);
    }
    return plan;
  };
  struct Case {
    const char* what;
    DebtPlan plan;
  };
  std::vector<Case> cases = {
      {"minimums that pay the debts less the last bits",
       plan_of({{0.08, 0.10}, {0.10, 0.10}}, MinimumRule::kShrinking, 0)},
      {"the same money paid in the snowball's order",
       plan_of({{0.3, 0.3}, {0.2, 0.2}, {0.1, 0.1}}, MinimumRule::kFixed, 0)},
      {"nothing paid in the first month",
       plan_of({{0.01, 0}, {0.01, 0}}, MinimumRule::kShrinking, 12)},
  };
  cases[1].plan.strategy = PayoffOrder::kLowestBalance;
  cases[2].plan.liquidation_plan = 2;
  cases[2].plan.pledge = 100;
  cases[2].plan.start_month = 3;
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlanCalendar calendar{c.plan.first_year};
    const std::vector<StrategyOutcome> outcomes = CompareStrategies(c.plan);
    const auto strategy = std::find_if(outcomes.begin(), outcomes.end(), [&](const auto& row) {
      return row.name == StrategyNameOf(c.plan.strategy);
    });
    ASSERT_NE(strategy, outcomes.end());
    Then([&] {
      ExpectFiguresOf(OutcomeFigures(*strategy, c.plan, calendar),
                      OutcomeFigures(outcomes.back(), c.plan, calendar));
      for (int row = 6; row <= 18; ++row) {
        EXPECT_EQ(TextAt(kFigureColumn, row, kHouseholdFigureWidth).find('-'), std::string::npos)
            << row << Screen();
      }
    });
    Keys("<Esc>");
    ShowHouseholdResults(c.plan);
  }
}

// Fifty years of a plan whose reports are far longer than working memory holds: the viewer
// holds them whole and PgDn reaches the last year block.
TEST_F(HouseholdResultsTest, TheViewerReachesTheLastYearOfA600MonthPlan) {
  DebtPlan plan = Load(NeverPaidOff(60, kMaxPlanMonths));
  platform::SetMemoryBudget(64 << 20);
  const std::vector<std::string> schedule = Command({"report", "schedule", kFile});
  platform::SetMemoryBudget(platform::kDefaultMemoryBudget);
  ASSERT_GT(schedule.size() * sizeof(ReportLine), platform::kDefaultMemoryBudget);
  Keys("<F8>");
  Then([&] {
    EXPECT_EQ(Row(12).find("not enough memory"), std::string::npos) << Screen();
    EXPECT_EQ(TextAt(4, 4, 74), Padded(schedule[0].substr(0, 74)));
  });
  for (std::size_t page = 0; page <= schedule.size() / 18; ++page) Keys("<PgDn>");
  Keys("<End>");
  const int first = static_cast<int>(schedule.size()) - 19;
  Then([&] {
    for (int i = 0; i < 19; ++i) {
      EXPECT_EQ(TextAt(4, 4 + i, 74), Padded(schedule[first + i].substr(58, 74))) << i;
    }
  });
  // Back by pages to the heading of the last year block: January 2077 is the 600th month.
  int last_year = static_cast<int>(schedule.size()) - 1;
  while (schedule[last_year].find("=  2077  =") == std::string::npos) --last_year;
  int shown_first = first;
  while (shown_first > last_year) {
    Keys("<PgUp>");
    shown_first -= 18;
  }
  Then([&] {
    EXPECT_NE(Row(4 + last_year - shown_first).find("=  2077  ="), std::string::npos)
        << Screen();
  });
  Keys("<Esc><Esc>");
  ShowHouseholdResults(plan);
}

// Alt-P prints what `report --printer` writes for the plan: every year block, codes and all.
TEST_F(HouseholdResultsTest, AltPPrintsEveryYearAsTheReportCommandDoes) {
  DebtPlan plan = Load(NeverPaidOff(3, kMaxPlanMonths));
  DebtPlan ordered = plan;
  PayoffRun run;
  ComputeResults(ordered, run);
  const std::string expected = PrinterStreamOf(
      ordered, run, ReportDateOf(platform::TheClock().Now(), plan.start_month), kBalanceReport,
      ThePrinterSettings());
  ASSERT_NE(expected.find("=  2077  ="), std::string::npos) << "the plan's last year";
  Keys("<F9><AltP><Esc>");
  ShowHouseholdResults(plan);
  const std::vector<uint8_t>& printed = machine.PrinterBytes();
  EXPECT_EQ(std::string(printed.begin(), printed.end()), expected);
}

TEST_F(HouseholdResultsTest, AnEmptyPlanShowsTheNoRecordsNotice) {
  DebtPlan plan;
  plan.first_year = 2027;
  Then([this] {
    EXPECT_EQ(TextAt(15, 5, 50), " There are no records to print   Press any key... ")
        << Screen();
    EXPECT_EQ(machine.ToneFrequencies(), (std::vector<int>{777, 777, 777}));
  });
  Keys("q");
  ShowHouseholdResults(plan);
  EXPECT_TRUE(machine.ScriptDone());
}

// The most a household plan can pay with minimum payments only: a hundred of the largest debts
// at the highest rate, each paying a cent above its interest for 19 years. Its totals are wider
// than a `.TQL` plan's field, and the household's fields show them whole.
TEST_F(HouseholdResultsTest, TheLargestFiguresShowWhole) {
  DebtPlan plan;
  plan.first_year = 2027;
  plan.start_month = 1;
  plan.months = kMaxPlanMonths;
  plan.pledge = kMaxPlanPledge;
  for (int i = 1; i <= kMaxPlanDebts; ++i) {
    Debt debt;
    debt.name = "Debt " + std::to_string(i);
    debt.balance = kMaxDebtAmount;
    debt.apr = kMaxRate;
    debt.payment = 833250.01;
    plan.debts.push_back(debt);
  }
  DebtPlan ordered = plan;
  PayoffRun run;
  ComputeResults(ordered, run);
  const std::string normal_paid = FormatAmount(run.totals.NormalPaid);
  ASSERT_GT(Trimmed(normal_paid).size(), static_cast<std::size_t>(kTqlFigureWidth));
  Then([&] {
    EXPECT_EQ(Figure(8), Trimmed(normal_paid)) << Screen();
    for (int row = 5; row <= 21; ++row) {
      EXPECT_EQ(TextAt(kFigureColumn, row, kHouseholdFigureWidth).find('*'), std::string::npos)
          << row << Screen();
    }
  });
  Keys("<Esc>");
  ShowHouseholdResults(plan);
}

// The widest figures a household plan can reach, either side of zero, fit the fields.
TEST_F(HouseholdResultsTest, HouseholdFieldsHoldTheWidestFigures) {
  ProfileTotals totals;
  totals.TotalDebts = kMaxPlanDebts * kMaxDebtAmount;
  totals.NormalPaid = 999 * kMaxPlanDebts * kMaxDebtAmount;
  totals.NormalInterest = totals.NormalPaid - totals.TotalDebts;
  totals.NormalMonths = 999;
  totals.AcceleratedPaid = kMaxPlanMonths * (kMaxPlanDebts * kMaxDebtAmount + kMaxPlanPledge);
  totals.AcceleratedMonths = kMaxPlanMonths;
  totals.TotalSavings = -totals.AcceleratedPaid;
  const ResultsFigures figures(kHouseholdFigureWidth);
  figures.ShowNormal(totals);
  figures.ShowAccelerated(totals, false);
  EXPECT_EQ(TextAt(kFigureColumn, 8, kHouseholdFigureWidth), " 998999999001.00");
  EXPECT_EQ(TextAt(kFigureColumn, 18, kHouseholdFigureWidth), "-600599999394.00");
  EXPECT_EQ(TextAt(kFigureColumn, 16, kHouseholdFigureWidth), "          600   ");
}

}  // namespace
