// The plan file's one record: 1122 bytes, settings, four tables of 6-byte reals separated by
// marker bytes, and the 30 creditor names. Only the length and the markers identify a plan file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "plan/plan.h"

constexpr std::size_t kPlanRecordSize = 1122;
using PlanRecord = std::array<uint8_t, kPlanRecordSize>;

namespace plan_record {

constexpr std::size_t kStrategyOffset = 0;
constexpr std::size_t kLiquidationPlanOffset = 1;
constexpr std::size_t kStartMonthOffset = 2;
constexpr std::size_t kPledgeMoneyOffset = 3;
constexpr std::size_t kRateOffset = 9;
constexpr std::size_t kFirstMarkerOffset = 189;
constexpr std::size_t kRatioOffset = 190;
constexpr std::size_t kSecondMarkerOffset = 370;
constexpr std::size_t kBalanceOffset = 371;
constexpr std::size_t kThirdMarkerOffset = 551;
constexpr std::size_t kPaymentOffset = 552;
constexpr std::size_t kNameOffset = 732;
constexpr std::size_t kMoneySize = 6;
constexpr std::size_t kNameSlotSize = 1 + kNameLength;

}  // namespace plan_record

// The record of the plan as it is: all 30 rows in the table's current order; name slots are
// filled with FF after the name.
PlanRecord EncodePlanRecord(const Plan& plan);

// Takes the settings and all 30 rows over from the record when its markers are right and its
// values are sound (see IsSoundLoadedPlan); the file name and the results are not touched.
// False leaves the plan as it was.
bool DecodePlanRecord(const PlanRecord& record, Plan& plan);
