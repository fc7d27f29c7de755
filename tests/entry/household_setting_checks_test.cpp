/*
 * Tests the validation functions behind the household setting screens; each takes a plan and a
 * proposed value and returns alert texts, and every case here expects at most one. Plan months
 * count from January of the plan's first year, so in the shared plan 2 is February 2027, 12 is
 * December 2027 and 15 is March 2028. Start checks report the year range first, then a promotion,
 * then payments in list order.
 */
#include "entry/household_setting_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kPressEsc = "     Press <Esc> ";

// Starts in February 2027 and runs 24 months, to January 2029; a card's promotion ends in
// December 2027, one-time payments in April 2027 and in March 2028.
DebtPlan TwoYearPlan() {
  DebtPlan plan;
  plan.first_year = 2027;
  plan.start_month = 2;
  plan.months = 24;
  Debt card;
  card.name = "Store card";
  card.promo_until = 12;
  Debt loan;
  loan.name = "Car loan";
  plan.debts = {loan, card};
  plan.extras = {{4, 2500}, {15, 1234567.5}};
  return plan;
}

// Flags a second message as a test failure and turns no message into an empty string, so each case
// compares with a single text.
std::string Only(const CheckFailures& failures) {
  EXPECT_LE(failures.size(), 1u);
  return failures.empty() ? "" : failures.front();
}

TEST(HouseholdSettingChecksTest, NewStart) {
  const struct {
    int year, month;
    std::string failure;
  } cases[] = {
      {2027, 2, ""},
      {2027, 4, ""},   // the payment of April in the first month
      {2026, 4, ""},   // earlier: the last month, March 2028, holds the later payment
      {2026, 3, " The one-time payment of $1,234,567.50 in Mar 2028\n"
                " would come after the plan's last month, Feb 2028" + kPressEsc},
      {2027, 5, " The one-time payment of $2,500.00 in Apr 2027\n"
                " would come before the plan's start, May 2027" + kPressEsc},
      {2028, 1, " The promotion of Store card ends in Dec 2027\n"
                " before the new start, Jan 2028" + kPressEsc},
      {1900, 1, " The one-time payment of $2,500.00 in Apr 2027\n"
                " would come after the plan's last month, Dec 1901" + kPressEsc},
      {1899, 12, " Year must be from 1900 to 9999" + kPressEsc},
      {10000, 1, " Year must be from 1900 to 9999" + kPressEsc},
  };
  // The length stays 24, so the last month is the start plus 23. April 2026 ends in March 2028 and
  // keeps the later payment; March 2026 ends in February 2028 and loses it. January 2028 is
  // refused for the promotion, although the April 2027 payment also falls before it.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    EXPECT_EQ(Only(StartFailures(TwoYearPlan(), c.year, c.month)), c.failure);
  }
}

TEST(HouseholdSettingChecksTest, NewStartWithoutPaymentsOrPromotions) {
  DebtPlan plan = TwoYearPlan();
  // With no payments and no promotion, only the year range is left to check.
  plan.extras.clear();
  plan.debts[1].promo_until = 0;
  for (const int year : {1900, 2027, 9999}) {
    EXPECT_TRUE(StartFailures(plan, year, 12).empty()) << year;
  }
  EXPECT_TRUE(StartYearFailures(1900).empty());
  EXPECT_TRUE(StartYearFailures(9999).empty());
}

TEST(HouseholdSettingChecksTest, PromotionEndingInTheNewStartMonthStays) {
  DebtPlan plan = TwoYearPlan();
  plan.extras.clear();
  // The promotion ends in month 12, which is the new start, December 2027, so it is kept; January
  // 2028 starts after it.
  EXPECT_TRUE(StartFailures(plan, 2027, 12).empty());
  EXPECT_FALSE(StartFailures(plan, 2028, 1).empty());
}

TEST(HouseholdSettingChecksTest, LongDebtNamesAreCutInTheMessage) {
  DebtPlan plan = TwoYearPlan();
  // The name is too long for the message, so the expected text holds it re-encoded, cut and closed
  // by a mark. The 30-character name below fits and appears whole.
  plan.debts[1].name = "Caf\xC3\xA9 card of a very long name, forty chars";
  EXPECT_EQ(Only(StartFailures(plan, 2028, 1)),
            " The promotion of Caf\x82 card of a very long name\xAF ends in Dec 2027\n"
            " before the new start, Jan 2028" + kPressEsc);
  plan.debts[1].name = std::string(30, 'N');
  EXPECT_EQ(Only(StartFailures(plan, 2028, 1)),
            " The promotion of " + std::string(30, 'N') + " ends in Dec 2027\n" +
                " before the new start, Jan 2028" + kPressEsc)
      << "a name that fits stays whole";
}

TEST(HouseholdSettingChecksTest, Length) {
  const struct {
    int months;
    std::string failure;
  } cases[] = {
      {24, ""},
      {14, ""},  // to March 2028, the later payment's month
      {600, ""},
      {13, " The one-time payment of $1,234,567.50 in Mar 2028\n"
           " would come after the plan's last month, Feb 2028" + kPressEsc},
      {0, " Months must be from 1 to 600" + kPressEsc},
      {601, " Months must be from 1 to 600" + kPressEsc},
      {-3, " Months must be from 1 to 600" + kPressEsc},
  };
  // From the February start the last month is months + 1. So 14 ends at 15, March 2028, and 13
  // ends at February 2028. Out-of-range lengths get the range message, not a payment message.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.months);
    EXPECT_EQ(Only(LengthFailures(TwoYearPlan(), c.months)), c.failure);
  }
  DebtPlan no_payments = TwoYearPlan();
  no_payments.extras.clear();
  // Without payments a one-month plan passes, so only the range limits the length.
  EXPECT_TRUE(LengthFailures(no_payments, 1).empty());
}

TEST(HouseholdSettingChecksTest, Pledge) {
  EXPECT_TRUE(PledgeFailures(0).empty());
  EXPECT_TRUE(PledgeFailures(999999.99).empty());
  EXPECT_EQ(Only(PledgeFailures(1000000)),
            " Maximum Pledge Money allowed is $999,999.99" + kPressEsc);
  EXPECT_EQ(Only(PledgeFailures(-0.01)),
            " Pledge Money can not be a negative number" + kPressEsc);
}

TEST(HouseholdSettingChecksTest, PaymentMonth) {
  const struct {
    const char* typed;
    int month;  // 0: refused
    std::string failure;
  } cases[] = {
      {"Feb 2027", 2, ""},
      {"2029-01", 25, ""},
      {"  march 2028 ", 15, ""},
      {"Jan 2027", 0, " Month must be from Feb 2027 to Jan 2029" + kPressEsc},
      {"2029-02", 0, " Month must be from Feb 2027 to Jan 2029" + kPressEsc},
      {"soon", 0, " Type the month as Aug 2027 or 2027-08" + kPressEsc},
      {"", 0, " Type the month as Aug 2027 or 2027-08" + kPressEsc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The month starts at 0 and must stay 0 on refusal. Accepted text becomes a plan month:
    // 2029-01 gives (2029 - 2027) * 12 + 1 = 25, the last month.
    int month = 0;
    EXPECT_EQ(Only(PaymentMonthFailures(TwoYearPlan(), c.typed, month)), c.failure);
    EXPECT_EQ(month, c.month) << "a refused month is not taken";
  }
}

TEST(HouseholdSettingChecksTest, PaymentAmount) {
  EXPECT_TRUE(PaymentAmountFailures(0.01).empty());
  EXPECT_TRUE(PaymentAmountFailures(9999999.99).empty());
  EXPECT_EQ(Only(PaymentAmountFailures(0)), " Amount must be greater than $0.00" + kPressEsc);
  EXPECT_EQ(Only(PaymentAmountFailures(-5)), " Amount must be greater than $0.00" + kPressEsc);
  EXPECT_EQ(Only(PaymentAmountFailures(10000000)),
            " Maximum Amount allowed is $9,999,999.99" + kPressEsc);
}

}  // namespace
