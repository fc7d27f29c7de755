/*
 * Tests the TOML plan file reader and writer. ReadTomlPlan parses text into a DebtPlan, or returns
 * false with an error that starts "file:line:column: message", and a second line quotes the source
 * line. TomlPlanText writes a plan out as text, and TomlPlanProblem names what would keep a plan
 * from reading back. LoadTomlPlanFile reads a file through the installed platform backend.
 * Expected amounts pass through Narrowed so they compare exactly with what the reader stores. The
 * refusal table checks only each error's first line, and it checks that a refused read leaves the
 * target plan unchanged.
 */
#include "files/toml_plan_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/temp_directory.h"
#include "plan/money.h"
#include "platform/machines/headless_backend.h"
#include "platform/platform.h"

namespace {

// Round-trips a value through ToBytes and FromBytes, so the expected amount equals the stored form
// bit for bit; the check after it shows that 999.99 itself differs from its narrowed form.
Money Narrowed(Money value) { return FromBytes(ToBytes(value).data()); }

// Every key of the file, with values away from every default.
const char* const kEveryKey = R"(format = 1                  # required
start = "2027-02"
pledge = 500.25
strategy = "custom"
plan = 2
months = 360

[[debt]]
name = "Store card"
balance = 999.99
apr = 26.99
payment = 50
minimum = "shrinking"
promo_apr = 0.0
promo_until = "2027-12"
order = 2

[[debt]]
name = "Hôme loan ñ 40 characters long, it is!!!"
balance = 250_000
apr = 6.75
payment = 1621.50
minimum = "fixed"
order = 1

[[extra]]
month = "2027-04"
amount = 2500.00

[[extra]]
month = "2028-01"
amount = 0.07
)";

// Every value differs from its default, so a key that is silently skipped shows up as a wrong
// default; start "2027-02" is split into first_year 2027 and start_month 2.
TEST(TomlPlanFileTest, EveryKeyIsReadIntoTheGeneralPlan) {
  DebtPlan plan;
  std::string error;
  ASSERT_TRUE(ReadTomlPlan(kEveryKey, "budget.toml", plan, error)) << error;
  EXPECT_EQ(plan.first_year, 2027);
  EXPECT_EQ(plan.start_month, 2);
  EXPECT_EQ(plan.pledge, Narrowed(500.25));
  EXPECT_EQ(plan.strategy, PayoffOrder::kCustom);
  EXPECT_EQ(plan.liquidation_plan, 2);
  EXPECT_EQ(plan.months, 360);
  ASSERT_EQ(plan.debts.size(), 2u);
  const Debt& card = plan.debts[0];
  EXPECT_EQ(card.name, "Store card");
  // Held as the 6-byte form holds it, not as the nearest double.
  EXPECT_EQ(card.balance, Narrowed(999.99));
  EXPECT_NE(card.balance, 999.99);
  EXPECT_EQ(card.apr, Narrowed(26.99));
  EXPECT_EQ(card.payment, 50);
  EXPECT_EQ(card.minimum, MinimumRule::kShrinking);
  EXPECT_EQ(card.promo_apr, 0);
  // Months are indexes counted from January of first_year, so December of the start year is 12.
  EXPECT_EQ(card.promo_until, 12);
  EXPECT_EQ(card.order, 2);
  const Debt& loan = plan.debts[1];
  // Forty characters with two non-ASCII letters is accepted; the refusal table shows that 41 is
  // refused, so the limit counts characters, not bytes.
  EXPECT_EQ(loan.name, "Hôme loan ñ 40 characters long, it is!!!");
  // The TOML digit separators in 250_000 read as the plain number.
  EXPECT_EQ(loan.balance, 250000);
  EXPECT_EQ(loan.apr, Narrowed(6.75));
  EXPECT_EQ(loan.payment, Narrowed(1621.50));
  EXPECT_EQ(loan.minimum, MinimumRule::kFixed);
  // A debt without promotion keys keeps promo_until at 0, which the later checks treat as no
  // promotion.
  EXPECT_EQ(loan.promo_until, 0);
  EXPECT_EQ(loan.order, 1);
  ASSERT_EQ(plan.extras.size(), 2u);
  EXPECT_EQ(plan.extras[0].month, 4);
  EXPECT_EQ(plan.extras[0].amount, 2500);
  // A month in the year after the start continues the count: January of the next year is 12 + 1 =
  // 13.
  EXPECT_EQ(plan.extras[1].month, 13);
  EXPECT_EQ(plan.extras[1].amount, Narrowed(0.07));
}

// Only format, start and the three required debt keys are given; every other setting and debt key
// must come back as its default.
TEST(TomlPlanFileTest, KeysLeftOutTakeTheirDefaults) {
  DebtPlan plan;
  std::string error;
  ASSERT_TRUE(ReadTomlPlan("format = 1\nstart = \"2030-12\"\n[[debt]]\nname = \"Car\"\n"
                           "balance = 5000\napr = 5\npayment = 150\n",
                           "car.toml", plan, error))
      << error;
  EXPECT_EQ(plan.first_year, 2030);
  EXPECT_EQ(plan.start_month, 12);
  EXPECT_EQ(plan.pledge, 0);
  // The default strategy when strategy is left out.
  EXPECT_EQ(plan.strategy, PayoffOrder::kHighestRate);
  EXPECT_EQ(plan.liquidation_plan, 1);
  EXPECT_EQ(plan.months, 600);
  EXPECT_EQ(plan.debts[0].minimum, MinimumRule::kFixed);
  // Order 0 marks a debt with no order of its own.
  EXPECT_EQ(plan.debts[0].order, 0);
  EXPECT_TRUE(plan.extras.empty());
}

// A promotion that covers the start month sets the interest the payment must beat; extras in
// one month stay separate entries (the engine adds them up).
TEST(TomlPlanFileTest, PromotionInTheStartMonthAndExtrasOfOneMonth) {
  DebtPlan plan;
  std::string error;
  // Without the promotion this would be refused, because 24 % on 1,000 is 20.00 a month and the
  // payment is 15. The promotion at rate 0 that covers the start month makes that month's interest
  // 0, so the payment beats it.
  ASSERT_TRUE(ReadTomlPlan("format = 1\nstart = \"2027-02\"\n"
                           "[[debt]]\nname = \"Card\"\nbalance = 1000\napr = 24\npayment = 15\n"
                           "promo_apr = 0\npromo_until = \"2027-02\"\n"
                           "[[extra]]\nmonth = \"2027-03\"\namount = 100\n"
                           "[[extra]]\nmonth = \"2027-03\"\namount = 50.5\n",
                           "card.toml", plan, error))
      << error;
  ASSERT_EQ(plan.extras.size(), 2u);
  // Two extras in the same month are both kept as given; the reader does not merge them.
  EXPECT_EQ(plan.extras[0].month, plan.extras[1].month);
}

std::string Debts(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    text += "[[debt]]\nname = \"D" + std::to_string(i) + "\"\nbalance = 100\napr = 1\n"
            "payment = 10\n";
  }
  return text;
}

// One refusal case: rule labels failures, text is the whole file, and refusal is the expected
// prefix of the error's first line.
struct BadFile {
  const char* rule;
  std::string text;
  const char* refusal;  // the first line of the message, after "bad.toml:"
};

const char* const kHead = "format = 1\nstart = \"2027-02\"\n";
// A debt whose keys are all right, for files that are wrong elsewhere.
const char* const kDebt = "[[debt]]\nname = \"Visa\"\nbalance = 1000\napr = 12\npayment = 50\n";

std::string WithDebt(const std::string& keys) {
  return std::string(kHead) + "[[debt]]\nname = \"Visa\"\n" + keys;
}

TEST(TomlPlanFileTest, EveryRuleRefusesWithTheFileTheLineAndTheColumn) {
  const std::string k = kHead;
  // A duplicate name is refused whatever the case and the leading blanks, so " VISA" clashes with
  // "Visa".
  const std::vector<BadFile> cases = {
      {"not TOML", k + "pledge = = 5\n" + kDebt, "3:10: "},
      {"format missing", std::string("start = \"2027-02\"\n") + kDebt,
       "1:1: format is missing: a plan file says format = 1"},
      {"later format", "format = 2\nstart = \"2027-02\"\nfrobs = 1\n",
       "1:10: this plan file is of format 2, written for a later version of Thornquillet; this "
       "one reads format 1"},
      {"format not a number", "format = \"1\"\n", "1:10: format must be 1"},
      {"start missing", std::string("format = 1\n") + kDebt,
       "1:1: start is missing: the first month paid, such as start = \"2027-02\""},
      {"start month 13", "format = 1\nstart = \"2027-13\"\n" + std::string(kDebt),
       "2:9: start must be a month written \"YYYY-MM\", such as \"2027-02\""},
      {"start without its zero", "format = 1\nstart = \"2027-2\"\n" + std::string(kDebt),
       "2:9: start must be a month written \"YYYY-MM\", such as \"2027-02\""},
      {"start a number", "format = 1\nstart = 2027\n" + std::string(kDebt),
       "2:9: start must be a month written \"YYYY-MM\", such as \"2027-02\""},
      {"pledge too large", k + "pledge = 1_000_000\n" + kDebt,
       "3:10: pledge must be from 0 to 999,999.99"},
      {"pledge negative", k + "pledge = -0.01\n" + kDebt,
       "3:10: pledge must be from 0 to 999,999.99"},
      {"pledge three decimals", k + "pledge = 1.005\n" + kDebt,
       "3:10: pledge has more than two decimals"},
      {"pledge as text", k + "pledge = \"500\"\n" + kDebt,
       "3:10: pledge must be a number, such as 1200 or 1200.50"},
      {"pledge with an exponent", k + "pledge = 5e2\n" + kDebt,
       "3:10: pledge must be written in plain digits, such as 1200.50"},
      {"strategy unknown", k + "strategy = \"snowball\"\n" + kDebt,
       "3:12: unknown strategy \"snowball\": highest-apr, highest-charge, quick-elimination, "
       "lowest-balance or custom"},
      {"plan 3", k + "plan = 3\n" + kDebt,
       "3:8: plan must be 1 (pledge from the first month) or 2 (from the second)"},
      {"plan with decimals", k + "plan = 1.0\n" + kDebt,
       "3:8: plan must be 1 (pledge from the first month) or 2 (from the second)"},
      {"months 0", k + "months = 0\n" + kDebt, "3:10: months must be a whole number from 1 to 600"},
      {"months 601", k + "months = 601\n" + kDebt,
       "3:10: months must be a whole number from 1 to 600"},
      {"unknown key", k + "pledg = 5\n" + kDebt,
       "3:1: unknown key \"pledg\" (did you mean \"pledge\"?)"},
      {"unknown debt key", WithDebt("  ballance = 1000\n"),
       "5:3: unknown key \"ballance\" (did you mean \"balance\"?)"},
      {"unknown extra key", k + kDebt + "[[extra]]\nmonth = \"2027-03\"\namout = 5\n",
       "10:1: unknown key \"amout\" (did you mean \"amount\"?)"},
      {"no debt", k, "1:1: the plan has no debts: add one with [[debt]]"},
      {"debt not a table", k + "debt = 5\n", "3:8: debt must be written as [[debt]] tables"},
      {"more than 100 debts", k + Debts(101),
       "503:1: more than 100 debts: a plan holds at most 100"},
      {"name missing", k + "[[debt]]\nbalance = 5\n", "3:1: debt 1 has no name"},
      {"name of 41 characters",
       k + "[[debt]]\nname = \"ééééééééééééééééééééééééééééééééééééééééé\"\n",
       "4:8: debt 1: name \"ééééééééééééééééééééééééééééééééééééééééé\" is longer than 40 "
       "characters"},
      {"name blank", k + "[[debt]]\nname = \"   \"\n",
       "4:8: debt 1: name must not be empty or blanks only"},
      {"name with a control character", k + "[[debt]]\nname = \"A\\u001bB\"\n",
       "4:8: debt 1: name must not hold control characters"},
      {"name twice", k + kDebt + "[[debt]]\nname = \" VISA\"\n",
       "9:8: debt 2: name \" VISA\" is used by debt 1 too (names are compared without regard to "
       "case)"},
      {"name a number", k + "[[debt]]\nname = 7\n", "4:8: debt 1: name must be text in double quotes"},
      {"balance missing", WithDebt("apr = 1\n"), "3:1: debt \"Visa\": balance is missing"},
      {"balance 0", WithDebt("balance = 0\n"),
       "5:11: debt \"Visa\": balance must be from 0.01 to 9,999,999.99"},
      {"balance too large", WithDebt("balance = 10_000_000\n"),
       "5:11: debt \"Visa\": balance must be from 0.01 to 9,999,999.99"},
      {"balance three decimals", WithDebt("balance = 12.345\n"),
       "5:11: debt \"Visa\": balance has more than two decimals"},
      {"apr missing", WithDebt("balance = 100\n"), "3:1: debt \"Visa\": apr is missing"},
      {"apr 100", WithDebt("balance = 100\napr = 100\n"),
       "6:7: debt \"Visa\": apr must be from 0 to 99.99"},
      {"apr negative", WithDebt("balance = 100\napr = -1\n"),
       "6:7: debt \"Visa\": apr must be from 0 to 99.99"},
      {"payment missing", WithDebt("balance = 100\napr = 1\n"),
       "3:1: debt \"Visa\": payment is missing"},
      {"payment only the interest", WithDebt("balance = 1000\napr = 24\npayment = 20\n"),
       "7:11: debt \"Visa\": payment 20.00 must be more than the first month's interest, 20.00"},
      {"payment below the rate after the promotion's end",
       WithDebt("balance = 1000\napr = 0\npayment = 5\npromo_apr = 12\n"
                "promo_until = \"2027-02\"\n"),
       "7:11: debt \"Visa\": payment 5.00 must be more than the first month's interest, 10.00"},
      {"payment 0 at no interest", WithDebt("balance = 1000\napr = 0\npayment = 0\n"),
       "7:11: debt \"Visa\": payment must be from 0.01 to 9,999,999.99"},
      {"minimum unknown", WithDebt("balance = 100\napr = 1\npayment = 5\nminimum = \"low\"\n"),
       "8:11: debt \"Visa\": minimum must be \"fixed\" or \"shrinking\""},
      {"promo_apr alone", WithDebt("balance = 100\napr = 1\npayment = 5\npromo_apr = 0\n"),
       "8:13: debt \"Visa\": promo_apr needs promo_until, the last month of the promotional rate"},
      {"promo_until alone",
       WithDebt("balance = 100\napr = 1\npayment = 5\npromo_until = \"2027-05\"\n"),
       "8:15: debt \"Visa\": promo_until needs promo_apr, the promotional rate"},
      {"promotion over before the start",
       WithDebt("balance = 100\napr = 1\npayment = 5\npromo_apr = 0\npromo_until = \"2027-01\"\n"),
       "9:15: debt \"Visa\": promo_until is before start, 2027-02"},
      {"custom without order", k + "strategy = \"custom\"\n" + kDebt, "4:1: debt \"Visa\" has no "
       "order: with strategy = \"custom\" every debt needs one"},
      {"order on some debts", k + kDebt + "order = 1\n[[debt]]\nname = \"Car\"\nbalance = 9\n"
       "apr = 0\npayment = 1\n", "9:1: debt \"Car\" has no order while debt \"Visa\" has one: "
       "give every debt an order, or none"},
      {"order twice", k + kDebt + "order = 1\n[[debt]]\nname = \"Car\"\nbalance = 9\n"
       "apr = 0\npayment = 1\norder = 1\n", "14:9: debt \"Car\": order 1 is given to debt "
       "\"Visa\" too"},
      {"order past the debts", k + kDebt + "order = 2\n",
       "8:9: debt \"Visa\": order must be a whole number from 1 to 1, the number of debts"},
      {"extra before the start", k + kDebt + "[[extra]]\nmonth = \"2027-01\"\namount = 5\n",
       "9:9: extra: month is before start, 2027-02"},
      {"extra after the last month",
       k + "months = 2\n" + kDebt + "[[extra]]\nmonth = \"2027-04\"\namount = 5\n",
       "10:9: extra: month is after the plan's last month, 2027-03"},
      {"extra month missing", k + kDebt + "[[extra]]\namount = 5\n",
       "8:1: extra: month is missing"},
      {"extra amount 0", k + kDebt + "[[extra]]\nmonth = \"2027-03\"\namount = 0\n",
       "10:10: extra: amount must be from 0.01 to 9,999,999.99"},
      {"extra amount three decimals",
       k + kDebt + "[[extra]]\nmonth = \"2027-03\"\namount = 0.001\n",
       "10:10: extra: amount has more than two decimals"},
      {"extra not tables", k + "extra = 5\n" + kDebt,
       "3:9: extra must be written as [[extra]] tables"},
  };
  // Each case reads into a fresh plan, so a failure in one case cannot leak into the next.
  for (const BadFile& bad : cases) {
    DebtPlan plan;
    // A value the reader would never produce from these files, so the check below can see whether
    // a refused read wrote anything.
    plan.pledge = 12;
    std::string error;
    EXPECT_FALSE(ReadTomlPlan(bad.text, "bad.toml", plan, error)) << bad.rule;
    // Only the first line is compared; the second quotes the offending source line and is tested
    // on its own below.
    const std::string first_line = error.substr(0, error.find('\n'));
    // Nine is the length of "bad.toml:", so the comparison is a prefix match: a refusal may stop
    // after the position, or after part of the message.
    EXPECT_EQ(first_line.substr(0, 9 + std::string(bad.refusal).size()),
              std::string("bad.toml:") + bad.refusal)
        << bad.rule;
    EXPECT_EQ(plan.pledge, 12) << bad.rule << ": a refused file changes nothing";
  }
}

// The second line quotes the line pointed at, escaped as every shown text is.
TEST(TomlPlanFileTest, TheRefusalQuotesItsLineWithControlCharactersEscaped) {
  // The file name holds an escape byte and the quoted line holds a tab; both must come out as
  // visible \x escapes rather than raw control bytes.
  DebtPlan plan;
  std::string error;
  EXPECT_FALSE(ReadTomlPlan(std::string(kHead) + "pledge = 1.005\t# a tab\n" + kDebt,
                            "b\x1b[1m.toml", plan, error));
  // The second line is four spaces, the line number, " | ", and then the line itself, without its
  // line break.
  EXPECT_EQ(error,
            "b\\x1b[1m.toml:3:10: pledge has more than two decimals\n"
            "    3 | pledge = 1.005\\x09# a tab");
}

// The columns count characters, as an editor does, not bytes.
TEST(TomlPlanFileTest, ColumnsCountCharacters) {
  DebtPlan plan;
  std::string error;
  EXPECT_FALSE(ReadTomlPlan(std::string(kHead) + kDebt + "[[debt]]\nname = \"Café\"\n"
                                                         "balance = 1\napr = 1\npayment = 1\n"
                                                         "[[debt]]\nname = \"Café\"\n",
                            "b.toml", plan, error));
  EXPECT_EQ(error.substr(0, error.find('\n')),
            "b.toml:14:8: debt 3: name \"Café\" is used by debt 2 too (names are compared "
            "without regard to case)");
  // "Ç" is two bytes: the balance is at column 35, byte 36.
  EXPECT_FALSE(ReadTomlPlan(std::string(kHead) +
                                "debt = [ { name = \"Ça\", balance = 1.005, apr = 1, payment = 1 } ]\n",
                            "b.toml", plan, error));
  // A value inside an inline table is still reported at its own line and character column.
  EXPECT_EQ(error.substr(0, error.find('\n')),
            "b.toml:3:35: debt \"Ça\": balance has more than two decimals");
}

// Awkward amounts and every kind of key, written and read back: the same plan, bit for bit.
TEST(TomlPlanFileTest, TextOfAPlanReadsBackAsTheSamePlanBitForBit) {
  // Settings sit at edges of their ranges: the largest pledge, and a month count that is not a
  // round number of years.
  DebtPlan plan;
  plan.first_year = 2031;
  plan.start_month = 11;
  plan.months = 437;
  plan.liquidation_plan = 2;
  plan.pledge = Narrowed(999999.99);
  plan.strategy = PayoffOrder::kCustom;
  // The amounts cover the smallest and largest balances plus values that binary floating point
  // cannot hold exactly, such as 0.1 and 0.3.
  const Money amounts[] = {999.99, 0.07, 0.01, 9999999.99, 1234567.89, 0.1, 0.3, 100000.01};
  // The names need escaping (quote, backslash), hold multi-byte characters, or carry leading and
  // trailing blanks, which must all survive the trip.
  const char* const names[] = {"Quote \" and \\ back", "Café € 😀", "  padded  ", "VISA GOLD   "};
  int order = 8;
  for (int i = 0; i < 8; ++i) {
    Debt debt;
    debt.name = std::string(names[i % 4]) + std::to_string(i);
    debt.balance = Narrowed(amounts[i]);
    // i * 12.37 runs from 0 to 86.59, inside the 0 to 99.99 limit.
    debt.apr = Narrowed(i * 12.37);
    // A payment equal to the balance is always more than one month's interest at these rates, so
    // no debt is refused on payment.
    debt.payment = debt.balance;
    debt.minimum = i % 2 ? MinimumRule::kShrinking : MinimumRule::kFixed;
    if (i % 3 == 0) {
      debt.promo_apr = Narrowed(0.99 * i);
      // i = 0, 3 and 6 give months 11, 50 and 89; 11 is the start month itself, so none ends
      // before the start.
      debt.promo_until = 11 + 13 * i;
    }
    // Orders run from 8 down to 1, distinct and covering 1 to 8 as the custom strategy needs.
    debt.order = order--;
    plan.debts.push_back(debt);
  }
  // Extra months run from 11 to 361; the last plan month is 11 + 437 − 1 = 447, so all of them
  // fall inside the plan.
  for (int i = 0; i < 8; ++i) plan.extras.push_back({11 + 50 * i, Narrowed(amounts[i])});

  DebtPlan read;
  std::string error;
  ASSERT_TRUE(ReadTomlPlan(TomlPlanText(plan), "round.toml", read, error)) << error;
  // The writer must be deterministic: the text of the plan read back equals the text it was read
  // from.
  EXPECT_EQ(TomlPlanText(read), TomlPlanText(plan));
  EXPECT_EQ(read.first_year, plan.first_year);
  EXPECT_EQ(read.start_month, plan.start_month);
  EXPECT_EQ(read.months, plan.months);
  EXPECT_EQ(read.liquidation_plan, plan.liquidation_plan);
  EXPECT_EQ(read.pledge, plan.pledge);
  EXPECT_EQ(read.strategy, plan.strategy);
  ASSERT_EQ(read.debts.size(), plan.debts.size());
  for (std::size_t i = 0; i < plan.debts.size(); ++i) {
    const Debt& a = plan.debts[i];
    const Debt& b = read.debts[i];
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.balance, a.balance) << a.name;
    EXPECT_EQ(b.apr, a.apr) << a.name;
    EXPECT_EQ(b.payment, a.payment) << a.name;
    EXPECT_EQ(b.minimum, a.minimum) << a.name;
    EXPECT_EQ(b.promo_apr, a.promo_apr) << a.name;
    EXPECT_EQ(b.promo_until, a.promo_until) << a.name;
    EXPECT_EQ(b.order, a.order) << a.name;
  }
  ASSERT_EQ(read.extras.size(), plan.extras.size());
  for (std::size_t i = 0; i < plan.extras.size(); ++i) {
    EXPECT_EQ(read.extras[i].month, plan.extras[i].month);
    EXPECT_EQ(read.extras[i].amount, plan.extras[i].amount);
  }
  // An empty string means TomlPlanProblem finds nothing that would stop the text from reading
  // back.
  EXPECT_EQ(TomlPlanProblem(plan), "");
}

TEST(TomlPlanFileTest, AProblemIsNamedWhenThePlanWouldNotReadBack) {
  DebtPlan plan;
  plan.first_year = 2027;
  // Two debts whose names differ only in case; TomlPlanProblem must name the same clash the reader
  // would refuse.
  plan.debts = {{"VISA", 1000, 12, 50}, {"visa", 2000, 12, 60}};
  EXPECT_EQ(TomlPlanProblem(plan),
            "debt 2: name \"visa\" is used by debt 1 too (names are compared without regard to "
            "case)");
  plan.debts.pop_back();
  plan.debts[0].payment = 10;  // only the interest of 1,000 at 12 %
  EXPECT_EQ(TomlPlanProblem(plan),
            "debt \"VISA\": payment 10.00 must be more than the first month's interest, 10.00");
  plan.debts[0].payment = 12.345;  // a hand-made plan file's amount the .toml cannot hold
  // Two decimals are enough for 10.00 and 12.35, so this message arises only from the amount's
  // third decimal.
  EXPECT_EQ(TomlPlanProblem(plan), "an amount or rate has more than two decimals");
}

// Installs a headless backend for each test and uninstalls it in the destructor. Both members
// exist when the constructor body runs, and machine is still alive while the destructor body runs,
// so the platform never points at a destroyed backend.
class TomlPlanLoadTest : public ::testing::Test {
 protected:
  TomlPlanLoadTest() { platform::Install(&machine); }
  ~TomlPlanLoadTest() override { platform::Install(nullptr); }
  platform::HeadlessBackend machine;
  TemporaryDirectory directory;
};

TEST_F(TomlPlanLoadTest, AFileIsReadWholeAndFailuresGiveTheSystemsReason) {
  std::string text = std::string(kHead) + kDebt;
  text += std::string(40000, '#') + "\n";  // longer than one read
  TemporaryDirectory::WriteBytes("plan.toml", std::vector<uint8_t>(text.begin(), text.end()));
  DebtPlan plan;
  std::string error;
  // The file holds the head, one debt and a long comment line, so a reader that stopped after one
  // read would lose the end of the file.
  ASSERT_TRUE(LoadTomlPlanFile("plan.toml", plan, error)) << error;
  EXPECT_EQ(plan.debts.size(), 1u);

  // The error names the file only and gives the system's reason, with no line or column.
  EXPECT_FALSE(LoadTomlPlanFile("gone.toml", plan, error));
  EXPECT_EQ(error, "gone.toml: no such file");

  // 2 << 20 is 2,097,152 bytes, twice the 1 MiB limit, so the size check refuses the file whatever
  // it holds.
  const std::string huge(2 << 20, '#');
  TemporaryDirectory::WriteBytes("huge.toml", std::vector<uint8_t>(huge.begin(), huge.end()));
  EXPECT_FALSE(LoadTomlPlanFile("huge.toml", plan, error));
  EXPECT_EQ(error, "huge.toml: too large for a plan file (more than 1 MiB)");
}

}  // namespace
