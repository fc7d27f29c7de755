// `thornquillet report`: the report store's lines on standard output, and the schedules as CSV.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "cli/command_fixture.h"
#include "engine/accelerated_plan.h"
#include "engine/normal_profile.h"
#include "files/plan_file.h"
#include "files/plan_fixtures.h"
#include "reports/report_selection.h"
#include "report_screens/reports.h"
#include "shell/shared_plan.h"

namespace command_test {
namespace {

// RFC 4180 read back: fields split at commas outside quotes, doubled quotes made single.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        rows.back().back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        rows.back().back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      if (i + 1 < text.size()) rows.emplace_back(1);
    } else {
      rows.back().back() += c;
    }
  }
  return rows;
}

class ReportCommandTest : public CommandTest {
 protected:
  // What the report store holds for the plan file when the planner computes it as the results
  // screen does.
  static std::vector<std::string> StoredLinesFor(const std::string& file, uint8_t selection) {
    Plan plan;
    EXPECT_EQ(LoadPlanFile(file, plan), LoadResult::kLoaded);
    const auto results = std::make_unique<Results>();
    SilentProgress silent;
    ComputeNormalProfile(plan, results->Totals, silent);
    RunAcceleratedPlan(plan, *results, silent);
    const ReportDate date = ReportDateOf(platform::TheClock().Now(), plan.StartMonth);
    return ReportLinesFor(DebtPlanOf(plan, date.first_year), PayoffRunOf(plan, *results), date,
                          selection);
  }
};

TEST_F(ReportCommandTest, EveryReportGivesTheStoredLinesOnePerLine) {
  WritePlan("four.tql", FourDebts());
  for (uint8_t selection : {kPaymentScheduleReport, kBalanceReport, kPriorityReport, kAllReports}) {
    const char* const kKinds[] = {"schedule", "balance", "priority", "all"};
    SCOPED_TRACE(kKinds[selection]);
    const CommandRun run = Run({"report", kKinds[selection], "four.tql"});
    EXPECT_EQ(run.exit_code, 0);
    const std::vector<std::string> stored = StoredLinesFor("four.tql", selection);
    ASSERT_GT(stored.size(), 20u);
    EXPECT_EQ(run.OutLines(), stored);
    std::string expected;
    for (const std::string& line : stored) expected += line + "\n";
    EXPECT_EQ(run.out, expected);  // no printer codes, nothing trimmed, nothing between reports
  }
}

TEST_F(ReportCommandTest, TheSettingsOnTheCommandLineReachThePageHeaderAndThePriorities) {
  WritePlan("worked.tql", WorkedExample());
  const std::vector<std::string> lines =
      Run({"report", "priority", "--strategy", "3", "--pledge", "49.5", "worked.tql"}).OutLines();
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[2],
            "Payoff Strategy:  Quick Elimination                                                  "
            "                     Date Prepared:  12/12/2026");
  EXPECT_EQ(lines[4],
            "                                                         Pledge Money $  50          "
            "                                               ");
  // B's minimum payment clears a larger share of its balance, so B comes first here too.
  EXPECT_EQ(lines[10],
            "                          Priority  1      B                    24.00%            "
            "500.00           50.00                            ");
}

TEST_F(ReportCommandTest, TheScheduleAsCsvSumsToTheMoneyPaidWithCommasInNamesQuoted) {
  WritePlan("four.tql", FourDebts());
  const CommandRun run = Run({"report", "--csv", "schedule", "four.tql"});
  EXPECT_EQ(run.exit_code, 0);
  const std::vector<std::vector<std::string>> rows = ReadCsv(run.out);
  ASSERT_GT(rows.size(), 1u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"year", "month", "priority", "creditor", "amount"}));
  // Priority order under the highest rate: Visa (27.9 %), Store (21 %), Car (9 %), Dentist (0 %).
  EXPECT_EQ(rows[1], (std::vector<std::string>{"2027", "1", "1", "Visa, Gold", "200.00"}));
  EXPECT_EQ(rows[4], (std::vector<std::string>{"2027", "1", "4", "Dentist & Co", "350.00"}));
  EXPECT_NE(run.out.find("\"Visa, Gold\""), std::string::npos);

  Plan plan = FourDebts();
  const auto results = std::make_unique<Results>();
  SilentProgress silent;
  ComputeNormalProfile(plan, results->Totals, silent);
  RunAcceleratedPlan(plan, *results, silent);
  Money sum = 0;
  std::map<int, Money> paid_by_row;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 5u) << i;
    sum += std::stod(rows[i][4]);
    paid_by_row[std::stoi(rows[i][2])] += std::stod(rows[i][4]);
  }
  // Each amount is rounded to the cent: the sum is within half a cent per line.
  EXPECT_NEAR(sum, results->Totals.AcceleratedPaid, 0.005 * (rows.size() - 1));
  // Every creditor appears in every month of the plan, from January to the last payoff.
  EXPECT_EQ(rows.size() - 1, 4u * static_cast<std::size_t>(results->Totals.AcceleratedMonths));
  EXPECT_EQ(paid_by_row.size(), 4u);
}

TEST_F(ReportCommandTest, TheBalancesAsCsvFollowTheBalanceScheduleFromTheStartMonth) {
  Plan plan = WorkedExample();
  plan.StartMonth = 11;
  WritePlan("late.tql", plan);
  const std::vector<std::vector<std::string>> rows =
      ReadCsv(Run({"report", "--csv", "balance", "late.tql"}).out);
  ASSERT_GE(rows.size(), 5u);
  // 2026 because the plan does not start in January: the monthly reports' year labels.
  EXPECT_EQ(rows[1], (std::vector<std::string>{"2026", "11", "1", "B", "360.00"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"2026", "11", "2", "A", "910.00"}));
  EXPECT_EQ(rows[3], (std::vector<std::string>{"2026", "12", "1", "B", "217.20"}));
  EXPECT_EQ(rows.back()[4], "0.00");
}

TEST_F(ReportCommandTest, NamesInThePcCodePageComeOutAsUtf8) {
  Plan plan = WorkedExample();
  plan.Creditors[1].CreditorName = "M\x81ller \x9C";  // "Müller £" in code page 437
  WritePlan("names.tql", plan);
  const std::vector<std::vector<std::string>> rows =
      ReadCsv(Run({"report", "--csv", "schedule", "names.tql"}).out);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[2][3], "M\xC3\xBCller \xC2\xA3");
  const std::string report = Run({"report", "priority", "names.tql"}).out;
  EXPECT_NE(report.find("Priority  2      M\xC3\xBCller \xC2\xA3    "), std::string::npos);
}

// A command computes and prints the plan it loaded on its own: the planner's one plan and its
// results stay as they were.
TEST_F(ReportCommandTest, TheProgramsOwnPlanAndResultsAreLeftAlone) {
  WritePlan("four.tql", FourDebts());
  ThePlan() = WorkedExample();
  TheResults() = Results();
  TheResults().Totals.NormalPaid = 42;
  EXPECT_EQ(Run({"report", "all", "four.tql"}).exit_code, 0);
  EXPECT_EQ(Run({"report", "--csv", "schedule", "four.tql"}).exit_code, 0);
  EXPECT_TRUE(plan_fixtures::SamePlan(ThePlan(), WorkedExample()));
  EXPECT_EQ(TheResults().Totals.NormalPaid, 42);
  EXPECT_EQ(TheResults().PaymentSchedule[1][1], 0);
  ThePlan() = Plan();
  TheResults() = Results();
}

}  // namespace
}  // namespace command_test
