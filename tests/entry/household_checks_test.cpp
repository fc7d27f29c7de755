/*
 * Tests the checks behind the debt entry fields. Each check returns a CheckFailures list: empty
 * when the value passes, otherwise one alert message ending in the Press <Esc> tail. Names must
 * not be blank and must differ from the plan's other debts, ignoring case and surrounding spaces.
 * Rates, balances and payments have inclusive limits. A payment must beat the first month's
 * interest at the rate in force that month. A promotion's end is read from typed text into a plan
 * month, and places in the order are checked against the debt count.
 */
#include "entry/household_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tail that every alert message ends with.
const std::string kEsc = "     Press <Esc> ";

// A plan starting in March 2027 with a card at 24.99 % whose promotion of 0 % holds to August.
DebtPlan Plan() {
  DebtPlan plan;
  plan.first_year = 2027;
  plan.start_month = 3;
  Debt card;
  card.name = "Store Card";
  card.apr = 24.99;
  card.balance = 1200;
  card.payment = 40;
  card.promo_until = 8;
  plan.debts.push_back(card);
  Debt loan;
  loan.name = "Café loan";
  loan.apr = 6;
  loan.balance = 285000;
  loan.payment = 1900;
  plan.debts.push_back(loan);
  return plan;
}

TEST(HouseholdChecks, Names) {
  const DebtPlan plan = Plan();
  struct Case {
    const char* name;
    int index;
    CheckFailures expected;
  };
  // The index is the debt being named, counted from 0. Index 2 is a new debt, so both existing
  // names clash. The messages count debts from 1. Case folding must also cover the É in "Café
  // loan".
  const Case cases[] = {
      {"Visa", 2, {}},
      {"", 2, {" Debt name can not be blank" + kEsc}},
      {"   ", 2, {" Debt name can not be blank" + kEsc}},
      {" store CARD ", 2, {" Debt 1 has this name already" + kEsc}},
      {"CAFÉ LOAN", 0, {" Debt 2 has this name already" + kEsc}},
      {"store card", 0, {}},  // the debt's own name, in other letters
  };
  for (const Case& c : cases) {
    // The name is quoted so blank cases can be told apart in the output.
    EXPECT_EQ(DebtNameFailures(plan, c.index, c.name), c.expected) << '"' << c.name << '"';
  }
}

TEST(HouseholdChecks, RatesBalancesAndTheirLimitsInclusive) {
  // The limits are inclusive: 0 and 99.99 pass and 100 fails. A balance must be above 0, so 0.01
  // is the smallest that passes.
  EXPECT_EQ(DebtRateFailures(0), CheckFailures{});
  EXPECT_EQ(DebtRateFailures(99.99), CheckFailures{});
  EXPECT_EQ(DebtRateFailures(100), CheckFailures{" Maximum Annual Percentage allowed is 99.99" + kEsc});
  EXPECT_EQ(DebtRateFailures(-1),
            CheckFailures{" Annual Percentage Rate can not be negative" + kEsc});
  EXPECT_EQ(PromotionalRateFailures(0), CheckFailures{});
  EXPECT_EQ(PromotionalRateFailures(99.99), CheckFailures{});
  EXPECT_EQ(PromotionalRateFailures(100),
            CheckFailures{" Maximum Promotional Rate allowed is 99.99" + kEsc});
  EXPECT_EQ(PromotionalRateFailures(-0.01),
            CheckFailures{" Promotional Rate can not be negative" + kEsc});
  EXPECT_EQ(DebtBalanceFailures(0.01), CheckFailures{});
  EXPECT_EQ(DebtBalanceFailures(9999999.99), CheckFailures{});
  EXPECT_EQ(DebtBalanceFailures(10000000),
            CheckFailures{" Maximum Balance allowed is $9,999,999.99" + kEsc});
  EXPECT_EQ(DebtBalanceFailures(0), CheckFailures{" Balance must be greater than $0.00" + kEsc});
  EXPECT_EQ(DebtBalanceFailures(-5), CheckFailures{" Balance must be greater than $0.00" + kEsc});
}

TEST(HouseholdChecks, PaymentMustBeatTheInterestOfTheFirstMonthAtThatMonthsRate) {
  const DebtPlan plan = Plan();
  struct Case {
    const char* name;
    Money apr, promo_apr;
    int promo_until;
    Money balance, payment;
    CheckFailures expected;
  };
  const std::string beat = " Payment must be more than the interest of $";
  // Worked numbers: 18 % on 1,000 is 1000 × 0.18 / 12 = 15.00, so 15 fails and 15.01 passes. 6 %
  // on 320,625 is 1,603.125, shown as 1,603.13, and paying 1,603.13 still fails. A 0 % promotion
  // through month 3 covers the start month. A promotion ending at 2 does not, so 24.99 % on 1,200
  // gives 24.99. A promotional 12 % above the 6 % rate still rules: 10.00.
  const Case cases[] = {
      {"a cent over the interest", 18, 0, 0, 1000, 15.01, {}},
      {"the interest itself", 18, 0, 0, 1000, 15, {beat + "15.00" + kEsc}},
      {"interest in the thousands", 6, 0, 0, 320625, 1603.13, {beat + "1,603.13" + kEsc}},
      {"a promotion holding in the first month", 24.99, 0, 3, 1200, 0.01, {}},
      {"a promotion that ended before", 24.99, 0, 2, 1200, 24.99, {beat + "24.99" + kEsc}},
      {"a promotional rate above the rate", 6, 12, 5, 1000, 10, {beat + "10.00" + kEsc}},
      {"no interest: any payment", 0, 0, 0, 1000, 0.01, {}},
      {"nothing", 0, 0, 0, 1000, 0, {" Payment must be greater than $0.00" + kEsc}},
      {"the largest", 0, 0, 0, 9999999.99, 9999999.99, {}},
      {"too large", 0, 0, 0, 9999999.99, 10000000,
       {" Maximum Payment allowed is $9,999,999.99" + kEsc}},
  };
  for (const Case& c : cases) {
    Debt debt;
    debt.apr = c.apr;
    debt.promo_apr = c.promo_apr;
    debt.promo_until = c.promo_until;
    debt.balance = c.balance;
    debt.payment = c.payment;
    // The plan supplies only the start month; the debt's name and order stay default.
    EXPECT_EQ(DebtPaymentFailures(plan, debt), c.expected) << c.name;
  }
}

TEST(HouseholdChecks, ThePromotionsLastMonth) {
  const DebtPlan plan = Plan();
  struct Case {
    const char* typed;
    int month;
    CheckFailures expected;
  };
  // Blank text means no promotion, month 0. Typed months count from January of the plan's first
  // year, so Jan 2028 is 13. A refused month also yields 0.
  const Case cases[] = {
      {"", 0, {}},
      {"   ", 0, {}},
      {"Aug 2027", 8, {}},
      {"2027-03", 3, {}},  // the start month itself
      {"2028-01", 13, {}},
      {"Feb 2027", 0, {" Promotion ends before the plan starts, Mar 2027" + kEsc}},
      {"Dec 2026", 0, {" Promotion ends before the plan starts, Mar 2027" + kEsc}},
      {"soon", 0, {" Type the month as Aug 2027 or 2027-08" + kEsc}},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that the check writes the month in every case, failures included.
    int month = -1;
    EXPECT_EQ(PromotionEndFailures(plan, c.typed, month), c.expected) << c.typed;
    EXPECT_EQ(month, c.month) << c.typed;
  }
}

TEST(HouseholdChecks, PlacesInTheOrder) {
  // When the third argument is true, a place must be 1 to the count, both ends allowed. When it is
  // false, 0 is also accepted, meaning no place.
  EXPECT_EQ(DebtOrderFailures(1, 5, true), CheckFailures{});
  EXPECT_EQ(DebtOrderFailures(5, 5, true), CheckFailures{});
  EXPECT_EQ(DebtOrderFailures(0, 5, true), CheckFailures{" Order must be from 1 to 5" + kEsc});
  EXPECT_EQ(DebtOrderFailures(6, 5, true), CheckFailures{" Order must be from 1 to 5" + kEsc});
  EXPECT_EQ(DebtOrderFailures(0, 5, false), CheckFailures{});
  EXPECT_EQ(DebtOrderFailures(-1, 5, false),
            CheckFailures{" Order must be from 1 to 5, or 0 for none" + kEsc});
  EXPECT_EQ(DebtOrderFailures(6, 5, false),
            CheckFailures{" Order must be from 1 to 5, or 0 for none" + kEsc});
}

}  // namespace
