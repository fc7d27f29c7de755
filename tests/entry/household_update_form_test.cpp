/*
 * Drives the form that edits one debt of a plan in place, chosen by index, through scripted keys.
 * The fixture holds three debts, the second with a promotion ending in month 8, so the tests can
 * reach the promotion fields, the duplicate-name check and the payoff order. Esc must leave the
 * plan as it was after any number of edits, while F7 stores the form only once every check passes
 * again.
 */
#include "entry/household_update_form.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/household_screen_fixture.h"

namespace {

const std::string kEsc = "     Press <Esc> ";

class HouseholdUpdateFormTest : public HouseholdScreenTest {
 protected:
  HouseholdUpdateFormTest() {
    // Judged by the values the form shows, MakeDebt takes name, rate, balance, payment, rule and
    // payoff order.
    plan.debts.push_back(MakeDebt("Visa Card", 22.99, 4850, 120, MinimumRule::kShrinking, 2));
    Debt store = MakeDebt("Store card", 26.99, 1200, 50, MinimumRule::kFixed, 3);
    store.promo_until = 8;
    plan.debts.push_back(store);
    plan.debts.push_back(MakeDebt("Home loan", 6.75, 285000, 1848.5, MinimumRule::kFixed, 1));
  }
};

TEST_F(HouseholdUpdateFormTest, ShowsTheDebtWithItsLabelsAndKeyLine) {
  Then([this] {
    // The form is called with index 1, which is shown as record number 2.
    EXPECT_EQ(TextAt(kFormLeft, 9, 18), " Record Number: 2 ") << Screen();
    EXPECT_EQ(TextAt(kFormLeft, kName, 35), " Update Debt Name................. ");
    EXPECT_EQ(TextAt(kFormLeft, kOrder, 35), " Update Custom Payoff Order....... ");
    EXPECT_EQ(Value(kName, 10), "Store card");
    EXPECT_EQ(Attr(kValueColumn, kName), Colour(15, 4));
    EXPECT_EQ(Value(kRate, 9), "26.99    ");
    EXPECT_EQ(Value(kPromotionEnd, 14), "Aug 2027      ");
    EXPECT_EQ(Value(kPromotionalRate, 9), "0.00     ");
    EXPECT_EQ(Value(kBalance, 14), "1200.00       ");
    EXPECT_EQ(Value(kPayment, 14), "50.00         ");
    EXPECT_EQ(Value(kRule, 24), "Fixed (installment loan)");
    EXPECT_EQ(Value(kOrder, 7), "3      ");
    EXPECT_NE(StatusLine().find("Update Debt Name  <F2> Whoops  <Esc> Abandon  <F7> Done"),
              std::string::npos)
        << StatusLine();
  });
  Script("<Esc>");
  HouseholdUpdateForm(plan, 1);
}

TEST_F(HouseholdUpdateFormTest, EscKeepsTheOldRecordAfterEveryChange) {
  const DebtPlan before = plan;
  // Tab and Enter both move on. Clearing the promotion end also blanks the promotional rate, the
  // space switches the rule, and Enter after the order returns to the name.
  Script("<F6>Other<Tab><F6>9<Enter><F6><Enter>5000<Enter>300<Enter> <Enter>1<Enter>");
  Then([this] {
    EXPECT_EQ(Value(kName, 5), "Other") << Screen();
    EXPECT_EQ(Value(kPromotionEnd, 14), std::string(14, ' ')) << "the promotion is gone";
    EXPECT_EQ(Value(kPromotionalRate, 9), std::string(9, ' ')) << "and its rate with it";
    EXPECT_EQ(Value(kRule, 24), "Shrinking (credit card) ");
    EXPECT_EQ(Attr(kValueColumn, kName), Colour(15, 4)) << "after the order, the name again";
  });
  Script("<Esc>");
  HouseholdUpdateForm(plan, 1);
  EXPECT_TRUE(SameDebtPlan(plan, before));
}

TEST_F(HouseholdUpdateFormTest, F7KeepsTheChangesAndTheOrderMakesRoom) {
  // Down goes name, rate, promotion end, promotional rate, balance, so the balance takes
  // 9999999.99. Up then shows that the promotional rate is reachable for a debt with a promotion.
  Script("<Down><Down><Down><Down>9999999.99<Up>");
  Then([this] {
    EXPECT_EQ(Attr(kValueColumn, kPromotionalRate), Colour(15, 4)) << Screen();
  });
  // Four more Downs reach the order, where 1 moves the card from 3 to the front: Home loan goes
  // from 1 to 2 and Visa Card from 2 to 3.
  Script("<Down><Down><Down><Down>1<F7>");
  HouseholdUpdateForm(plan, 1);
  EXPECT_DOUBLE_EQ(plan.debts[1].balance, 9999999.99);
  EXPECT_EQ(plan.debts[1].order, 1);
  EXPECT_EQ(plan.debts[0].order, 3) << "the debts between its places moved back one";
  EXPECT_EQ(plan.debts[2].order, 2);
  EXPECT_EQ(plan.debts[1].name, "Store card");
}

TEST_F(HouseholdUpdateFormTest, ADebtWithoutAPromotionSkipsItsRate) {
  // Home loan has no promotion, so three Downs pass from the promotion end straight to the
  // balance.
  Script("<Down><Down><Down>");
  Then([this] {
    EXPECT_EQ(Attr(kValueColumn, kBalance), Colour(15, 4)) << Screen();
  });
  Script("<Up>");
  Then([this] { EXPECT_EQ(Attr(kValueColumn, kPromotionEnd), Colour(15, 4)) << Screen(); });
  Script("Oct 2027<Down>");
  Then([this] {
    EXPECT_EQ(Attr(kValueColumn, kPromotionalRate), Colour(15, 4)) << "a promotion has a rate";
  });
  // Month 10 is October 2027 in the plan's numbering, as 8 is shown as Aug 2027.
  Script("1.9<F7>");
  HouseholdUpdateForm(plan, 2);
  EXPECT_EQ(plan.debts[2].promo_until, 10);
  EXPECT_DOUBLE_EQ(plan.debts[2].promo_apr, 1.9);
}

TEST_F(HouseholdUpdateFormTest, EveryFailingCheckIsShownAndTheFieldStartsFromItsValue) {
  Script("<Tab>-1<Enter>");
  Then([this] { ExpectAlert(" Annual Percentage Rate can not be negative" + kEsc); });
  Script("<Esc>");
  Then([this] {
    EXPECT_EQ(Value(kRate, 9), "22.99    ") << "asked again from the stored value" << Screen();
  });
  // The name check ignores case and names the clashing debt by its record number, 2 for index 1.
  Script("<ShiftTab>store CARD<Tab>");
  Then([this] { ExpectAlert(" Debt 2 has this name already" + kEsc); });
  Script("<Esc><Esc>");
  HouseholdUpdateForm(plan, 0);
  EXPECT_EQ(plan.debts[0].name, "Visa Card");
  EXPECT_DOUBLE_EQ(plan.debts[0].apr, 22.99);
}

TEST_F(HouseholdUpdateFormTest, F7ChecksThePaymentAgainstARateChangedSince) {
  // At 99.99 % the interest of the first month is 404.13; the payment of 120 no longer pays
  // the card off.
  Script("<Down>99.99<F7>");
  Then([this] { ExpectAlert(" Payment must be more than the interest of $404.13" + kEsc); });
  Script("<Esc>");
  Then([this] { EXPECT_EQ(Attr(kValueColumn, kPayment), Colour(15, 4)) << Screen(); });
  Script("404.14<F7>");
  HouseholdUpdateForm(plan, 0);
  EXPECT_DOUBLE_EQ(plan.debts[0].apr, 99.99);
  EXPECT_DOUBLE_EQ(plan.debts[0].payment, 404.14);
}

TEST_F(HouseholdUpdateFormTest, ANameLeftAsItCameKeepsWhatThePageCannotShow) {
  plan.debts[0].name = "Café €";  // the page has no euro sign
  Then([this] { EXPECT_EQ(Value(kName, 6), "Caf\x82 ?") << Screen(); });
  // Tab without typing, then F7, stores the name untouched, keeping the character the page cannot
  // show. Typing at the end instead stores the text as displayed.
  Script("<Tab><F7>");
  HouseholdUpdateForm(plan, 0);
  EXPECT_EQ(plan.debts[0].name, "Café €");
  Script("<End>s<F7>");
  HouseholdUpdateForm(plan, 0);
  EXPECT_EQ(plan.debts[0].name, "Café ?s") << "typed over: the page's text";
}

}  // namespace
