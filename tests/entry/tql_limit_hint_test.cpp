// A value refused only because a `.TQL` plan cannot hold it says how to make a household plan,
// which holds it; the message's own row stays as it was. Other refusals say nothing more.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "entry/creditor_entry_form.h"
#include "entry/entry_screen_fixture.h"
#include "entry/settings_screens.h"
#include "shell/shared_plan.h"

namespace {

const std::string kHint = " A household plan holds more: File Options, then H ";

class TqlLimitHintTest : public EntryScreenTest {
 protected:
  static int LeftOf(const std::string& text) { return 40 - static_cast<int>(text.size()) / 2; }
  // The message on row 5 where it always stood, the hint under it inside the same box.
  void ExpectMessageAndHint(const std::string& message) const {
    const int left = LeftOf(message);
    EXPECT_EQ(TextAt(left, 5, static_cast<int>(message.size())), message) << Screen();
    EXPECT_EQ(TextAt(left, 6, static_cast<int>(kHint.size())), kHint) << Screen();
    EXPECT_EQ(Attr(left, 6), Colour(14, 4));
    EXPECT_EQ(TextAt(left - 2, 7, 1), "\xC0") << "the box ends under the hint" << Screen();
  }
};

TEST_F(TqlLimitHintTest, LimitsOfATqlPlanPointToAHouseholdPlan) {
  struct Case {
    const char* name;
    const char* keys;
    std::string message;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"a balance of 100,000", "A<Enter>5<Enter>100000<Enter>",
       " Maximum Balance allowed is $99,999.99     Press <Esc> ",
       [] { CreditorEntryForm(ThePlan()); }},
      {"a pledge of 100,000", "<F6>100000<Enter>",
       " Plegde Money must be less than or equal to $99,999.99     Press <Esc> ",
       [] { PledgeMoneyScreen(ThePlan()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetPlan(ThePlan());
    Script(c.keys);
    Then([&] { ExpectMessageAndHint(c.message); });
    Script("<Esc><Esc>");
    c.run();
    EXPECT_TRUE(machine.ScriptDone());
  }
}

TEST_F(TqlLimitHintTest, ThirtyCreditorsPointToAHouseholdPlan) {
  for (int row = 1; row <= kMaxCreditors; ++row) {
    StoreCreditor(row, "C" + std::to_string(row), 5, 100, 10);
  }
  ThePlan().CreditorCount = kMaxCreditors;
  Then([&] {
    ExpectMessageAndHint(" You have already reached the maximum of 30     Press <Esc> ");
  });
  Script("<Esc>");
  CreditorEntryForm(ThePlan());
  EXPECT_TRUE(machine.ScriptDone());
}

TEST_F(TqlLimitHintTest, OtherRefusalsSayNothingMore) {
  Script("A<Enter>5<Enter>0<Enter>");
  Then([&] {
    const std::string message = " Balance must be greater than $0.00     Press <Esc> ";
    EXPECT_EQ(TextAt(LeftOf(message) - 2, 6, 1), "\xC0") << "a box of one row" << Screen();
  });
  Script("<Esc><Esc>");
  CreditorEntryForm(ThePlan());
  EXPECT_TRUE(machine.ScriptDone());
}

}  // namespace
