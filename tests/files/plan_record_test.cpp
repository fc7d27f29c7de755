/*
 * Checks the byte layout of a plan record and the rules DecodePlanRecord enforces. Encoding is
 * compared with stored forms and hand-written records from plan_fixtures, so neither direction is
 * checked only against itself. A decode either takes over a whole valid record or refuses it and
 * leaves the plan untouched. Refusals cover bad markers, out-of-range settings, money that would
 * display beyond the forms' limits and malformed names, and a fuzz run checks these guarantees on
 * random input.
 */
#include "files/plan_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "plan/money.h"
#include "files/plan_fixtures.h"

namespace {

using plan_fixtures::HandRecord;
using plan_fixtures::SamePlan;
using plan_fixtures::SamplePlan;
using plan_fixtures::TwoCreditorRecord;
using namespace plan_fixtures::stored;

// Round-trips a value through its stored form, giving what a save followed by a load would yield.
Money Narrowed(Money value) { return FromBytes(ToBytes(value).data()); }

TEST(PlanRecordTest, SavedRecordIsByteExact) {
  // The values 1200, 15, 999 and 1 are used because the fixtures give their stored forms byte for
  // byte. The offsets follow from 30 rows of 6-byte values: rates run from 9 to the first marker
  // at 189, ratios from 190 to the marker at 370, balances from 371 to the marker at 551, payments
  // from 552 to 731, and 30 name slots of 13 bytes start at 732 and end at 1122.
  Plan plan = SamplePlan();
  plan.PledgeMoney = 1200;
  plan.Creditors[1].APR = 15;
  plan.Creditors[1].Balance = 999;
  plan.Creditors[1].MinimumPayment = 1;
  const PlanRecord record = EncodePlanRecord(plan);

  ASSERT_EQ(record.size(), 1122u);
  EXPECT_EQ(record[0], kQuickElimination);
  EXPECT_EQ(record[1], 2);
  EXPECT_EQ(record[2], 11);
  EXPECT_EQ(std::vector<uint8_t>(record.begin() + 3, record.begin() + 9), std::vector<uint8_t>(k1200));
  EXPECT_EQ(std::vector<uint8_t>(record.begin() + 9, record.begin() + 15),
            std::vector<uint8_t>(kFifteen));
  EXPECT_EQ(std::vector<uint8_t>(record.begin() + 371, record.begin() + 377),
            std::vector<uint8_t>(k999));
  EXPECT_EQ(std::vector<uint8_t>(record.begin() + 552, record.begin() + 558),
            std::vector<uint8_t>(kOne));
  EXPECT_EQ(record[189], 1);
  EXPECT_EQ(record[370], 0);
  EXPECT_EQ(record[551], 0);
  // The stale ratio of unused row 7 is kept; the other unused rows are zero.
  EXPECT_EQ(FromBytes(record.data() + 190 + 6 * 6), 0.125);
  // Row 8's ratio starts at 190 + 6 * 7 = 232 and must be six zero bytes.
  EXPECT_EQ(std::vector<uint8_t>(record.begin() + 190 + 6 * 7, record.begin() + 190 + 6 * 8),
            std::vector<uint8_t>(6, 0));

  // Row 1's slot is a length byte, then 12 name bytes; the length is 12 because the name's
  // trailing blanks are kept.
  const std::vector<uint8_t> first_slot(record.begin() + 732, record.begin() + 745);
  EXPECT_EQ(first_slot, (std::vector<uint8_t>{12, 'V', 'I', 'S', 'A', ' ', 'G', 'O', 'L', 'D', ' ',
                                              ' ', ' '}));
  // Row 2's slot starts at 732 + 13 = 745; a 4-character name leaves 8 bytes padded with 0xFF.
  const std::vector<uint8_t> short_slot(record.begin() + 745, record.begin() + 758);
  std::vector<uint8_t> expected_short = {4, 'A', 'U', 'T', 'O'};
  expected_short.resize(13, 0xFF);
  EXPECT_EQ(short_slot, expected_short);
  // Unused rows store length 0 with all 12 name bytes 0xFF, the same fill HandRecord starts from.
  std::vector<uint8_t> unused(13, 0xFF);
  unused[0] = 0;
  for (int row = 4; row <= 30; ++row) {
    const std::size_t slot = 732 + 13 * (row - 1);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + slot, record.begin() + slot + 13), unused)
        << "row " << row;
  }
}

// The plan starts as SamplePlan, with a third creditor and a stale ratio in row 7, so the test
// shows that decoding replaces every row while leaving the file name as the caller set it.
TEST(PlanRecordTest, HandBuiltRecordLoadsToTheExpectedPlan) {
  Plan plan = SamplePlan();
  ASSERT_TRUE(DecodePlanRecord(TwoCreditorRecord().Record(), plan));
  EXPECT_EQ(plan.CreditorCount, 2);
  EXPECT_EQ(plan.PayoffStrategy, kHighestFinanceCharge);
  EXPECT_EQ(plan.LiquidationPlan, 2);
  EXPECT_EQ(plan.StartMonth, 3);
  EXPECT_EQ(plan.PledgeMoney, 1200);
  EXPECT_EQ(plan.Creditors[1].CreditorName.View(), "VISA");
  EXPECT_EQ(plan.Creditors[1].APR, 15);
  EXPECT_EQ(plan.Creditors[1].Balance, 999);
  EXPECT_EQ(plan.Creditors[1].MinimumPayment, 15);
  // Row 1's ratio is read from offset 190, where kOne was written; it is taken as stored, not
  // recomputed as 15 / 999.
  EXPECT_EQ(plan.Creditors[1].PaymentRatio, 1);
  EXPECT_EQ(plan.Creditors[2].CreditorName.View(), "BANK LOAN");
  EXPECT_EQ(plan.Creditors[2].APR, 0);
  EXPECT_EQ(plan.Creditors[2].Balance, 1200);
  EXPECT_EQ(plan.Creditors[2].MinimumPayment, 1);
  for (int row = 3; row <= 30; ++row) {
    EXPECT_TRUE(plan.Creditors[row].CreditorName.Empty()) << row;
    EXPECT_EQ(plan.Creditors[row].Balance, 0) << row;
    EXPECT_EQ(plan.Creditors[row].PaymentRatio, 0) << row << ": the old ratio is replaced too";
  }
  EXPECT_EQ(plan.CurrentFileName.View(), "SAMPLE") << "the caller sets the name";
}

TEST(PlanRecordTest, SaveThenLoadGivesTheSamePlan) {
  const Plan original = SamplePlan();
  Plan expected = original;
  // Saving narrows every value to its stored form, so the expected plan is narrowed the same way
  // before comparing.
  expected.PledgeMoney = Narrowed(expected.PledgeMoney);
  for (Creditor& c : expected.Creditors) {
    c.APR = Narrowed(c.APR);
    c.Balance = Narrowed(c.Balance);
    c.MinimumPayment = Narrowed(c.MinimumPayment);
    c.PaymentRatio = Narrowed(c.PaymentRatio);
  }
  Plan loaded;
  loaded.CurrentFileName = "SAMPLE";
  ASSERT_TRUE(DecodePlanRecord(EncodePlanRecord(original), loaded));
  EXPECT_TRUE(SamePlan(loaded, expected));
  EXPECT_EQ(EncodePlanRecord(loaded), EncodePlanRecord(original)) << "a second save is identical";
  // Narrowing stays below a cent: each balance shows the same with two decimals.
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(MoneyText(loaded.Creditors[row].Balance, 0, 2),
              MoneyText(original.Creditors[row].Balance, 0, 2));
  }
}

TEST(PlanRecordTest, NameLengthBytesBeyondTwelveAreCut) {
  HandRecord r = TwoCreditorRecord();
  // A length byte of 200 would run past the 12-byte slot; the decoder caps it at 12 and reads the
  // letters that follow.
  r.At(732, {200, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'});
  Plan plan;
  ASSERT_TRUE(DecodePlanRecord(r.Record(), plan));
  EXPECT_EQ(plan.Creditors[1].CreditorName.View(), "ABCDEFGHIJKL");
}

// One refusal: the given bytes are written over TwoCreditorRecord starting at offset.
struct RefusalCase {
  const char* what;
  std::size_t offset;
  std::vector<uint8_t> bytes;
};

TEST(PlanRecordTest, RefusesWrongMarkersAndValuesThatWouldBreakThePlanner) {
  const auto money = [](Money value) {
    const StoredMoney b = ToBytes(value);
    return std::vector<uint8_t>(b.begin(), b.end());
  };
  // Offsets 371 and 377 are the balances of rows 1 and 2, 552 and 558 their payments, 9 row 1's
  // rate and 3 the pledge money. Limits are judged on the shown value: 99.996 rounds to 100.00 and
  // is refused, while 99.99 is accepted in the next test. Likewise 0.004 rounds to a zero balance.
  // Clearing the length byte at 732 leaves an unnamed row before a named one.
  const RefusalCase cases[] = {
      {"first marker 0", 189, {0}},
      {"second marker 1", 370, {1}},
      {"third marker 2", 551, {2}},
      {"start month 0", 2, {0}},
      {"start month 13", 2, {13}},
      {"liquidation plan 0", 1, {0}},
      {"liquidation plan 3", 1, {3}},
      {"strategy 3", 0, {3}},
      {"named row with balance 0", 371, money(0)},
      {"named row with a negative balance", 377, money(-50)},
      {"balance far above the forms' limit", 371, money(5e6)},
      {"huge balance", 371, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"negative rate", 9, money(-1)},
      {"rate of 150 %", 9, money(150)},
      {"rate that shows as 100.00", 9, money(99.996)},
      {"balance that shows as 100000.00", 371, money(99999.996)},
      {"payment that shows as 100000.00", 552, money(100000)},
      {"pledge money that shows as 100000.00", 3, money(99999.996)},
      {"negative minimum payment", 552, money(-0.01)},
      {"minimum payment far too large", 558, money(1e9)},
      {"negative pledge money", 3, money(-5)},
      {"pledge money far too large", 3, money(2e5)},
      {"gap: row 1 unnamed before the named row 2", 732, {0}},
      {"escape code in a name", 733, {0x1B}},
      {"form feed in a name", 746 + 3, {0x0C}},
      {"delete code in a name", 746, {0x7F}},
      {"name of blanks only", 733, {' ', ' ', ' ', ' '}},
      {"balance that shows as 0.00", 371, money(0.004)},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh valid record, so only its own change can cause the refusal.
    PlanRecord record = TwoCreditorRecord().Record();
    std::copy(c.bytes.begin(), c.bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(c.offset));
    Plan plan = SamplePlan();
    EXPECT_FALSE(DecodePlanRecord(record, plan));
    EXPECT_TRUE(SamePlan(plan, SamplePlan())) << "a refused record changes nothing";
  }
}

TEST(PlanRecordTest, AcceptsValuesAtTheFormsLimitsAndIgnoresUnusedRows) {
  const auto put = [](PlanRecord& record, std::size_t offset, Money value) {
    const StoredMoney b = ToBytes(value);
    std::copy(b.begin(), b.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
  };
  PlanRecord record = TwoCreditorRecord().Record();
  put(record, 9, 99.99);
  put(record, 371, 99999.99);
  put(record, 552, 99999.99);
  put(record, 3, 99999.99);
  put(record, 371 + 6 * 10, -7);  // row 11 is unused: its values are ignored by every reader
  put(record, 190 + 6 * 10, 42);
  // Month 12 is accepted where 13 is refused, and strategy 0 is accepted where 3 is refused.
  record[2] = 12;
  record[0] = 0;
  record[733] = ' ';   // the lowest and highest characters a name may be typed with,
  record[734] = '~';   // and a code page letter from another writer
  record[735] = 0x81;
  Plan plan;
  ASSERT_TRUE(DecodePlanRecord(record, plan));
  EXPECT_EQ(plan.CreditorCount, 2);
  // The three bytes overwrite the start of row 1's four-letter name, leaving its last letter A.
  EXPECT_EQ(plan.Creditors[1].CreditorName.View(), " ~\x81" "A");
  // Row 11's negative balance is taken over as it stands, because only named rows are checked.
  EXPECT_EQ(plan.Creditors[11].Balance, -7);
}

// Random and mutated records: nothing crashes, a refused record leaves the plan as it was, and
// what is taken over is always a plan the planner can work with.
TEST(PlanRecordTest, FuzzedRecordsNeverCorruptThePlan) {
  // A fixed seed makes every run see the same records, so a failing round number can be replayed.
  std::mt19937 random(20260611u);
  const PlanRecord valid = EncodePlanRecord(SamplePlan());
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<std::size_t> offset(0, kPlanRecordSize - 1);
  int taken = 0, refused = 0;
  for (int round = 0; round < 20000; ++round) {
    PlanRecord record = valid;
    // Every fourth round is fully random except the three markers, which are restored so the
    // record gets past the marker checks and reaches the field checks.
    if (round % 4 == 0) {
      for (uint8_t& b : record) b = static_cast<uint8_t>(byte(random));
      record[189] = 1;
      record[370] = 0;
      record[551] = 0;
    } else {
      // Other rounds change 1 to 7 random bytes of a valid record; round 5, for example, changes 1
      // + 5 % 7 = 6 bytes.
      const int flips = 1 + round % 7;
      for (int i = 0; i < flips; ++i) record[offset(random)] = static_cast<uint8_t>(byte(random));
    }
    Plan plan = SamplePlan();
    if (!DecodePlanRecord(record, plan)) {
      ++refused;
      ASSERT_TRUE(SamePlan(plan, SamplePlan())) << "round " << round;
      continue;
    }
    ++taken;
    ASSERT_GE(plan.StartMonth, 1);
    ASSERT_LE(plan.StartMonth, 12);
    ASSERT_TRUE(std::isfinite(plan.PledgeMoney));
    for (int row = 1; row <= kMaxCreditors; ++row) {
      const Creditor& c = plan.Creditors[row];
      ASSERT_TRUE(std::isfinite(c.APR) && std::isfinite(c.Balance) &&
                  std::isfinite(c.MinimumPayment) && std::isfinite(c.PaymentRatio))
          << "round " << round << " row " << row;
      // The count and the names must agree: rows up to CreditorCount are named and every later row
      // is unnamed.
      ASSERT_EQ(row <= plan.CreditorCount, !c.CreditorName.Empty()) << "round " << round;
      if (row <= plan.CreditorCount) {
        ASSERT_GT(c.Balance, 0) << "round " << round;
      }
    }
  }
  // Both outcomes must occur, or the generator exercised only one path.
  EXPECT_GT(taken, 0) << "the mutations should leave some records loadable";
  EXPECT_GT(refused, 0);
}

}  // namespace
