// Plans for the plan file tests: a sample plan with known values, a record written by hand,
// and a comparison that names the first field that differs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "files/plan_record.h"
#include "plan/plan.h"

namespace plan_fixtures {

inline void SetRow(Plan& plan, int row, const char* name, Money rate, Money balance,
                   Money payment) {
  Creditor& c = plan.Creditors[row];
  c.CreditorName = name;
  c.APR = rate;
  c.Balance = balance;
  c.MinimumPayment = payment;
  c.PaymentRatio = payment / balance;
}

// Three creditors with names of 12, 4 and 12 characters, unusual settings and a stale payment
// ratio in an unused row (which a save must keep).
inline Plan SamplePlan() {
  Plan plan;
  plan.PayoffStrategy = kQuickElimination;
  plan.LiquidationPlan = 2;
  plan.StartMonth = 11;
  plan.PledgeMoney = 250.75;
  SetRow(plan, 1, "VISA GOLD   ", 18.9, 1234.56, 45.5);
  SetRow(plan, 2, "AUTO", 0, 99999.99, 99999.99);
  SetRow(plan, 3, "STORE CARD 9", 99.99, 0.01, 0.01);
  plan.CreditorCount = 3;
  plan.Creditors[7].PaymentRatio = 0.125;
  plan.CurrentFileName = "SAMPLE";
  return plan;
}

// A record written out by hand from the format table, without the code under test.
class HandRecord {
 public:
  HandRecord() {
    bytes_.fill(0);
    bytes_[189] = 1;
    for (int row = 1; row <= 30; ++row) {
      const std::size_t slot = 732 + 13 * (row - 1);
      for (std::size_t i = 1; i < 13; ++i) bytes_[slot + i] = 0xFF;
    }
  }
  HandRecord& At(std::size_t offset, std::initializer_list<uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    return *this;
  }
  HandRecord& Name(int row, const std::string& name) {
    const std::size_t slot = 732 + 13 * (row - 1);
    bytes_[slot] = static_cast<uint8_t>(name.size());
    std::memcpy(&bytes_[slot + 1], name.data(), name.size());
    return *this;
  }
  const PlanRecord& Record() const { return bytes_; }

 private:
  PlanRecord bytes_{};
};

// Stored forms of known values.
namespace stored {
inline const std::initializer_list<uint8_t> kOne = {0x81, 0, 0, 0, 0, 0};
inline const std::initializer_list<uint8_t> kFifteen = {0x84, 0, 0, 0, 0, 0x70};
inline const std::initializer_list<uint8_t> k999 = {0x8A, 0, 0, 0, 0xC0, 0x79};
inline const std::initializer_list<uint8_t> k1200 = {0x8B, 0, 0, 0, 0, 0x16};
}  // namespace stored

// Two creditors: VISA (15 %, 999.00, 15.00) and BANK LOAN (0 %, 1200.00, 1.00).
inline HandRecord TwoCreditorRecord() {
  using namespace stored;
  HandRecord r;
  r.At(0, {2}).At(1, {2}).At(2, {3}).At(3, k1200);
  r.At(9, kFifteen).At(371, k999).At(552, kFifteen).At(190, kOne);
  r.At(377, k1200).At(558, kOne);
  r.Name(1, "VISA").Name(2, "BANK LOAN");
  return r;
}

inline ::testing::AssertionResult SamePlan(const Plan& a, const Plan& b) {
  auto differ = [](const std::string& what) {
    return ::testing::AssertionFailure() << what << " differs";
  };
  if (a.CreditorCount != b.CreditorCount) return differ("CreditorCount");
  if (a.StartMonth != b.StartMonth) return differ("StartMonth");
  if (a.LiquidationPlan != b.LiquidationPlan) return differ("LiquidationPlan");
  if (a.PayoffStrategy != b.PayoffStrategy) return differ("PayoffStrategy");
  if (a.PledgeMoney != b.PledgeMoney) return differ("PledgeMoney");
  if (!(a.CurrentFileName == b.CurrentFileName.View())) return differ("CurrentFileName");
  for (int row = 1; row <= kMaxCreditors; ++row) {
    const Creditor& x = a.Creditors[row];
    const Creditor& y = b.Creditors[row];
    const std::string where = "row " + std::to_string(row) + " ";
    if (!(x.CreditorName == y.CreditorName.View())) return differ(where + "name");
    if (x.APR != y.APR) return differ(where + "APR");
    if (x.Balance != y.Balance) return differ(where + "Balance");
    if (x.MinimumPayment != y.MinimumPayment) return differ(where + "MinimumPayment");
    if (x.PaymentRatio != y.PaymentRatio) return differ(where + "PaymentRatio");
  }
  return ::testing::AssertionSuccess();
}

}  // namespace plan_fixtures
