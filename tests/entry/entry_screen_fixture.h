// Fixture of the plan entry screen tests: a reset plan, keys scripted as text, and readers for
// the alert box and the status line.
#pragma once

#include <string>
#include <string_view>

#include "plan/new_plan.h"
#include "plan/plan.h"
#include "support/headless_test.h"
#include "support/key_script.h"

class EntryScreenTest : public HeadlessTest {
 protected:
  EntryScreenTest() { ResetPlan(ThePlan()); }
  ~EntryScreenTest() override { ResetPlan(ThePlan()); }  // later tests start from a fresh plan

  void Script(std::string_view keys) {
    for (const platform::KeyCode& key : key_script::Parse(keys)) machine.Key(key);
  }
  std::string StatusLine() const { return TextAt(4, 24, 75); }
  // The status line holds exactly this text, centred.
  void ExpectPrompt(const std::string& prompt) const {
    const int n = static_cast<int>(prompt.size() + prompt.size() % 2);
    EXPECT_EQ(TextAt(41 - n / 2, 24, static_cast<int>(prompt.size())), prompt) << Screen();
    EXPECT_EQ(Attr(41 - n / 2, 24), Colour(7, 0));
    EXPECT_EQ(StatusLine().find_first_not_of(' '), static_cast<std::size_t>(41 - n / 2 - 4))
        << "the status line was cleared first" << Screen();
  }
  // The alert box on row 5 shows exactly this message, yellow on red.
  void ExpectAlert(const std::string& message) const {
    const int left = 40 - static_cast<int>(message.size()) / 2;
    EXPECT_EQ(TextAt(left, 5, static_cast<int>(message.size())), message) << Screen();
    EXPECT_EQ(Attr(left, 5), Colour(14, 4));
    EXPECT_EQ(TextAt(left - 2, 5, 1), "\xB3") << "the box frame" << Screen();
  }
  void ExpectNoAlert() const {
    EXPECT_EQ(Row(5).find("Press <Esc>"), std::string::npos) << Screen();
  }
  // A plan row filled as the entry form would have stored it.
  static void StoreCreditor(int row, const std::string& name, Money apr, Money balance,
                            Money payment) {
    Creditor& c = ThePlan().Creditors[row];
    c.CreditorName = (name + std::string(kNameLength, ' ')).substr(0, kNameLength);
    c.APR = apr;
    c.Balance = balance;
    c.MinimumPayment = payment;
  }
  static void FillCreditors(int count) {
    for (int row = 1; row <= count; ++row) {
      StoreCreditor(row, "CARD" + std::to_string(row), 18, 1000, 15);
    }
    ThePlan().CreditorCount = static_cast<uint8_t>(count);
  }
  std::string Page() const {
    std::string page;
    for (int row = 1; row <= 25; ++row) {
      page += Row(row);
      for (int column = 1; column <= 80; ++column) page += static_cast<char>(Attr(column, row));
    }
    return page;
  }
};
