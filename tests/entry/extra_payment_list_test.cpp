/*
 * Tests the helpers that keep one-time payments in month order. Sorting must keep the list order
 * among payments of one month. Adding or replacing a payment returns the index where it lands, so
 * callers can follow it. SamePayments compares month, amount and the third field, in list order.
 */
#include "entry/extra_payment_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each payment as month:amount.
std::string Listed(const std::vector<ExtraPayment>& payments) {
  std::string text;
  for (const ExtraPayment& p : payments) {
    // Amounts print as whole numbers, so these tests use whole amounts; the 2.5 case only uses
    // this text in its failure message.
    text += std::to_string(p.month) + ":" + std::to_string(static_cast<int>(p.amount)) + " ";
  }
  return text;
}

TEST(ExtraPaymentListTest, MonthOrderKeepsTheOrderWithinAMonth) {
  // The two month-3 payments keep 2 before 4, and the two month-9 payments keep 1 before 3.
  EXPECT_EQ(Listed(InMonthOrder({{9, 1}, {3, 2}, {9, 3}, {3, 4}, {1, 5}})),
            "1:5 3:2 3:4 9:1 9:3 ");
}

TEST(ExtraPaymentListTest, AddedAfterItsMonth) {
  std::vector<ExtraPayment> payments = {{3, 1}, {3, 2}, {9, 3}};
  // Trace: {3,4} goes after both month-3 payments, at 2; {1,5} goes before all, at 0; {12,6}
  // follows the five payments now listed, at 5.
  EXPECT_EQ(AddInMonthOrder(payments, {3, 4}), 2);
  EXPECT_EQ(AddInMonthOrder(payments, {1, 5}), 0);
  EXPECT_EQ(AddInMonthOrder(payments, {12, 6}), 5);
  EXPECT_EQ(Listed(payments), "1:5 3:1 3:2 3:4 9:3 12:6 ");
  std::vector<ExtraPayment> none;
  EXPECT_EQ(AddInMonthOrder(none, {7, 1}), 0);
}

TEST(ExtraPaymentListTest, ReplacedInPlaceOrMovedToItsNewMonth) {
  std::vector<ExtraPayment> payments = {{3, 1}, {3, 2}, {9, 3}};
  EXPECT_EQ(ReplaceInMonthOrder(payments, 0, {3, 7}), 0) << "the month stays: the place too";
  EXPECT_EQ(Listed(payments), "3:7 3:2 9:3 ");
  // Moved to month 9, the payment lands after the month-9 payment already there. After the first
  // entry is removed, that is index 2.
  EXPECT_EQ(ReplaceInMonthOrder(payments, 0, {9, 8}), 2);
  EXPECT_EQ(Listed(payments), "3:2 9:3 9:8 ");
  EXPECT_EQ(ReplaceInMonthOrder(payments, 2, {1, 9}), 0);
  EXPECT_EQ(Listed(payments), "1:9 3:2 9:3 ");
}

TEST(ExtraPaymentListTest, SamePayments) {
  const std::vector<ExtraPayment> a = {{3, 1, 1}, {9, 2, 2}};
  EXPECT_TRUE(SamePayments(a, a));
  // Each list differs from a in exactly one thing: length, order, month, amount, or the third
  // field alone.
  for (const std::vector<ExtraPayment>& b : std::vector<std::vector<ExtraPayment>>{
           {{3, 1, 1}},
           {{3, 1, 1}, {9, 2, 2}, {9, 2, 0}},
           {{9, 2, 2}, {3, 1, 1}},
           {{3, 1, 1}, {10, 2, 2}},
           {{3, 1, 1}, {9, 2.5, 2}},
           {{3, 1, 1}, {9, 2, 0}},  // typed again: no longer the file's table
       }) {
    EXPECT_FALSE(SamePayments(a, b)) << Listed(b);
  }
}

}  // namespace
