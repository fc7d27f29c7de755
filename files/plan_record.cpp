/*
 * Converts a Plan to and from the fixed 1122-byte record: settings bytes, four 30-row tables of
 * 6-byte money values, and 30 length-prefixed name slots at the offsets of plan_record. Encoding
 * writes every row, used or not. Decoding checks the three marker bytes, builds a copy of the plan
 * from the record, and copies it back only when IsSoundLoadedPlan accepts it.
 */
#include "files/plan_record.h"

#include <algorithm>
#include <string_view>

#include "plan/money.h"
#include "files/loaded_plan_check.h"

using namespace plan_record;

namespace {

constexpr uint8_t kUnusedByte = 0xFF;

// Rows count from 1, so row 30 of the rate table starts at 9 + 6 × 29 = 183 and ends at 188, just
// before the first marker at 189.
std::size_t RowOffset(std::size_t table, int row) { return table + kMoneySize * (row - 1); }

void PutMoney(PlanRecord& record, std::size_t offset, Money value) {
  const StoredMoney bytes = ToBytes(value);
  std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
}

Money GetMoney(const PlanRecord& record, std::size_t offset) {
  return FromBytes(record.data() + offset);
}

bool MarkersRight(const PlanRecord& record) {
  // These markers are the only check made before any value is read.
  return record[kFirstMarkerOffset] == 1 && record[kSecondMarkerOffset] == 0 &&
         record[kThirdMarkerOffset] == 0;
}

}  // namespace

PlanRecord EncodePlanRecord(const Plan& plan) {
  PlanRecord record{};
  record[kStrategyOffset] = plan.PayoffStrategy;
  record[kLiquidationPlanOffset] = plan.LiquidationPlan;
  record[kStartMonthOffset] = plan.StartMonth;
  PutMoney(record, kPledgeMoneyOffset, plan.PledgeMoney);
  record[kFirstMarkerOffset] = 1;
  record[kSecondMarkerOffset] = 0;
  record[kThirdMarkerOffset] = 0;
  for (int row = 1; row <= kMaxCreditors; ++row) {
    const Creditor& creditor = plan.Creditors[row];
    PutMoney(record, RowOffset(kRateOffset, row), creditor.APR);
    PutMoney(record, RowOffset(kRatioOffset, row), creditor.PaymentRatio);
    PutMoney(record, RowOffset(kBalanceOffset, row), creditor.Balance);
    PutMoney(record, RowOffset(kPaymentOffset, row), creditor.MinimumPayment);

    // Each slot is a length byte followed by kNameLength bytes for the name.
    uint8_t* slot = record.data() + kNameOffset + kNameSlotSize * (row - 1);
    const std::string_view name = creditor.CreditorName.View();
    // The fill runs first, so the copied name overwrites its start and FF remains only after it.
    std::fill(slot + 1, slot + kNameSlotSize, kUnusedByte);
    slot[0] = static_cast<uint8_t>(name.size());
    std::copy(name.begin(), name.end(), slot + 1);
  }
  return record;
}

bool DecodePlanRecord(const PlanRecord& record, Plan& plan) {
  if (!MarkersRight(record)) return false;
  // Starting from a copy keeps the fields the record does not hold, such as the file name and
  // results.
  Plan loaded = plan;
  // The record stores no count; it is rebuilt from the non-empty names.
  loaded.CreditorCount = 0;
  loaded.LiquidationPlan = record[kLiquidationPlanOffset];
  loaded.PayoffStrategy = record[kStrategyOffset];
  loaded.StartMonth = record[kStartMonthOffset];
  loaded.PledgeMoney = GetMoney(record, kPledgeMoneyOffset);
  for (int row = 1; row <= kMaxCreditors; ++row) {
    const uint8_t* slot = record.data() + kNameOffset + kNameSlotSize * (row - 1);
    // Clamping the length byte keeps a damaged record from reading past the slot into the next
    // one.
    const std::size_t length = std::min<std::size_t>(slot[0], kNameLength);
    Creditor& creditor = loaded.Creditors[row];
    creditor.CreditorName = std::string_view(reinterpret_cast<const char*>(slot + 1), length);
    // Names in rows 1 and 3 give a count of 2, and the soundness check then refuses empty row 2 as
    // a gap.
    if (!creditor.CreditorName.Empty()) ++loaded.CreditorCount;
  }
  for (int row = 1; row <= kMaxCreditors; ++row) {
    Creditor& creditor = loaded.Creditors[row];
    creditor.APR = GetMoney(record, RowOffset(kRateOffset, row));
    creditor.Balance = GetMoney(record, RowOffset(kBalanceOffset, row));
    creditor.MinimumPayment = GetMoney(record, RowOffset(kPaymentOffset, row));
    creditor.PaymentRatio = GetMoney(record, RowOffset(kRatioOffset, row));
  }
  // `plan` is replaced only after the whole copy passes.
  if (!IsSoundLoadedPlan(loaded)) return false;
  plan = loaded;
  return true;
}
