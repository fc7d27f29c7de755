// Amounts loaded from a plan file carry the 6-byte form's rounding (999.99 comes back as
// 999.9900000002235). Every screen and report decides how an amount looks on the amount as
// shown, so a loaded value looks exactly like the typed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payoff_screens/results_figures.h"
#include "entry/list_view_drawing.h"
#include "plan/money.h"
#include "reports/report_fixture.h"
#include "reports/report_selection.h"

namespace {

struct LoadedAmount {
  uint8_t stored[6];       // as a plan file holds it
  const char* list_view;   // the balance in the creditor list, 8 characters
  const char* results;     // a figure of the results screen, 13 characters
  const char* priority;    // the balance in the priority report, 9 characters
};

const LoadedAmount kLoadedAmounts[] = {
    {{0x8a, 0xf6, 0x28, 0x5c, 0xff, 0x79}, "  999.99", "       999.99", "   999.99"},
    {{0x8a, 0x00, 0x00, 0x00, 0x00, 0x7a}, " 1000.00", "     1,000.00", " 1,000.00"},
    {{0x8e, 0x8f, 0xc2, 0xf5, 0x3f, 0x1c}, " 9999.99", "     9,999.99", " 9,999.99"},
    {{0x91, 0x52, 0xb8, 0xfe, 0x4f, 0x43}, "99999.99", "    99,999.99", "99,999.99"},
    {{0x7a, 0x71, 0x3d, 0x0a, 0xd7, 0x23}, "    0.01", "         0.01", "     0.01"},
};

class LoadedAmountTest : public report_test::ReportTest {};

TEST_F(LoadedAmountTest, LookAsTypedOnEveryScreenAndReport) {
  for (const LoadedAmount& a : kLoadedAmounts) {
    const Money loaded = FromBytes(a.stored);
    const std::string what = MoneyText(loaded, 0, 13);
    plan = Plan();
    AddCreditor("Loaded", 18, loaded, 0.01);

    DrawRecords(plan, ListViewState());
    EXPECT_EQ(machine.TextAt(23, 8, 8), a.list_view) << what;

    ProfileTotals totals;
    totals.AcceleratedPaid = loaded;
    ShowAcceleratedFigures(totals, false);
    EXPECT_EQ(machine.TextAt(49, 15, 13), a.results) << what;

    EXPECT_EQ(Lines(kPriorityReport)[10].substr(79, 9), a.priority) << what;
  }
}

TEST_F(LoadedAmountTest, PledgeOf9999_99IsTenThousandWholeDollarsInTheReports) {
  const uint8_t kStored9999_99[6] = {0x8e, 0x8f, 0xc2, 0xf5, 0x3f, 0x1c};
  plan.PledgeMoney = FromBytes(kStored9999_99);
  AddCreditor("Alpha", 12, 1000, 100);
  EXPECT_EQ(Lines(kPriorityReport)[4],
            "                                                         Pledge Money $10000          "
            "                                              ");
}

}  // namespace
