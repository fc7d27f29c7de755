// Random keys against the plan entry screens: whatever is typed, no screen may crash, corrupt
// the plan, keep half a creditor or leave anything behind on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "entry/entry_screen_fixture.h"
#include "shell/frame.h"
#include "support/menu_screens.h"
#include "support/plan_invariants.h"
#include "support/random_keys.h"

namespace {

struct PlanScreen {
  const char* name;
  void (*run)();
};

const PlanScreen kScreens[] = {
    {"creditor entry form", menu_screens::EntryForm},
    {"start month", menu_screens::StartMonth},
    {"liquidation plan", menu_screens::LiquidationPlan},
    {"pledge money", menu_screens::PledgeMoney},
    {"strategy chooser", menu_screens::Strategy},
};
constexpr int kScreenCount = sizeof kScreens / sizeof kScreens[0];

class PlanScreensSoakTest : public EntryScreenTest {
 protected:
  PlanScreensSoakTest() { DrawProgramFrame(1); }
  ~PlanScreensSoakTest() override { RemoveProgramFrame(); }

  // The page without the status line, which the screens clear on leaving.
  std::string PageAboveAndBelowTheStatusLine() const {
    std::string page = Page();
    return page.erase(23 * 160, 160);
  }

  // Runs screens picked at random until the feeder's random keys are used up; returns the
  // highest creditor count seen.
  int Soak(uint32_t seed, int keys, int entry_form_weight) {
    random_keys::KeyFeeder feeder(machine, seed, keys);
    std::mt19937 pick(seed * 7919u + 1u);
    int highest_count = ThePlan().CreditorCount;
    while (!feeder.RandomKeysUsed()) {
      const uint32_t draw = pick() % static_cast<uint32_t>(kScreenCount - 1 + entry_form_weight);
      const PlanScreen& screen = kScreens[draw < static_cast<uint32_t>(entry_form_weight)
                                              ? 0
                                              : draw - entry_form_weight + 1];
      const std::string before = PageAboveAndBelowTheStatusLine();
      screen.run();
      const std::string where = std::string(screen.name) + " returned after key " +
                                std::to_string(feeder.KeysGiven()) + " of seed " +
                                std::to_string(seed);
      EXPECT_TRUE(PlanInvariantsHold(ThePlan())) << where;
      EXPECT_EQ(PageAboveAndBelowTheStatusLine(), before) << where << Screen();
      if (HasFailure()) return highest_count;
      highest_count = std::max<int>(highest_count, ThePlan().CreditorCount);
    }
    return highest_count;
  }
};

TEST_F(PlanScreensSoakTest, RandomKeysKeepThePlanAndTheScreenWhole) {
  int most_creditors = 0;
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ResetPlan(ThePlan());
    most_creditors = std::max(most_creditors, Soak(seed, 5000, 6));
  }
  EXPECT_GT(most_creditors, 0) << "the keys never got a creditor stored: the soak is too weak";
}

TEST_F(PlanScreensSoakTest, RandomKeysNearTheThirtyCreditorLimit) {
  int most_creditors = 0;
  for (uint32_t seed = 11; seed <= 13; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ResetPlan(ThePlan());
    FillCreditors(27);
    most_creditors = std::max(most_creditors, Soak(seed, 4000, 12));
  }
  EXPECT_EQ(most_creditors, 30) << "the soak never reached the limit";
}

}  // namespace
