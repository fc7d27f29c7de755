#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_fixture.h"
#include "files/plan_fixtures.h"

namespace {

using command_test::CommandRun;
using command_test::CommandTest;

using ConvertCommandTest = CommandTest;

// The plan as the planner saves it when it was loaded and computed: every row in use with its
// payment ratio (of the amounts as the file holds them), the rows after them with none. The
// ratio column is the engine's cache of payment over balance, which the .toml file does not
// hold; the conversion writes it as the engine does.
Plan AsComputed(const Plan& typed) {
  Plan plan;
  EXPECT_TRUE(DecodePlanRecord(EncodePlanRecord(typed), plan));
  for (int row = 1; row <= kMaxCreditors; ++row) {
    Creditor& creditor = plan.Creditors[row];
    creditor.PaymentRatio =
        row <= plan.CreditorCount ? creditor.MinimumPayment / creditor.Balance : 0;
  }
  return plan;
}

TEST_F(ConvertCommandTest, EveryTqlFixtureComesBackFromTomlByteForByte) {
  Plan by_hand;
  ASSERT_TRUE(DecodePlanRecord(plan_fixtures::TwoCreditorRecord().Record(), by_hand));
  const std::vector<Plan> fixtures = {command_test::WorkedExample(), command_test::FourDebts(),
                                      plan_fixtures::SamplePlan(), by_hand};
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    WritePlan("A.TQL", AsComputed(fixtures[i]));
    const CommandRun there = Run({"convert", "A.TQL", "a.toml"});
    ASSERT_EQ(there.exit_code, 0) << i << there.err;
    const CommandRun back = Run({"convert", "a.toml", "B.TQL"});
    ASSERT_EQ(back.exit_code, 0) << i << back.err;
    EXPECT_EQ(TemporaryDirectory::ReadBytes("B.TQL"), TemporaryDirectory::ReadBytes("A.TQL"))
        << "fixture " << i;
    EXPECT_EQ(there.out + there.err + back.out + back.err, "");
  }
}

// Today is 12 December 2026: a plan starting in January starts after the turn of the year, as
// the reports date it; it runs to December of its sixth year on the shrinking minimums.
TEST_F(ConvertCommandTest, ATqlBecomesATomlDatedAsTheReportsDateIt) {
  WritePlan("A.TQL", command_test::WorkedExample());
  ASSERT_EQ(Run({"convert", "A.TQL", "a.toml"}).exit_code, 0);
  EXPECT_EQ(TemporaryDirectory::ReadText("a.toml"),
            "format = 1\nstart = \"2027-01\"\npledge = 100.00\nstrategy = \"highest-apr\"\n"
            "plan = 1\nmonths = 72\n"
            "\n[[debt]]\nname = \"A           \"\nbalance = 1000.00\napr = 12.00\n"
            "payment = 100.00\nminimum = \"shrinking\"\n"
            "\n[[debt]]\nname = \"B           \"\nbalance = 500.00\napr = 24.00\n"
            "payment = 50.00\nminimum = \"shrinking\"\n");
}

TEST_F(ConvertCommandTest, ATomlThatDoesNotFitATqlIsRefusedWithEveryReason) {
  WriteText("home.toml",
            "format = 1\nstart = \"2027-02\"\npledge = 500\n"
            "[[debt]]\nname = \"Home loan\"\nbalance = 250000\napr = 6.75\npayment = 1621.50\n"
            "[[debt]]\nname = \"Store card\"\nbalance = 1200\napr = 26.99\npayment = 50\n"
            "minimum = \"shrinking\"\npromo_apr = 0\npromo_until = \"2027-12\"\n"
            "[[extra]]\nmonth = \"2027-04\"\namount = 2500\n");
  const CommandRun run = Run({"convert", "home.toml", "HOME.TQL"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err,
            "thornquillet: home.toml does not fit a .TQL plan:\n"
            "  months = 600: a .TQL plan ends in December of its sixth year (months = 71)\n"
            "  1 one-time payment ([[extra]])\n"
            "  debt \"Home loan\": balance 250,000.00 is more than 99,999.99\n"
            "  debt \"Home loan\": minimum \"fixed\" (a .TQL plan's minimums are all "
            "\"shrinking\")\n"
            "  debt \"Store card\": a promotional rate\n");
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"home.toml"});
}

TEST_F(ConvertCommandTest, RefusalsOfTheFileReadOrWrittenLeaveNoFile) {
  WriteText("bad.toml", "format = 1\nstart = \"2027-02\"\npledge = 1.005\n");
  CommandRun run = Run({"convert", "bad.toml", "BAD.TQL"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "thornquillet: bad.toml:3:10: pledge has more than two decimals\n"
                     "    3 | pledge = 1.005\n");

  // Two creditors of one name are a .TQL plan, not a .toml one.
  WritePlan("TWO.TQL", MakePlan({{"VISA", 12, 1000, 50}, {"visa", 12, 900, 40}}));
  run = Run({"convert", "TWO.TQL", "two.toml"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "thornquillet: TWO.TQL cannot become a .toml plan: debt 2: name \"visa        "
                     "\" is used by debt 1 too (names are compared without regard to case)\n");

  run = Run({"convert", "GONE.TQL", "gone.toml"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "thornquillet: GONE.TQL: no such file\n");

  WritePlan("A.TQL", command_test::WorkedExample());
  std::filesystem::create_directory("a.toml");
  run = Run({"convert", "A.TQL", "a.toml"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "thornquillet: a.toml: a directory has that name\n");
  EXPECT_EQ(TemporaryDirectory::Names(),
            (std::vector<std::string>{"A.TQL", "TWO.TQL", "a.toml", "bad.toml"}));
}

}  // namespace
