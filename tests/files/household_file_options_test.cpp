// File Options with household plans: a `.toml` loaded, refused or saved, and H making a plan a
// household plan under a typed name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/file_options.h"
#include "files/household_file.h"
#include "files/plan_fixtures.h"
#include "files/temp_directory.h"
#include "files/toml_plan_file.h"
#include "files/unsaved_changes.h"
#include "plan/plan.h"
#include "shell/shared_plan.h"
#include "support/headless_test.h"

namespace {

// A plan a person wrote: comments above and beside the values, blank lines, `_` in a number.
const std::string kWrittenPlan =
    "# Our household, kept by hand\n"
    "format = 1\n"
    "start = \"2027-02\"   # the first month paid\n"
    "pledge = 200.00\n"
    "\n"
    "# The house: a fixed payment\n"
    "[[debt]]\n"
    "name = \"Home loan\"\n"
    "balance = 285_000\n"
    "apr = 6.5\n"
    "payment = 1801.39\n"
    "\n"
    "[[debt]]\n"
    "name = \"Store card\"   # 0 % until August\n"
    "balance = 1200.00\n"
    "apr = 26.99\n"
    "payment = 50.00\n"
    "minimum = \"shrinking\"\n"
    "promo_apr = 0.0\n"
    "promo_until = \"2027-08\"\n";

// Drives File Options against the held plan and its checkpoint, with each test in its own
// temporary directory.
class HouseholdFileOptionsTest : public HeadlessTest {
 protected:
  static int LeftOf(const std::string& text) { return 40 - static_cast<int>(text.size()) / 2; }
  void Run() {
    // If File Options returns while scripted keys remain unused, the check after this call fails.
    FileOptions(TheHeldPlan(), ThePlanCheckpoint());
    EXPECT_TRUE(machine.ScriptDone()) << "File Options ended before its keys were used";
  }
  static void Write(const std::string& name, const std::string& text) {
    TemporaryDirectory::WriteBytes(name, std::vector<uint8_t>(text.begin(), text.end()));
  }
  // Leaves a household plan held whose checkpoint matches it, so any change a test makes shows as
  // a change.
  void HoldWrittenPlan() {
    Write("ours.toml", kWrittenPlan);
    std::string error;
    // An ASSERT here only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(LoadHouseholdFile("ours.toml", TheHeldPlan().household, error)) << error;
    TheHeldPlan().kind = PlanKind::kHousehold;
    ThePlanCheckpoint().Take(TheHeldPlan());
  }

  TemporaryDirectory directory_;
};

TEST_F(HouseholdFileOptionsTest, SavingOverItsOwnFileKeepsWhatThePersonWrote) {
  ASSERT_NO_FATAL_FAILURE(HoldWrittenPlan());
  DebtPlan& plan = TheHeldPlan().household.plan;
  // Two changes the saved file must carry: a new promotional rate and an extra payment.
  plan.debts[1].promo_apr = 2.9;
  plan.extras.push_back({plan.start_month + 2, 2400, 0});
  EXPECT_TRUE(ThePlanCheckpoint().ChangedIn(TheHeldPlan()));
  DebtPlan changed = plan;
  NarrowToStoredForm(changed);  // as the file holds them

  Type("s");
  Then([this] { EXPECT_NE(Row(5).find("ours.toml"), std::string::npos) << Screen(); });
  Enter();  // the plan's own file is offered
  Run();

  // Saving over the plan's own file must keep the comments and the `_` spelling of the number
  // written by hand.
  const std::string text = TemporaryDirectory::ReadText("ours.toml");
  for (const char* kept : {"# Our household, kept by hand\n", "# the first month paid\n",
                           "# The house: a fixed payment\n", "balance = 285_000\n",
                           "# 0 % until August\n"}) {
    EXPECT_NE(text.find(kept), std::string::npos) << kept << "\n" << text;
  }
  DebtPlan read;
  std::string error;
  ASSERT_TRUE(ReadTomlPlan(text, "ours.toml", read, error)) << error;
  EXPECT_TRUE(SameDebtPlan(read, changed)) << text;
  EXPECT_FALSE(ThePlanCheckpoint().ChangedIn(TheHeldPlan())) << "a saved plan is the checkpoint";
}

TEST_F(HouseholdFileOptionsTest, TheHouseholdBoxNamesSaveAsAndItsHelp) {
  ASSERT_NO_FATAL_FAILURE(HoldWrittenPlan());
  Then([this] {
    EXPECT_EQ(TextAt(11, 5, 58), " File Options  (S)ave  (H) Save As  (L)oad  (N)ew   <Esc> ")
        << Screen();
    // Column 27 is the S and column 35 the H inside their brackets, counted from column 11. The
    // bracket at column 28 keeps the plain colour.
    for (int column : {27, 35, 48, 56, 64, 65, 66}) {
      EXPECT_EQ(Attr(column, 5), Colour(4, 7)) << column;
    }
    EXPECT_EQ(Attr(28, 5), Colour(0, 7));
  });
  Press(keys::kF1);
  Then([this] {
    EXPECT_NE(Screen().find("Help - Household Plan Files"), std::string::npos) << Screen();
  });
  Esc();
  // The first Esc closes the help and the second closes File Options.
  Esc();
  Run();
}

TEST_F(HouseholdFileOptionsTest, LoadOpensAHouseholdPlanFromThePicker) {
  ThePlan() = plan_fixtures::SamplePlan();
  ThePlanCheckpoint().Take(ThePlan());
  Write("ours.toml", kWrittenPlan);
  Type("l");
  Enter();  // the one plan file
  Run();
  ASSERT_TRUE(TheHeldPlan().IsHousehold());
  EXPECT_EQ(TheHeldPlan().household.plan.Debts(), 2);
  EXPECT_EQ(TheHeldPlan().household.file_name, "ours.toml");
  // The top line has 8 columns for the name: "ours.to" and the mark.
  EXPECT_EQ(TextAt(11, 2, 8), "ours.to\xAF");
  EXPECT_FALSE(ThePlanCheckpoint().ChangedIn(TheHeldPlan())) << "a loaded plan is the checkpoint";
}

TEST_F(HouseholdFileOptionsTest, AFileTheReaderRefusesIsNamedAndThePlanStays) {
  ThePlan() = plan_fixtures::SamplePlan();
  ThePlanCheckpoint().Take(ThePlan());
  const Plan before = ThePlan();
  std::string typo = kWrittenPlan;
  typo.replace(typo.find("payment = 50.00"), 15, "paymnet = 50.00");
  Write("ours.toml", typo);
  Type("l");
  Enter();
  Then([this] {
    EXPECT_NE(Row(5).find("ours.toml:17:1: unknown key \"paymnet\" (did you mean \"payment\"?)"), std::string::npos)
        << Screen();
    EXPECT_NE(Row(6).find("17 | paymnet = 50.00"), std::string::npos) << Screen();
    // find gives a 0-based index into the row, while screen columns count from 1.
    const int text = static_cast<int>(Row(5).find("ours.toml")) + 1;
    EXPECT_EQ(Attr(text, 5), Colour(14, 4)) << "in the alert box's colours";
    EXPECT_EQ(Attr(text, 7), Colour(14, 4));
  });
  Type("x");  // any key closes it
  Run();
  EXPECT_FALSE(TheHeldPlan().IsHousehold());
  // A refused file leaves the held plan as it was and keeps it a plan of the other kind.
  EXPECT_TRUE(plan_fixtures::SamePlan(ThePlan(), before));
}

TEST_F(HouseholdFileOptionsTest, NewKeepsTheKindOfPlan) {
  ASSERT_NO_FATAL_FAILURE(HoldWrittenPlan());
  Type("n");
  Run();
  EXPECT_TRUE(TheHeldPlan().IsHousehold());
  EXPECT_TRUE(TheHeldPlan().Empty());
  EXPECT_TRUE(TheHeldPlan().household.file_name.empty());
  // With no file name, the name place shows eight '?' characters.
  EXPECT_EQ(TextAt(11, 2, 8), "????????");
}

TEST_F(HouseholdFileOptionsTest, HMakesATqlPlanAHouseholdPlanUnderATypedName) {
  ThePlan() = plan_fixtures::SamplePlan();
  ThePlanCheckpoint().Take(ThePlan());
  Type("h");
  Then([this] { EXPECT_NE(Row(5).find("Save Household Plan As:"), std::string::npos) << Screen(); });
  // The typed name has `.toml` added, so the file becomes "family budget.toml".
  Type("family budget");
  Enter();
  Run();
  ASSERT_TRUE(TheHeldPlan().IsHousehold());
  ASSERT_TRUE(std::filesystem::exists("family budget.toml"));
  DebtPlan read;
  std::string error;
  ASSERT_TRUE(LoadTomlPlanFile("family budget.toml", read, error)) << error;
  EXPECT_TRUE(SameDebtPlan(read, TheHeldPlan().household.plan));
  EXPECT_EQ(read.Debts(), plan_fixtures::SamplePlan().CreditorCount);
  EXPECT_EQ(TextAt(11, 2, 8), "family \xAF") << "a long name is cut with the mark";
  EXPECT_FALSE(ThePlanCheckpoint().ChangedIn(TheHeldPlan()));
  EXPECT_EQ(TheHeldPlan().household.plan.largest_pledge, kMaxPlanPledge);
}

TEST_F(HouseholdFileOptionsTest, AnEmptyHouseholdPlanHasNothingToSaveUnderAnyName) {
  TheHeldPlan().kind = PlanKind::kHousehold;
  for (const char* key : {"s", "h"}) {
    Type(key);
    // Both S and H refuse an empty household plan, and nothing is written.
    Then([this] { EXPECT_NE(Row(5).find("There are no records to save"), std::string::npos)
                      << Screen(); });
    Esc();
    Run();
  }
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
}

TEST(HouseholdFileNameTest, WhatATypedNameMayBe) {
  const std::pair<const char*, bool> kNames[] = {
      {"ours", true},       {"family budget", true}, {"2027.toml", true},
      {"", false},          {".hidden", false},      {" ours", false},
      {"a/b", false},       {"a\x01b", false},       {"a\x7F", false},
  };
  for (const auto& [name, valid] : kNames) EXPECT_EQ(IsValidHouseholdName(name), valid) << name;
  EXPECT_EQ(HouseholdFileName("ours"), "ours.toml");
  // A name that already ends in `.toml`, in any case, is kept as it is.
  EXPECT_EQ(HouseholdFileName("ours.TOML"), "ours.TOML");
}

TEST_F(HouseholdFileOptionsTest, GivingUpTheNameLeavesTheTqlPlanAsItWas) {
  ThePlan() = plan_fixtures::SamplePlan();
  const Plan before = ThePlan();
  Type("h");
  // Esc at the name prompt gives up the H command.
  Esc();
  Run();
  EXPECT_FALSE(TheHeldPlan().IsHousehold());
  EXPECT_TRUE(plan_fixtures::SamePlan(ThePlan(), before));
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
}

TEST_F(HouseholdFileOptionsTest, APlanTheFileCannotHoldIsNotWritten) {
  Plan plan = plan_fixtures::SamplePlan();
  // Two debts share one name, which the household file cannot hold, so H refuses before asking for
  // a name.
  plan.Creditors[2].CreditorName = plan.Creditors[1].CreditorName;  // two debts of one name
  ThePlan() = plan;
  Type("h");
  Then([this] {
    EXPECT_NE(Row(5).find("Cannot save as a household plan"), std::string::npos) << Screen();
  });
  Esc();  // any key closes the box; no name is asked and nothing is written
  Run();
  EXPECT_FALSE(TheHeldPlan().IsHousehold());
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
}

TEST_F(HouseholdFileOptionsTest, AnEmptyPlanBecomesAHouseholdPlanWaitingForItsDebts) {
  ThePlan() = Plan{};
  Type("h");
  Type("ours");
  Enter();
  Run();
  EXPECT_TRUE(TheHeldPlan().IsHousehold());
  EXPECT_EQ(TheHeldPlan().household.file_name, "ours.toml");
  // The name is kept for later, but an empty plan writes no file.
  EXPECT_FALSE(std::filesystem::exists("ours.toml")) << "nothing to save yet";
  EXPECT_EQ(TheHeldPlan().household.plan.months, kMaxPlanMonths);
  EXPECT_EQ(TextAt(11, 2, 8), "ours.to\xAF");
}

TEST_F(HouseholdFileOptionsTest, AFileOfTheNameChosenBeforeTheDebtsIsNotReplacedUnasked) {
  Write("ours.toml", kWrittenPlan);
  ThePlan() = Plan{};
  Type("h");
  Type("ours");
  Enter();
  Run();
  TheHeldPlan().household.plan.debts.push_back({"Visa", 1000, 20, 50});
  Type("s");
  // The name chosen earlier is offered. A file of that name has appeared since, so a question
  // comes first, and "n" keeps the file.
  Enter();  // the name chosen is offered
  Then([this] { EXPECT_NE(Row(5).find("already exists"), std::string::npos) << Screen(); });
  Type("n");
  Run();
  EXPECT_EQ(TemporaryDirectory::ReadText("ours.toml"), kWrittenPlan);
}

TEST_F(HouseholdFileOptionsTest, QuittingAChangedHouseholdPlanSavesItAsAHouseholdPlan) {
  ASSERT_NO_FATAL_FAILURE(HoldWrittenPlan());
  TheHeldPlan().household.plan.pledge = 250;
  // The scripted y and Enter answer the prompts that MayLetPlanGo shows for the changed plan.
  Type("y");
  Enter();
  EXPECT_TRUE(MayLetPlanGo(TheHeldPlan(), ThePlanCheckpoint()));
  DebtPlan read;
  std::string error;
  ASSERT_TRUE(LoadTomlPlanFile("ours.toml", read, error)) << error;
  EXPECT_EQ(read.pledge, 250);
}

}  // namespace
