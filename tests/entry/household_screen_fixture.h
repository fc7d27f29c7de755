// Fixture of the household debt screens: a plan starting in March 2027 on the program frame,
// keys scripted as text, and readers for the debt form, the alert box and the status line.
#pragma once

#include <string>
#include <string_view>

#include "plan/debt_plan.h"
#include "shell/frame.h"
#include "support/headless_test.h"
#include "support/key_script.h"

class HouseholdScreenTest : public HeadlessTest {
 protected:
  // The debt form's inside: labels from column 8, values from column 43, the fields on rows 11
  // (name) to 18 (order).
  static constexpr int kFormLeft = 8, kValueColumn = 43;
  enum FormRow { kName = 11, kRate, kPromotionEnd, kPromotionalRate, kBalance, kPayment, kRule,
             kOrder };

  HouseholdScreenTest() {
    plan.first_year = 2027;
    plan.start_month = 3;
    plan.months = 600;
    plan.pledge = 250;
    DrawProgramFrame(1);
  }

  void Script(std::string_view keys) {
    for (const platform::KeyCode& key : key_script::Parse(keys)) machine.Key(key);
  }
  std::string StatusLine() const { return TextAt(4, 24, 75); }
  std::string Value(int row, int cells = 30) const { return TextAt(kValueColumn, row, cells); }
  // The alert box on row 5 shows exactly this message, yellow on red.
  void ExpectAlert(const std::string& message) const {
    const int left = 40 - static_cast<int>(message.size()) / 2;
    EXPECT_EQ(TextAt(left, 5, static_cast<int>(message.size())), message) << Screen();
    EXPECT_EQ(Attr(left, 5), Colour(14, 4));
  }
  int RefusalBeeps() const {
    int count = 0;
    for (const platform::Tone& tone : machine.Tones()) count += tone.hertz == 1100;
    return count;
  }
  std::string Page() {
    return std::string(reinterpret_cast<const char*>(machine.Page()), platform::kPageBytes);
  }

  // A debt of the plan as the screens would have stored it.
  static Debt MakeDebt(std::string name, Money apr, Money balance, Money payment,
                       MinimumRule minimum = MinimumRule::kFixed, int order = 0) {
    Debt debt;
    debt.name = std::move(name);
    debt.apr = apr;
    debt.balance = balance;
    debt.payment = payment;
    debt.minimum = minimum;
    debt.order = order;
    return debt;
  }
  // `count` debts named "Debt 1", "Debt 2", ..., in their own order.
  void AddDebts(int count) {
    for (int n = plan.Debts() + 1; n <= count; ++n) {
      plan.debts.push_back(MakeDebt("Debt " + std::to_string(n), n % 20, 1000.0 * n,
                                    20.0 * n, MinimumRule::kFixed, n));
    }
  }

  DebtPlan plan;
};
