// Plans of today's households (long loans, promotions, one-time payments, an order of the
// user's own, many debts) against a second, small simulation written here from the payoff
// rules, independent of the engine's code.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/engine_progress.h"
#include "engine/normal_profile.h"
#include "engine/payoff_simulation.h"
#include "plan/debt_plan.h"

namespace {

// The plan's debts in the order they get the extra money in `month`.
std::vector<int> ReferenceOrder(const DebtPlan& plan, int month) {
  std::vector<int> order(plan.debts.size());
  std::iota(order.begin(), order.end(), 0);
  const auto rate = [&](int i) {
    const Debt& d = plan.debts[i];
    return month <= d.promo_until ? d.promo_apr : d.apr;
  };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const Debt& x = plan.debts[a];
    const Debt& y = plan.debts[b];
    switch (plan.strategy) {
      case PayoffOrder::kCustom:
        return x.order < y.order;
      case PayoffOrder::kLowestBalance:
        return x.balance != y.balance ? x.balance < y.balance : rate(a) > rate(b);
      default:  // the highest rate of the month, then the larger balance
        return rate(a) != rate(b) ? rate(a) > rate(b) : x.balance > y.balance;
    }
  });
  return order;
}

struct Reference {
  std::vector<std::vector<double>> payments;  // by debt in the plan's order, then month index
  std::vector<int> payoff_month;              // 0: still owed at the end
  double paid = 0;
};

Reference Simulate(const DebtPlan& plan) {
  const std::size_t debts = plan.debts.size();
  Reference out;
  out.payments.assign(debts, std::vector<double>(plan.LastMonth() + 1, 0));
  out.payoff_month.assign(debts, 0);
  std::vector<double> balance;
  for (const Debt& d : plan.debts) balance.push_back(d.balance);
  double running = plan.pledge;
  for (int month = plan.start_month; month <= plan.LastMonth(); ++month) {
    double extra = month == plan.start_month && plan.liquidation_plan == 2 ? 0 : running;
    for (const ExtraPayment& e : plan.extras) extra += e.month == month ? e.amount : 0;
    for (int i : ReferenceOrder(plan, month)) {
      if (balance[i] <= 0) continue;
      const Debt& d = plan.debts[i];
      const double rate = month <= d.promo_until ? d.promo_apr : d.apr;
      const double interest = balance[i] * (rate / 1200);
      const bool with_extra = extra > 0;
      const double due = d.payment + (with_extra ? extra : 0);
      double payment = due;
      if (balance[i] > due) {
        balance[i] += interest - due;
        if (with_extra) extra = 0;
      } else {
        if (balance[i] < due) payment = balance[i] + interest;
        extra = balance[i] == due ? (with_extra ? 0 : extra) : due - payment;
        running += d.payment;
        balance[i] = 0;
        out.payoff_month[i] = month;
      }
      out.payments[i][month] = payment;
      out.paid += payment;
    }
  }
  return out;
}

DebtPlan Household(std::vector<Debt> debts, Money pledge, PayoffOrder strategy) {
  DebtPlan plan;
  plan.first_year = 2027;
  plan.start_month = 2;
  plan.months = kMaxPlanMonths;
  plan.pledge = pledge;
  plan.largest_pledge = 999999.99;
  plan.strategy = strategy;
  plan.debts = std::move(debts);
  return plan;
}

Debt Loan(const char* name, Money balance, Money apr, Money payment) {
  Debt debt;
  debt.name = name;
  debt.balance = balance;
  debt.apr = apr;
  debt.payment = payment;
  return debt;
}

Debt Promotional(const char* name, Money balance, Money apr, Money payment, Money promo_apr,
                 int promo_until) {
  Debt debt = Loan(name, balance, apr, payment);
  debt.promo_apr = promo_apr;
  debt.promo_until = promo_until;
  return debt;
}

Debt InOrder(Debt debt, int order) {
  debt.order = order;
  return debt;
}

struct HouseholdCase {
  const char* what;
  DebtPlan plan;
};

std::vector<HouseholdCase> Households() {
  std::vector<HouseholdCase> cases;
  // 250,000 over 30 years at 6.75 % is 1,621.50 a month; the cards go first, then the loan.
  cases.push_back({"home loan of 250,000 over 30 years",
                   Household({Loan("Home", 250000, 6.75, 1621.50),
                              Loan("Card A", 4000, 22.9, 80), Loan("Card B", 2500, 17.5, 50)},
                             300, PayoffOrder::kHighestRate)});
  // 0 % until December 2027 (month index 12): the 18 % card gets the pledge first, the store
  // card from January 2028, when its 26.99 % starts.
  cases.push_back({"a promotional card",
                   Household({Promotional("Store", 1200, 26.99, 50, 0, 12),
                              Loan("Visa", 3000, 18, 90)},
                             100, PayoffOrder::kHighestRate)});
  DebtPlan extras = Household({Loan("Car", 9000, 6.5, 250), Loan("Card", 2500, 19.9, 60)}, 50,
                              PayoffOrder::kHighestRate);
  extras.extras = {{4, 2500}, {4, 100}, {30, 1000}};
  cases.push_back({"one-time payments", extras});
  cases.push_back({"an order of the user's own",
                   Household({InOrder(Loan("Car", 9000, 6.5, 250), 2),
                              InOrder(Loan("Card", 2500, 19.9, 60), 3),
                              InOrder(Loan("Family", 1500, 0, 100), 1)},
                             150, PayoffOrder::kCustom)});
  DebtPlan deferred = Household({Loan("Card", 800, 19.9, 40), Loan("Store", 300, 24, 25)}, 100,
                                PayoffOrder::kLowestBalance);
  deferred.liquidation_plan = 2;
  deferred.extras = {{2, 500}};
  cases.push_back({"Plan 2 with a one-time payment in its first month", deferred});
  std::vector<Debt> many;
  for (int i = 1; i <= kMaxPlanDebts; ++i) {
    Debt debt = Loan(("Debt " + std::to_string(i)).c_str(), 500 + i * 97.31, (i * 7) % 30,
                     25 + i % 9);
    if (i % 10 == 0) debt = Promotional(debt.name.c_str(), debt.balance, debt.apr, debt.payment,
                                        0, 2 + i);
    many.push_back(debt);
  }
  cases.push_back({"100 debts", Household(many, 200, PayoffOrder::kHighestRate)});
  return cases;
}

TEST(HouseholdPlansTest, EveryPaymentAgreesWithASecondSimulation) {
  for (const HouseholdCase& c : Households()) {
    SCOPED_TRACE(c.what);
    const Reference reference = Simulate(c.plan);
    DebtPlan plan = c.plan;
    PayoffRun run;
    SilentProgress silent;
    ComputeNormalProfile(plan, run.totals, silent);
    RunPayoff(plan, run, silent);
    ASSERT_EQ(run.Debts(), c.plan.Debts());
    bool all_paid = true;
    for (int place = 0; place < run.Debts(); ++place) {
      const int debt = run.order[place];
      SCOPED_TRACE(c.plan.debts[debt].name);
      EXPECT_EQ(plan.debts[place].name, c.plan.debts[debt].name);
      for (int month = plan.start_month; month <= plan.LastMonth(); ++month) {
        ASSERT_NEAR(run.payments[place][month], reference.payments[debt][month], 0.005)
            << "month " << month;
      }
      all_paid = all_paid && reference.payoff_month[debt] > 0;
    }
    EXPECT_EQ(run.undetermined, !all_paid);
    EXPECT_NEAR(run.totals.AcceleratedPaid, reference.paid, 0.01);
  }
}

TEST(HouseholdPlansTest, APromotionsEndAndAOneTimePaymentShowInTheirMonths) {
  const std::vector<HouseholdCase> cases = Households();
  DebtPlan promotional = cases[1].plan;
  PayoffRun run;
  SilentProgress silent;
  RunPayoff(promotional, run, silent);
  // Visa (place 0 while the store card is at 0 %) takes the pledge through December 2027.
  ASSERT_EQ(promotional.debts[0].name, "Visa");
  EXPECT_NEAR(run.payments[0][12], 190, 0.005);
  EXPECT_NEAR(run.payments[1][12], 50, 0.005);
  // January 2028: the store card's 26.99 % ranks it first, and the pledge goes to it.
  EXPECT_NEAR(run.payments[1][13], 150, 0.005);
  EXPECT_NEAR(run.payments[0][13], 90, 0.005);
  // Its balance carries no interest while the promotion lasts.
  EXPECT_NEAR(run.balances[1][12], 1200 - 11 * 50, 0.005);

  DebtPlan extras = cases[2].plan;
  RunPayoff(extras, run, silent);
  ASSERT_EQ(extras.debts[0].name, "Card");
  EXPECT_NEAR(run.payments[0][3], 110, 0.005);
  // April: 50 pledged and 2,600 paid once; the card's remaining balance is all it takes, and
  // the rest goes on to the car the same month.
  const double card_paid = run.payments[0][4];
  EXPECT_LT(card_paid, 2500);
  EXPECT_NEAR(run.payments[1][4], 250 + 2650 + 60 - card_paid, 0.005);
  EXPECT_NEAR(run.payments[1][5], 250 + 50 + 60, 0.005);
}

TEST(HouseholdPlansTest, APlanStopsAtItsMonthsAndSaysWhatIsStillOwed) {
  DebtPlan plan = Household({Loan("Home", 250000, 6.75, 1621.50)}, 0, PayoffOrder::kHighestRate);
  plan.months = 359;
  PayoffRun run;
  SilentProgress silent;
  EXPECT_TRUE(RunPayoff(plan, run, silent));
  EXPECT_GT(run.balances[0][plan.LastMonth()], 0);
  plan.months = 360;
  EXPECT_FALSE(RunPayoff(plan, run, silent));
  EXPECT_EQ(run.totals.AcceleratedMonths, 360);
}

// Each debt's own minimum rule: an installment loan keeps its payment, a card's shrinks.
TEST(HouseholdPlansTest, TheMinimumOnlyProfileUsesEachDebtsOwnRule) {
  Debt loan = Loan("Car", 1000, 0, 100);
  Debt card = Loan("Card", 1000, 0, 100);
  card.minimum = MinimumRule::kShrinking;
  ProfileTotals totals;
  SilentProgress silent;
  ComputeNormalProfile(Household({loan}, 0, PayoffOrder::kHighestRate), totals, silent);
  EXPECT_EQ(totals.NormalMonths, 10);
  ComputeNormalProfile(Household({card}, 0, PayoffOrder::kHighestRate), totals, silent);
  EXPECT_GT(totals.NormalMonths, 10);
  // A promotion counts in the minimum-only profile too: 0 % for its months (February to
  // December, time enough to pay it all), 24 % without it.
  Debt promoted = Promotional("Store", 1000, 24, 100, 0, 12);
  ComputeNormalProfile(Household({promoted}, 0, PayoffOrder::kHighestRate), totals, silent);
  EXPECT_NEAR(totals.NormalInterest, 0, 0.005);
  promoted.promo_until = 0;
  ComputeNormalProfile(Household({promoted}, 0, PayoffOrder::kHighestRate), totals, silent);
  EXPECT_GT(totals.NormalInterest, 50);
}

}  // namespace
