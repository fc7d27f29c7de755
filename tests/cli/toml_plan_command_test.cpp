// Every command on a plan file of our own: a converted .TQL computes and prints exactly as the
// .TQL does, and a household plan's promotions and one-time payments reach the schedules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/command_fixture.h"
#include "files/plan_fixtures.h"

namespace {

using command_test::CommandRun;
using command_test::CommandTest;

class TomlPlanCommandTest : public CommandTest {
 protected:
  // The output with every mention of the file's own name put as the other file's.
  static std::string Renamed(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
      text.replace(at, from.size(), to);
      at += to.size();
    }
    return text;
  }
};

TEST_F(TomlPlanCommandTest, AConvertedTqlGivesTheSameOutputs) {
  Plan by_hand;
  ASSERT_TRUE(DecodePlanRecord(plan_fixtures::TwoCreditorRecord().Record(), by_hand));
  Plan undetermined = MakePlan({{"Card", 29.99, 45000, 1125}, {"Store", 21, 900, 25}},
                               {kHighestFinanceCharge, 2, 12, 300});
  const std::vector<Plan> fixtures = {command_test::WorkedExample(), command_test::FourDebts(),
                                      plan_fixtures::SamplePlan(), by_hand, undetermined};
  const std::vector<std::vector<std::string>> commands = {
      {"compare"},          {"compare", "--csv"},        {"compare", "--baseline", "fixed"},
      {"payoff"},           {"payoff", "--csv"},         {"goal", "36"},
      {"goal", "--csv", "12"}, {"chart", "--csv"},       {"chart"},
      {"report", "all"},    {"report", "all", "--printer"}, {"report", "schedule", "--csv"},
      {"report", "priority", "--strategy", "4"},
  };
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    WritePlan("PLAN.TQL", fixtures[i]);
    ASSERT_EQ(Run({"convert", "PLAN.TQL", "plan.toml"}).exit_code, 0) << i;
    for (const std::vector<std::string>& command : commands) {
      std::vector<std::string> tql = command, toml = command;
      tql.push_back("PLAN.TQL");
      toml.push_back("plan.toml");
      const CommandRun from_tql = Run(tql);
      const CommandRun from_toml = Run(toml);
      SCOPED_TRACE("fixture " + std::to_string(i) + ": " + command[0] + " " + command.back());
      EXPECT_EQ(from_toml.exit_code, from_tql.exit_code) << from_toml.err;
      EXPECT_EQ(Renamed(from_toml.out, "plan.toml", "PLAN.TQL"), from_tql.out);
      EXPECT_EQ(from_toml.err, from_tql.err);
    }
  }
}

// A card at 0 % until December 2027 (then 24 %) and a 6.5 % car loan; 1,000 paid once in
// April 2027.
constexpr char kHousehold[] =
    "format = 1\nstart = \"2027-02\"\npledge = 100\nstrategy = \"highest-apr\"\n"
    "[[debt]]\nname = \"Store card of the household\"\nbalance = 1200\napr = 24\npayment = 50\n"
    "promo_apr = 0\npromo_until = \"2027-12\"\n"
    "[[debt]]\nname = \"Car\"\nbalance = 9000\napr = 6.5\npayment = 250\n"
    "[[extra]]\nmonth = \"2027-04\"\namount = 1000\n";

TEST_F(TomlPlanCommandTest, PromotionsAndOneTimePaymentsReachTheSchedule) {
  WriteText("home.toml", kHousehold);
  const CommandRun csv = Run({"report", "schedule", "--csv", "home.toml"});
  ASSERT_EQ(csv.exit_code, 0) << csv.err;
  const std::vector<std::string> lines = csv.OutLines();
  const auto line_of = [&](const std::string& start) {
    for (const std::string& line : lines) {
      if (line.rfind(start, 0) == 0) return line;
    }
    return std::string("(none)");
  };
  // The car (6.5 %) is first while the card is at 0 %, and takes the pledge and the 1,000.
  EXPECT_EQ(line_of("2027,3,1,"), "2027,3,1,Car,350.00\r");
  EXPECT_EQ(line_of("2027,4,1,"), "2027,4,1,Car,1350.00\r");
  EXPECT_EQ(line_of("2027,12,2,"), "2027,12,2,Store card of the household,50.00\r");
  // January 2028: the card's 24 % puts it first for the pledge.
  EXPECT_EQ(line_of("2028,1,2,"), "2028,1,2,Store card of the household,150.00\r");
  EXPECT_EQ(line_of("2028,1,1,"), "2028,1,1,Car,250.00\r");

  // payoff shows the name whole, its columns moved to make room.
  const std::vector<std::string> payoff = Run({"payoff", "home.toml"}).OutLines();
  ASSERT_EQ(payoff.size(), 5u);
  EXPECT_EQ(payoff[2].substr(0, 50), "    Creditor                     Months  Paid off ");
  EXPECT_EQ(payoff[3].substr(0, 50), " 2. Store card of the household      16  May 2028 ");
  EXPECT_EQ(payoff[4].substr(0, 50), " 1. Car                              25  Feb 2029 ");

  // The report's name column holds 12 characters; its year blocks carry the real years.
  const std::vector<std::string> report = Run({"report", "schedule", "home.toml"}).OutLines();
  bool cut_name = false, year_2028 = false;
  for (const std::string& line : report) {
    cut_name = cut_name || line.rfind("Store card o     24.00%", 0) == 0;
    year_2028 = year_2028 || line.find("  2028  ") != std::string::npos;
  }
  EXPECT_TRUE(cut_name);
  EXPECT_TRUE(year_2028);
}

// A new start keeps the promotion and the one-time payment in their calendar months.
TEST_F(TomlPlanCommandTest, ANewStartKeepsTheCalendarMonthsOfPromotionsAndExtras) {
  WriteText("home.toml", kHousehold);
  const std::vector<std::string> lines =
      Run({"report", "schedule", "--csv", "--start-month", "2028-01", "home.toml"}).OutLines();
  ASSERT_GE(lines.size(), 3u);
  // The promotion ended in December 2027: the card's 24 % puts it first from the start.
  EXPECT_EQ(lines[1], "2028,1,1,Store card of the household,150.00\r");
  EXPECT_EQ(lines[2], "2028,1,2,Car,250.00\r");
  // Only the month moves: the plan starts in March 2027, before the 1,000 of April.
  const std::vector<std::string> march =
      Run({"report", "schedule", "--csv", "--start-month", "3", "home.toml"}).OutLines();
  ASSERT_GE(march.size(), 5u);
  EXPECT_EQ(march[1], "2027,3,1,Car,350.00\r");
  EXPECT_EQ(march[3], "2027,4,1,Car,1350.00\r");
}

// A plan that runs longer than six years prints a year block for every year it runs.
TEST_F(TomlPlanCommandTest, ALongPlanPrintsEveryYear) {
  WriteText("loan.toml",
            "format = 1\nstart = \"2027-01\"\n"
            "[[debt]]\nname = \"Home\"\nbalance = 250000\napr = 6.75\npayment = 1621.50\n");
  const CommandRun compare = Run({"compare", "loan.toml"});
  ASSERT_EQ(compare.exit_code, 0) << compare.err;
  EXPECT_NE(compare.out.find("  360  Dec 2056"), std::string::npos) << compare.out;
  int blocks = 0;
  for (const std::string& line : Run({"report", "balance", "loan.toml"}).OutLines()) {
    blocks += line.find("Creditor           Rate") == 0;
  }
  EXPECT_EQ(blocks, 30);
}

// 100 debts: the printed pages never run past the sheet, the priority report goes on over a
// second page and every monthly block over as many as it needs, each under its headings.
TEST_F(TomlPlanCommandTest, AHundredDebtsPrintOnPagesOfTheirLength) {
  std::string text = "format = 1\nstart = \"2027-01\"\npledge = 50\n";
  for (int debt = 1; debt <= 100; ++debt) {
    text += "[[debt]]\nname = \"Debt " + std::to_string(debt) + "\"\nbalance = " +
            std::to_string(1000 + debt * 37) + "\napr = 12\npayment = 60\n";
  }
  WriteText("many.toml", text);
  const CommandRun printed = Run({"report", "all", "--printer", "many.toml"});
  ASSERT_EQ(printed.exit_code, 0) << printed.err;
  int pages = 0, longest = 0, lines = 0, priority_pages = 0;
  for (std::size_t at = 0; at < printed.out.size(); ++at) {
    if (printed.out[at] == '\n') ++lines;
    if (printed.out[at] != '\f') continue;
    ++pages;
    longest = std::max(longest, lines);
    lines = 0;
  }
  for (const std::string& line : Run({"report", "priority", "many.toml"}).OutLines()) {
    priority_pages += line.find("Payoff Priority Report") != std::string::npos;
  }
  EXPECT_LE(longest, 5 + 50 + 1);  // the page header, the budget of lines, one spare
  EXPECT_GT(pages, 10);
  EXPECT_EQ(priority_pages, 4);  // 30 debts a page
}

// A plan of our own takes the larger pledge on the command line too; a .TQL plan cannot hold it.
TEST_F(TomlPlanCommandTest, APledgeAboveTheTqlLimitFitsOnlyAPlanOfOurOwn) {
  WriteText("home.toml", kHousehold);
  EXPECT_EQ(Run({"compare", "--pledge", "150000", "home.toml"}).exit_code, 0);
  WritePlan("A.TQL", command_test::WorkedExample());
  const CommandRun refused = Run({"compare", "--pledge", "150000", "A.TQL"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err, "thornquillet: A.TQL: a .TQL plan takes a pledge of at most 99999.99\n");
  EXPECT_EQ(Run({"compare", "--pledge", "99999.99", "A.TQL"}).exit_code, 0);
}

TEST_F(TomlPlanCommandTest, ABadFileIsRefusedWithItsLineOnce) {
  WriteText("bad.toml", "format = 1\nstart = \"2027-02\"\nplege = 100\n");
  const CommandRun run = Run({"compare", "bad.toml"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err.rfind("thornquillet: bad.toml:3:1: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find("\n    3 | plege = 100\n"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

TEST_F(TomlPlanCommandTest, ACustomOrderIsCompared) {
  WriteText("own.toml",
            "format = 1\nstart = \"2027-02\"\npledge = 100\nstrategy = \"custom\"\n"
            "[[debt]]\nname = \"Card\"\nbalance = 2500\napr = 19.9\npayment = 60\norder = 2\n"
            "[[debt]]\nname = \"Family\"\nbalance = 1500\napr = 0\npayment = 100\norder = 1\n");
  const std::vector<std::string> rows = Run({"compare", "--csv", "own.toml"}).OutLines();
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[5].rfind("Custom order,", 0), 0u) << rows[5];
  EXPECT_NE(rows[5].find(",Family > Card,"), std::string::npos) << rows[5];
  // A .TQL gives no order of its own.
  WritePlan("A.TQL", command_test::WorkedExample());
  const CommandRun refused = Run({"compare", "--strategy", "custom", "A.TQL"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err,
            "thornquillet: A.TQL: --strategy custom needs a plan file that gives every debt its "
            "order\n");
}

}  // namespace
