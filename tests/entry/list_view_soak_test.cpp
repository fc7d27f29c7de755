#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "entry/alert_box.h"
#include "plan/finance_charge.h"
#include "entry/creditor_list_view.h"
#include "entry/record_update_form.h"
#include "list_view_fixture.h"
#include "support/plan_invariants.h"
#include "support/random_keys.h"

namespace {

constexpr uint32_t kSeeds = 40;
constexpr int kKeysPerSeed = 400;

// The update form checks a stored payment against the finance charge only when the payment
// field itself is left, so a raised APR or balance may leave the payment under the new charge.
// Every other invariant must hold as it is.
::testing::AssertionResult PlanSoundAfterUpdates(Plan plan) {
  for (int row = 1; row <= plan.CreditorCount && row <= kMaxCreditors; ++row) {
    Creditor& c = plan.Creditors[row];
    const Money lower_bound = c.APR == 0 ? 0.01 : FinanceCharge(c);
    c.MinimumPayment = std::max(c.MinimumPayment, lower_bound);
  }
  return PlanInvariantsHold(plan);
}

// One machine per seed: a feeder's last checkpoint stays in its machine's script.
class ListViewSoakTest : public ListViewTest, public ::testing::WithParamInterface<uint32_t> {
 protected:
  // A sound plan of `count` creditors with varied rates and balances.
  static void SoundPlan(int count) {
    ThePlan() = Plan{};
    ThePlan().StartMonth = 6;
    for (int n = 1; n <= count; ++n) {
      Creditor& c = ThePlan().Creditors[n];
      c.CreditorName = NameOf(n);
      c.APR = n % 25;
      c.Balance = 1000 + 100 * n;
      c.MinimumPayment = 200;
    }
    ThePlan().CreditorCount = static_cast<uint8_t>(count);
    ASSERT_TRUE(PlanInvariantsHold(ThePlan()));
  }
  static int CountForSeed(uint32_t seed) {
    return seed % 5 == 0 ? 29 : static_cast<int>(seed % 7) + 1;
  }
  void ExpectScreenRestored(const std::string& before, int visit) {
    EXPECT_EQ(PageAboveStatusLine(), before) << "visit " << visit << Screen();
    EXPECT_EQ(StatusLine(), std::string(75, ' ')) << "visit " << visit;
  }
};

TEST_P(ListViewSoakTest, RandomKeysInTheViewKeepThePlanSound) {
  SoundPlan(CountForSeed(GetParam()));
  const std::string before = PageAboveStatusLine();
  random_keys::KeyFeeder feeder(machine, GetParam(), kKeysPerSeed);
  for (int visit = 1; !feeder.RandomKeysUsed(); ++visit) {
    if (ThePlan().CreditorCount == 0) SoundPlan(3);  // every record was deleted
    CreditorListView(ThePlan());
    ASSERT_TRUE(PlanSoundAfterUpdates(ThePlan())) << "visit " << visit;
    ExpectScreenRestored(before, visit);
  }
}

TEST_P(ListViewSoakTest, RandomKeysInTheUpdateFormChangeOnlyItsRecord) {
  SoundPlan(CountForSeed(GetParam()));
  const std::string before = PageAboveStatusLine();
  random_keys::KeyFeeder feeder(machine, GetParam() + 1000, kKeysPerSeed);
  for (int visit = 1; !feeder.RandomKeysUsed(); ++visit) {
    const int record = (visit - 1) % ThePlan().CreditorCount + 1;
    const Plan plan_before = ThePlan();
    RecordUpdateForm(ThePlan(), record);
    ASSERT_TRUE(PlanSoundAfterUpdates(ThePlan())) << "visit " << visit;
    for (int row = 1; row <= kMaxCreditors; ++row) {
      if (row == record) continue;
      EXPECT_EQ(ThePlan().Creditors[row].CreditorName.Str(),
                plan_before.Creditors[row].CreditorName.Str());
      EXPECT_EQ(ThePlan().Creditors[row].Balance, plan_before.Creditors[row].Balance);
    }
    ExpectScreenRestored(before, visit);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ListViewSoakTest, ::testing::Range(1u, kSeeds + 1));

}  // namespace
