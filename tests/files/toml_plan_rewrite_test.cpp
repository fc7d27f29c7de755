/*
 * Tests TomlPlanTextOver, which saves a DebtPlan over the text it was read from. Lines whose
 * values did not change keep every byte: comments, spacing, underscores, line breaks and key
 * order. Changed values, added keys, new tables and cut tables are written so that the rest stays
 * put. SavedOver checks that each result reads back through ReadTomlPlan as the same plan under
 * SameDebtPlan. Fixed cases compare the output with kHandWritten plus exact replacements. A
 * randomized test applies edits of every kind, brings the plan within the file's rules with
 * KeepRules, and checks that a comment line stays exactly when the table that owns it is still
 * claimed by a debt's or extra's table number.
 */
#include "files/toml_plan_rewrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "files/toml_plan_file.h"
#include "plan/money.h"
#include "plan/plan.h"

namespace {

// A plan file as a person keeps it: comments above tables, after values and on their own,
// blank lines, `_` in numbers, keys in an order of their own, a name beyond ASCII.
const char* const kHandWritten = R"toml(# Our household plan, kept by hand.
format = 1
strategy = "highest-apr"   # the default, written anyway
start = "2027-02"          # the first month paid
pledge = 1_250.50

# --- Debts, the biggest first ---

# The house: a fixed rate until 2035.
[[debt]]
name = "Home loan"
apr = 6.75                 # fixed
balance = 250_000
payment = 1_621.50
order = 2

# Zoë's card, no interest
# until the end of 2027.
[[debt]]
order = 1
balance = 1200.00
name = "Store card (Zoë)"  # hers
apr = 26.99
payment = 50
minimum = "shrinking"
promo_apr = 0.0            # no interest up to December 2027
promo_until = "2027-12"

[[debt]]                   # the car
name = "Car"
balance = 18_400.00
apr = 4.9
payment = 385
order = 3
# paid off early if the bonus comes

# One-time payments
[[extra]]                  # a tax refund in April
month = "2027-04"
amount = 2_500

# end of plan
)toml";

// The store card's own lines, and the blank line above them.
const char* const kStoreCardTable = R"toml(
# Zoë's card, no interest
# until the end of 2027.
[[debt]]
order = 1
balance = 1200.00
name = "Store card (Zoë)"  # hers
apr = 26.99
payment = 50
minimum = "shrinking"
promo_apr = 0.0            # no interest up to December 2027
promo_until = "2027-12"
)toml";

// Converts whole cents through the byte form, so Cents(190) equals a stored 1.90 exactly; dividing
// by 100.0 alone could differ from the stored value.
Money Cents(long cents) { return FromBytes(ToBytes(cents / 100.0).data()); }

// A parse failure is recorded as a test failure, but the plan is still returned so the remaining
// checks run.
DebtPlan PlanOf(const std::string& text) {
  DebtPlan plan;
  std::string error;
  EXPECT_TRUE(ReadTomlPlan(text, "plan.toml", plan, error)) << error;
  return plan;
}

// `text` with each `from` (which must occur once, in the text as the earlier pairs left it)
// replaced by its `to`.
std::string Replaced(std::string text,
                     const std::vector<std::pair<std::string, std::string>>& changes) {
  for (const auto& [from, to] : changes) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // Searching again from one past the first hit proves the text holds only one occurrence, so a
    // replacement cannot land on the wrong line.
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    // A missing text is skipped, because replace at npos would throw std::out_of_range instead of
    // letting the failed expectation report it.
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

// Turns every \n into \r\n, to test that saving keeps a file's own line breaks.
std::string Crlf(const std::string& text) {
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crlf;
}

// Saves `plan` over `original`, and checks the text reads back as the plan.
std::string SavedOver(const std::string& original, const DebtPlan& plan) {
  // The read-back check below is what makes every byte comparison in these tests also a check of
  // meaning.
  const std::string saved = TomlPlanTextOver(original, plan);
  DebtPlan read;
  std::string error;
  EXPECT_TRUE(ReadTomlPlan(saved, "plan.toml", read, error)) << error << "\n" << saved;
  EXPECT_TRUE(SameDebtPlan(read, plan)) << saved;
  return saved;
}

// The apr is left at its default and is written as 0.00; order 4 is one past the three debts of
// kHandWritten.
Debt Dentist() {
  Debt debt;
  debt.name = "Dentist";
  debt.balance = 900;
  debt.payment = 75;
  debt.order = 4;
  return debt;
}

// One edit of the plan read from kHandWritten, and the replacements that turn kHandWritten into
// the expected saved text.
struct EditCase {
  const char* edit;
  std::function<void(DebtPlan&)> make;
  std::vector<std::pair<std::string, std::string>> expected;  // changes to kHandWritten
};

// Each case starts from a fresh reading of kHandWritten. Any byte outside the listed replacements
// that differs fails the case.
TEST(TomlPlanRewriteTest, OnlyWhatChangedIsWrittenAndEveryOtherByteStays) {
  const std::vector<EditCase> cases = {
      {"a promotional rate changes where it stands, its comment kept",
       [](DebtPlan& p) { p.debts[1].promo_apr = Cents(190); },
       {{"promo_apr = 0.0 ", "promo_apr = 1.90 "}}},
      {"a name beyond ASCII changes, the comment after it kept",
       [](DebtPlan& p) { p.debts[1].name = "Store card (Zoë & Lu)"; },
       {{"\"Store card (Zoë)\"  # hers", "\"Store card (Zoë & Lu)\"  # hers"}}},
      {"a balance that changed is written to the cent; the others keep their underscores",
       [](DebtPlan& p) { p.debts[0].balance = 240000; },
       {{"balance = 250_000", "balance = 240000.00"}}},
      {"a promotion is added under the table's last key",
       [](DebtPlan& p) {
         // New keys go right after the table's last key line. Amounts get two decimals, and month
         // 6 is written as a month of the start year.
         p.debts[0].promo_apr = Cents(250);
         p.debts[0].promo_until = 6;
       },
       {{"order = 2\n", "order = 2\npromo_apr = 2.50\npromo_until = \"2027-06\"\n"}}},
      {"a promotion ended is removed with its lines",
       [](DebtPlan& p) {
         // Both keys at 0 mean no promotion, so both lines go, the comment after one of them
         // included.
         p.debts[1].promo_apr = 0;
         p.debts[1].promo_until = 0;
       },
       {{"promo_apr = 0.0            # no interest up to December 2027\n"
         "promo_until = \"2027-12\"\n",
         ""}}},
      {"orders no longer wanted are removed, each with its line",
       [](DebtPlan& p) {
         // Order 0 is not written, so each order line is deleted whole.
         for (Debt& debt : p.debts) debt.order = 0;
       },
       {{"order = 2\n", ""}, {"order = 1\n", ""}, {"order = 3\n", ""}}},
      {"a minimum rule set back to fixed stays written; one left out is added",
       [](DebtPlan& p) {
         // The debts keep the file's order: index 1 is the second table and index 2 the third,
         // which has no minimum key.
         p.debts[1].minimum = MinimumRule::kFixed;
         p.debts[2].minimum = MinimumRule::kShrinking;
       },
       {{"minimum = \"shrinking\"", "minimum = \"fixed\""},
        {"order = 3\n", "order = 3\nminimum = \"shrinking\"\n"}}},
      {"a new debt follows the last debt table and the comment under it",
       [](DebtPlan& p) { p.debts.push_back(Dentist()); },
       {{"# paid off early if the bonus comes\n",
         "# paid off early if the bonus comes\n\n[[debt]]\nname = \"Dentist\"\n"
         "balance = 900.00\napr = 0.00\npayment = 75.00\nminimum = \"fixed\"\norder = 4\n"}}},
      {"the middle debt is cut with its comment lines and the blank line above them",
       [](DebtPlan& p) {
         // The second table is cut, and the remaining orders are renumbered to 1 and 2, as they
         // must stay within the number of debts.
         p.debts.erase(p.debts.begin() + 1);
         p.debts[0].order = 1;
         p.debts[1].order = 2;
       },
       {{kStoreCardTable, ""}, {"order = 2\n", "order = 1\n"}, {"order = 3\n", "order = 2\n"}}},
      {"a new one-time payment follows the last of them",
       [](DebtPlan& p) { p.extras.push_back({11, 600}); },
       {{"amount = 2_500\n",
         "amount = 2_500\n\n[[extra]]\nmonth = \"2027-11\"\namount = 600.00\n"}}},
      {"the only one-time payment is cut with its comment line; a new one goes to the end",
       [](DebtPlan& p) { p.extras = {{11, 600}}; },
       {{"\n# One-time payments\n[[extra]]                  # a tax refund in April\n"
         "month = \"2027-04\"\namount = 2_500\n",
         ""},
        {"# end of plan\n", "# end of plan\n\n[[extra]]\nmonth = \"2027-11\"\namount = 600.00\n"}}},
      {"settings change where they stand",
       [](DebtPlan& p) {
         // A start in the same year only rewrites the month inside the start value.
         p.start_month = 3;
         p.pledge = 900;
         p.strategy = PayoffOrder::kQuickElimination;
       },
       {{"start = \"2027-02\"", "start = \"2027-03\""},
        {"pledge = 1_250.50", "pledge = 900.00"},
        {"strategy = \"highest-apr\"", "strategy = \"quick-elimination\""}}},
      {"settings left out are added under the last one when they leave their defaults",
       [](DebtPlan& p) {
         // Both leave their defaults (1 and 600), so they are added after pledge, the last setting
         // line.
         p.liquidation_plan = 2;
         p.months = 120;
       },
       {{"pledge = 1_250.50\n", "pledge = 1_250.50\nplan = 2\nmonths = 120\n"}}},
      {"a setting set to its default is rewritten, not removed",
       [](DebtPlan& p) { p.pledge = 0; }, {{"pledge = 1_250.50", "pledge = 0.00"}}},
      {"a start in another year leaves the months the file names as they are",
       [](DebtPlan& p) {
         // Counted from the new first year, index 24 is still December of the original promotion
         // year (12 + 12), and index 16 is still April of the extra's year (12 + 4). Only start
         // changes.
         p.first_year = 2026;
         p.start_month = 11;
         p.debts[1].promo_until = 24;
         p.extras[0].month = 16;
       },
       {{"start = \"2027-02\"", "start = \"2026-11\""}}},
      {"the same months counted from another year are months of their own",
       [](DebtPlan& p) { p.first_year = 2028; },
       {{"start = \"2027-02\"", "start = \"2028-02\""},
        {"promo_until = \"2027-12\"", "promo_until = \"2028-12\""},
        {"month = \"2027-04\"", "month = \"2028-04\""}}},
  };
  // SCOPED_TRACE tags every failure with the case's description.
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.edit);
    DebtPlan plan = PlanOf(kHandWritten);
    c.make(plan);
    EXPECT_EQ(SavedOver(kHandWritten, plan), Replaced(kHandWritten, c.expected));
  }
}

// Rotating by two makes the third table first. Each table moves with the comment lines above it
// and the comment under its last key; the file's own comment and the blank lines between the
// tables stay where they were.
TEST(TomlPlanRewriteTest, ReorderedDebtsMoveWithTheirOwnLinesAndTheLinesBetweenStay) {
  DebtPlan plan = PlanOf(kHandWritten);
  std::rotate(plan.debts.begin(), plan.debts.begin() + 2, plan.debts.end());
  EXPECT_EQ(SavedOver(kHandWritten, plan), R"toml(# Our household plan, kept by hand.
format = 1
strategy = "highest-apr"   # the default, written anyway
start = "2027-02"          # the first month paid
pledge = 1_250.50

# --- Debts, the biggest first ---

[[debt]]                   # the car
name = "Car"
balance = 18_400.00
apr = 4.9
payment = 385
order = 3
# paid off early if the bonus comes

# The house: a fixed rate until 2035.
[[debt]]
name = "Home loan"
apr = 6.75                 # fixed
balance = 250_000
payment = 1_621.50
order = 2

# Zoë's card, no interest
# until the end of 2027.
[[debt]]
order = 1
balance = 1200.00
name = "Store card (Zoë)"  # hers
apr = 26.99
payment = 50
minimum = "shrinking"
promo_apr = 0.0            # no interest up to December 2027
promo_until = "2027-12"

# One-time payments
[[extra]]                  # a tax refund in April
month = "2027-04"
amount = 2_500

# end of plan
)toml");
}

// A debt typed before the others takes the first table's place; the tables after it move one
// place down, and the last one follows the last table.
TEST(TomlPlanRewriteTest, ANewDebtFirstInThePlanIsWrittenFirst) {
  // The inserted debt has no table of its own, so it takes the first table's place.
  DebtPlan plan = PlanOf(kHandWritten);
  plan.debts.insert(plan.debts.begin(), Dentist());
  // The new extra is in month 5; the existing extra's amount is changed.
  plan.extras.push_back({5, Cents(12345)});
  plan.extras.front().amount = 2400;
  // After the swap the new extra is first. It is written before the existing table and before the
  // comment that belongs to that table.
  std::swap(plan.extras[0], plan.extras[1]);
  EXPECT_EQ(SavedOver(kHandWritten, plan), R"toml(# Our household plan, kept by hand.
format = 1
strategy = "highest-apr"   # the default, written anyway
start = "2027-02"          # the first month paid
pledge = 1_250.50

# --- Debts, the biggest first ---

[[debt]]
name = "Dentist"
balance = 900.00
apr = 0.00
payment = 75.00
minimum = "fixed"
order = 4

# The house: a fixed rate until 2035.
[[debt]]
name = "Home loan"
apr = 6.75                 # fixed
balance = 250_000
payment = 1_621.50
order = 2

# Zoë's card, no interest
# until the end of 2027.
[[debt]]
order = 1
balance = 1200.00
name = "Store card (Zoë)"  # hers
apr = 26.99
payment = 50
minimum = "shrinking"
promo_apr = 0.0            # no interest up to December 2027
promo_until = "2027-12"

[[debt]]                   # the car
name = "Car"
balance = 18_400.00
apr = 4.9
payment = 385
order = 3
# paid off early if the bonus comes

[[extra]]
month = "2027-05"
amount = 123.45

# One-time payments
[[extra]]                  # a tax refund in April
month = "2027-04"
amount = 2400.00

# end of plan
)toml");
}

// A plan saved over the text it came from must give that text unchanged. This must hold for
// line-break styles, a missing final break, a byte order mark, tabs and keys out of order, inline
// arrays, and a multi-line string.
TEST(TomlPlanRewriteTest, APlanTheFileHoldsGivesTheFileByteForByte) {
  const std::string hand_written = kHandWritten;
  const std::vector<std::pair<const char*, std::string>> files = {
      {"hand-written", hand_written},
      {"CRLF line breaks", Crlf(hand_written)},
      {"no line break at the end", hand_written.substr(0, hand_written.size() - 1)},
      {"a byte order mark, tabs",
       "\xEF\xBB\xBFstart = \"2027-02\"\nformat = 1\n[[debt]]\n\tname = \"Car\"\n"
       "\tbalance = 5_000\n\tapr = 5\n\tpayment = 150\n"},
      {"inline arrays",
       "format = 1\nstart = \"2027-02\"\ndebt = [\n  # the car\n  { name = \"Car\", balance = "
       "5000, apr = 5, payment = 150 },\n]\nextra = [{ month = \"2027-03\", amount = 1 }]\n"},
      {"a name over two lines",
       "format = 1\nstart = \"2027-02\"\n[[debt]]\nname = \"\"\"Car \\\n  # not a comment\"\"\"\n"
       "balance = 5000\napr = 5\npayment = 150\n"},
  };
  for (const auto& [what, text] : files) {
    SCOPED_TRACE(what);
    // The plan is read from the same text it is saved over, so no value differs.
    EXPECT_EQ(SavedOver(text, PlanOf(text)), text);
  }
}

// Every added line must use \r\n, like the rest of the file.
TEST(TomlPlanRewriteTest, NewLinesTakeTheFilesLineBreaks) {
  DebtPlan plan = PlanOf(Crlf(kHandWritten));
  plan.debts.push_back(Dentist());
  // A promotion needs both keys, so setting only the month also writes promo_apr, at its value of
  // 0.
  plan.debts[0].promo_until = 3;
  plan.months = 120;
  EXPECT_EQ(SavedOver(Crlf(kHandWritten), plan),
            Crlf(Replaced(kHandWritten,
                          {{"pledge = 1_250.50\n", "pledge = 1_250.50\nmonths = 120\n"},
                           {"order = 2\n",
                            "order = 2\npromo_apr = 0.00\npromo_until = \"2027-03\"\n"},
                           {"# paid off early if the bonus comes\n",
                            "# paid off early if the bonus comes\n\n[[debt]]\nname = \"Dentist\"\n"
                            "balance = 900.00\napr = 0.00\npayment = 75.00\nminimum = \"fixed\"\n"
                            "order = 4\n"}})));
}

// The last line ends with a comment and no line break.
TEST(TomlPlanRewriteTest, AFileWithoutALineBreakAtTheEndKeepsLackingOne) {
  const std::string open =
      "format = 1\nstart = \"2027-02\"\n[[debt]]\nname = \"Car\"\nbalance = 5000\napr = 5\n"
      "payment = 150  # monthly";
  DebtPlan plan = PlanOf(open);
  // The changed value is written with two decimals, and the comment after it stays.
  plan.debts[0].payment = 160;
  EXPECT_EQ(SavedOver(open, plan), Replaced(open, {{"150", "160.00"}}));
  // Added lines after the last line get a break before them but none after, so the saved text
  // still lacks a final break.
  plan.debts[0].order = 1;
  plan.extras.push_back({3, 1});
  EXPECT_EQ(SavedOver(open, plan),
            Replaced(open, {{"150  # monthly", "160.00  # monthly\norder = 1\n\n[[extra]]\n"
                                               "month = \"2027-03\"\namount = 1.00"}}));
}

TEST(TomlPlanRewriteTest, AByteOrderMarkDoesNotCountAsAColumn) {
  const std::string unmarked =
      "start = \"2027-02\" # first\nformat = 1\n[[debt]]\n\tname = \"Car\"\n"
      "\tbalance = 5_000\n\tapr = 5\n\tpayment = 150\n";
  // The same replacements apply with and without the three marker bytes, so the values are found
  // at the same places either way, and the marker is kept at the start of the saved text.
  for (const std::string& text : {"\xEF\xBB\xBF" + unmarked, unmarked}) {
    DebtPlan plan = PlanOf(text);
    plan.start_month = 3;
    plan.debts[0].apr = 6;
    EXPECT_EQ(SavedOver(text, plan),
              Replaced(text, {{"2027-02", "2027-03"}, {"apr = 5", "apr = 6.00"}}));
  }
}

// Blank lines right above a cut table go with it only when a blank line or the file's end
// follows it, so the tables around it stay as far apart as they were.
TEST(TomlPlanRewriteTest, ACutTableTakesTheBlankLinesAboveItWhenBlanksFollowIt) {
  const std::string head = "format = 1\nstart = \"2027-02\"\n";
  const std::string a = "[[debt]]\nname = \"A\"\nbalance = 1\napr = 0\npayment = 1\n";
  const std::string b = "# B\n[[debt]]\nname = \"B\"\nbalance = 1\napr = 0\npayment = 1\n";
  const std::string c = "[[extra]]\nmonth = \"2027-03\"\namount = 1\n";
  // Each layout holds debt A, then debt B with a comment above it, and the saved text is the
  // layout with B cut.
  struct Case {
    const char* layout;
    std::string text;
    std::string saved;  // with B cut
  };
  const std::vector<Case> cases = {
      {"blank lines on both sides", head + a + "\n\n" + b + "\n" + c, head + a + "\n" + c},
      {"a table straight after", head + a + "\n" + b + c, head + a + "\n" + c},
      {"a comment straight after", head + a + "\n" + b + "# C\n" + c, head + a + "\n# C\n" + c},
      {"no blank line above", head + a + b + "\n" + c, head + a + "\n" + c},
      {"the file's end after it", head + c + "\n" + a + "\n \n" + b, head + c + "\n" + a},
  };
  // In the last layout the extra comes first, so B is still the second debt in every layout.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.layout);
    DebtPlan plan = PlanOf(each.text);
    // Cutting B must also cut its "# B" comment line. Whether a blank line above B goes depends on
    // what follows B.
    plan.debts.erase(plan.debts.begin() + 1);
    EXPECT_EQ(SavedOver(each.text, plan), each.saved);
  }
}

// The name spans two lines. The whole value, from the opening triple quote to the closing one, is
// replaced, and the comment after it is kept.
TEST(TomlPlanRewriteTest, AValueOverSeveralLinesIsReplacedWhole) {
  const std::string text =
      "format = 1\nstart = \"2027-02\"\n[[debt]]\n"
      "name = \"\"\"Car \\\n  # not a comment\"\"\" # x\n"
      "balance = 5000\napr = 5\npayment = 150\n";
  DebtPlan plan = PlanOf(text);
  // The new name has no line break, so it is written as a plain one-line string.
  plan.debts[0].name = "Van";
  EXPECT_EQ(SavedOver(text, plan),
            Replaced(text, {{"\"\"\"Car \\\n  # not a comment\"\"\" # x", "\"Van\" # x"}}));
}

// A value over several lines may have a line that looks like a comment; it stays with its key
// when the table after it moves or goes.
TEST(TomlPlanRewriteTest, ALineOfAValueThatLooksLikeACommentStaysWithItsKey) {
  // A's name is its last key, and the value's second line starts with '#'. That line must not be
  // taken for a comment over the next table.
  const std::string tables =
      "format = 1\nstart = \"2027-02\"\n[[debt]]\nbalance = 1\napr = 0\npayment = 1\n"
      "name = \"\"\"A, \\\n# no comment\"\"\"\n# over B\n[[debt]]\nname = \"B\"\nbalance = 1\n"
      "apr = 0\npayment = 1\n";
  DebtPlan plan = PlanOf(tables);
  // "# over B" moves with B to the front; the value line stays inside A's table.
  std::swap(plan.debts[0], plan.debts[1]);
  EXPECT_EQ(SavedOver(tables, plan),
            "format = 1\nstart = \"2027-02\"\n# over B\n[[debt]]\nname = \"B\"\nbalance = 1\n"
            "apr = 0\npayment = 1\n[[debt]]\nbalance = 1\napr = 0\npayment = 1\n"
            "name = \"\"\"A, \\\n# no comment\"\"\"\n");

  // The same kind of value inside an inline array, followed by an extra table that will be cut.
  const std::string inline_debts =
      "format = 1\nstart = \"2027-02\"\ndebt = [{ name = \"\"\"A, \\\n# no comment\"\"\", "
      "balance = 1, apr = 0, payment = 1 }]\n[[extra]]\nmonth = \"2027-03\"\namount = 1\n";
  plan = PlanOf(inline_debts);
  // Cutting the only extra removes its table, while the unchanged inline debt array stays byte for
  // byte.
  plan.extras.clear();
  EXPECT_EQ(SavedOver(inline_debts, plan),
            "format = 1\nstart = \"2027-02\"\ndebt = [{ name = \"\"\"A, \\\n# no comment\"\"\", "
            "balance = 1, apr = 0, payment = 1 }]\n");
}

// Inline tables cannot take a key of their own safely: an array of them that changed is written
// as tables of their own, where new tables of its kind go; one that did not change stays.
TEST(TomlPlanRewriteTest, AnInlineArrayThatChangedIsWrittenAsTables) {
  // An array of inline tables of debts, then an inline array of extras, then a setting.
  const std::string text =
      "format = 1\nstart = \"2027-02\"\ndebt = [\n  # the car\n  { name = \"Car\", balance = "
      "5000, apr = 5, payment = 150 },\n]\nextra = [{ month = \"2027-03\", amount = 1 }]\n"
      "pledge = 10\n";
  DebtPlan plan = PlanOf(text);
  // The changed debt array is removed and rewritten as a [[debt]] table at the end, with every
  // key, including the default minimum.
  plan.debts[0].balance = 4000;
  EXPECT_EQ(SavedOver(text, plan),
            "format = 1\nstart = \"2027-02\"\nextra = [{ month = \"2027-03\", amount = 1 }]\n"
            "pledge = 10\n\n[[debt]]\nname = \"Car\"\nbalance = 4000.00\napr = 5.00\n"
            "payment = 150.00\nminimum = \"fixed\"\n");
  // Here only the extras change: their inline array becomes tables at the end, the unchanged debt
  // array stays, and months goes after pledge.
  plan = PlanOf(text);
  plan.extras.push_back({4, 2});
  plan.months = 24;
  EXPECT_EQ(SavedOver(text, plan),
            "format = 1\nstart = \"2027-02\"\ndebt = [\n  # the car\n  { name = \"Car\", balance = "
            "5000, apr = 5, payment = 150 },\n]\npledge = 10\nmonths = 24\n\n[[extra]]\n"
            "month = \"2027-03\"\namount = 1.00\n\n[[extra]]\nmonth = \"2027-04\"\n"
            "amount = 2.00\n");

  const std::string with_tables = "format = 1\nstart = \"2027-02\"\ndebt = [{ name = \"Car\", "
                                  "balance = 5000, apr = 5, payment = 150 }]\n[[extra]]\n"
                                  "month = \"2027-03\"\namount = 1\n# a bonus\n";
  // The extras already are tables, so the new one simply follows the file's end.
  plan = PlanOf(with_tables);
  plan.extras.push_back({4, 2});
  EXPECT_EQ(SavedOver(with_tables, plan),
            with_tables + "\n[[extra]]\nmonth = \"2027-04\"\namount = 2.00\n");
}

// With every [[debt]] table gone, new debts keep the writer's order: before the payments.
TEST(TomlPlanRewriteTest, NewDebtsWithNoDebtTableLeftGoBeforeThePayments) {
  // The debt table sits between the settings and the extras, each with a comment over it.
  const std::string text =
      "format = 1\nstart = \"2027-02\"\n\n# the car\n[[debt]]\nname = \"Car\"\nbalance = 5000\n"
      "apr = 5\npayment = 150\n\n# a bonus\n[[extra]]\nmonth = \"2027-03\"\namount = 1\n";
  DebtPlan plan = PlanOf(text);
  // Both debts are new to the file. The one table they replace is cut with its comment line, and
  // the new tables go where it stood, before the extra's comment.
  plan.debts = {Dentist(), Dentist()};
  // Both orders are cleared, so neither debt writes an order line.
  plan.debts[0].order = 0;
  plan.debts[1].name = "Vet";
  plan.debts[1].order = 0;
  EXPECT_EQ(SavedOver(text, plan),
            "format = 1\nstart = \"2027-02\"\n\n[[debt]]\nname = \"Dentist\"\nbalance = 900.00\n"
            "apr = 0.00\npayment = 75.00\nminimum = \"fixed\"\n\n[[debt]]\nname = \"Vet\"\n"
            "balance = 900.00\napr = 0.00\npayment = 75.00\nminimum = \"fixed\"\n\n# a bonus\n"
            "[[extra]]\nmonth = \"2027-03\"\namount = 1\n");
  // With no extra table left either, the new debts simply follow the settings.
  plan.extras.clear();
  EXPECT_EQ(SavedOver(text, plan),
            "format = 1\nstart = \"2027-02\"\n\n[[debt]]\nname = \"Dentist\"\nbalance = 900.00\n"
            "apr = 0.00\npayment = 75.00\nminimum = \"fixed\"\n\n[[debt]]\nname = \"Vet\"\n"
            "balance = 900.00\napr = 0.00\npayment = 75.00\nminimum = \"fixed\"\n");
}

// A table number the file has no table for, or one a debt before it claimed, is a debt typed
// since; tables no debt claims are cut, and the file's blank line at its end stays.
TEST(TomlPlanRewriteTest, TableNumbersThatDoNotFitTheFileAreNewDebts) {
  // Three debt tables; the file ends with a blank line.
  const std::string text =
      "format = 1\nstart = \"2027-02\"\n[[debt]]\nname = \"A\"\nbalance = 1\napr = 0\n"
      "payment = 1\n[[debt]]\nname = \"B\"\nbalance = 1\napr = 0\npayment = 1\n\n[[debt]]\n"
      "name = \"C\"\nbalance = 1\napr = 0\npayment = 1\n\n";
  DebtPlan plan = PlanOf(text);
  // The copy carries A's table number, which the debt before it already claims, so it is written
  // as a new table.
  plan.debts[1] = plan.debts[0];
  plan.debts[1].name = "A2";
  // The file has no ninth table, so this debt is new too. Tables B and C are claimed by no debt
  // and are cut.
  plan.debts[2].table = 9;
  plan.debts[2].name = "C2";
  EXPECT_EQ(SavedOver(text, plan),
            "format = 1\nstart = \"2027-02\"\n[[debt]]\nname = \"A\"\nbalance = 1\napr = 0\n"
            "payment = 1\n\n[[debt]]\nname = \"A2\"\nbalance = 1.00\napr = 0.00\npayment = 1.00\n"
            "minimum = \"fixed\"\n\n[[debt]]\nname = \"C2\"\nbalance = 1.00\napr = 0.00\n"
            "payment = 1.00\nminimum = \"fixed\"\n\n");
}

// Every comment line says whose it is: a table's "(debt 2)", "(extra 1)", or the "(file)"'s. It
// has no line break at its end.
const char* const kTagged = R"toml(# the settings (file)
format = 1
start = "2030-06"
pledge = 10
# right under the settings, over the first header (debt 1)
[[debt]]
name = "A"
balance = 1_000
apr = 1.5
payment = 100
# straight under the last key (debt 1)
# two lines of it (debt 1)

# between tables, after a blank line (file)

[[extra]]   # first payment
month = "2030-07"
amount = 5
# straight into the next header (debt 2)
[[debt]]
	# inside the table (debt 2)
balance = 2000

# after a blank line inside the table (debt 2)
minimum = "shrinking"
apr = 2
payment = 200   # trailing
name = """B, \
  # the rest of the name, no comment"""
[[debt]]
promo_until = "2031-01"
name = "C"
promo_apr = 0
balance = 3000
apr = 3
payment = 300

# over the second payment (extra 2)
[[extra]]
amount = 6
month = "2030-08"
# the end, straight under the last key (extra 2))toml";

// One text for the random test, with each of its comment lines and the owner that line must
// follow.
struct Fixture {
  const char* what;
  std::string text;
  // Each comment line and whose it is: "debt 1", "extra 1" or "file".
  std::vector<std::pair<std::string, std::string>> comments;
};

// Splits on \n and drops one trailing \r, so CRLF and LF texts give the same lines. Because the
// loop runs while start ≤ size, a text ending in \n gives a final empty line: "a\n" becomes {"a",
// ""}.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Collects the lines whose first non-blank character is '#' and which hold a '('. The owner is the
// text between the last '(' and the final character: "# two lines of it (debt 1)" gives "debt 1".
Fixture Tagged(const char* what, const std::string& text) {
  Fixture fixture{what, text, {}};
  for (const std::string& line : LinesOf(text)) {
    const std::size_t tag = line.rfind('(');
    // A blank line also makes both finds npos and so compare equal; the '(' check keeps such lines
    // out. The name's "# the rest of the name" line has no '(', so it is never taken as a comment.
    if (line.find_first_not_of(" \t") == line.find('#') && tag != std::string::npos) {
      fixture.comments.push_back({line, line.substr(tag + 1, line.size() - tag - 2)});
    }
  }
  return fixture;
}

// kHandWritten has no tags, so its owners are listed by hand. A comment right above a header, or
// right under a table's last key, belongs to that table; one set off by a blank line, like "# end
// of plan", belongs to the file.
std::vector<Fixture> Fixtures() {
  const std::vector<std::pair<std::string, std::string>> hand_written = {
      {"# Our household plan, kept by hand.", "file"},
      {"# --- Debts, the biggest first ---", "file"},
      {"# The house: a fixed rate until 2035.", "debt 1"},
      {"# Zoë's card, no interest", "debt 2"},
      {"# until the end of 2027.", "debt 2"},
      {"# paid off early if the bonus comes", "debt 3"},
      {"# One-time payments", "extra 1"},
      {"# end of plan", "file"}};
  return {{"hand-written", kHandWritten, hand_written},
          {"hand-written, CRLF", Crlf(kHandWritten), hand_written},
          Tagged("tagged", kTagged),
          Tagged("tagged, CRLF", Crlf(kTagged))};
}

// Random edits of every kind the screens make; KeepRules then brings the plan within the file's
// rules as the screens would refuse what breaks them.
class RandomEdits {
 public:
  // The same seed gives the same sequence of edits on every run.
  explicit RandomEdits(unsigned seed) : random_(seed) {}

  // Picks a debt index first, then one of 14 kinds of edit; kinds 0 to 12 are handled by the
  // cases, and 13 falls to MoveStart.
  void Make(DebtPlan& plan) {
    const int debt = Pick(plan.Debts());
    Debt& d = plan.debts[debt];
    switch (Pick(14)) {
      // 1 to 100,000,000 cents, so a balance from 0.01 to 1,000,000.00, inside the balance limit.
      case 0: d.balance = Cents(1 + Pick(100000000)); break;
      case 1: d.apr = Cents(Pick(9999)); break;
      case 2: d.payment = Cents(1 + Pick(500000)); break;
      // names_ only grows, so each name this object gives is new.
      case 3: d.name = "N" + std::to_string(++names_); break;
      case 4: d.minimum = d.minimum == MinimumRule::kFixed ? MinimumRule::kShrinking
                                                            : MinimumRule::kFixed;
        break;
      case 5:
        // The promotion is either cleared or set to end from the start month up to 29 months
        // later; the rate is set only along with the month.
        d.promo_until = Pick(2) == 0 ? 0 : plan.start_month + Pick(30);
        d.promo_apr = d.promo_until == 0 ? 0 : Cents(Pick(2000));
        break;
      case 6: {
        Debt added;
        added.name = "N" + std::to_string(++names_);
        added.balance = Cents(1 + Pick(1000000));
        added.apr = Cents(Pick(3000));
        added.payment = Cents(1 + Pick(100000));
        // The order is either 0 or one past the new count; KeepRules renumbers the orders
        // afterwards.
        added.order = Pick(2) * (plan.Debts() + 1);
        // The insert point can be any index, the end included.
        plan.debts.insert(plan.debts.begin() + Pick(plan.Debts() + 1), added);
        break;
      }
      case 7:
        // At least one debt is always kept, because a plan with none is refused.
        if (plan.Debts() > 1) plan.debts.erase(plan.debts.begin() + debt);
        break;
      // The swap may pick the debt itself, which leaves the plan as it was.
      case 8: std::swap(d, plan.debts[Pick(plan.Debts())]); break;
      case 9:
        // The month is up to 35 past the start and may fall after the plan's last month; KeepRules
        // removes it then.
        plan.extras.insert(plan.extras.begin() + Pick(plan.extras.size() + 1),
                           {plan.start_month + Pick(36), Cents(1 + Pick(1000000))});
        break;
      case 10:
        if (!plan.extras.empty()) {
          const int extra = Pick(plan.extras.size());
          if (Pick(2) == 0) {
            plan.extras.erase(plan.extras.begin() + extra);
          } else {
            plan.extras[extra].amount = Cents(1 + Pick(100000));
            // The changed extra is also moved to a random place, so the order of the tables
            // changes.
            std::swap(plan.extras[extra], plan.extras[Pick(plan.extras.size())]);
          }
        }
        break;
      case 11:
        // 0 or up to 99,999,998 cents, so the pledge never passes 999,999.99.
        plan.pledge = Cents(Pick(2) * Pick(99999999));
        plan.liquidation_plan = 1 + Pick(2);
        break;
      case 12:
        // Casts an index from 0 to 4 to PayoffOrder.
        plan.strategy = static_cast<PayoffOrder>(Pick(5));
        // The month count is either the maximum or any count from 1 to the maximum.
        plan.months = Pick(2) == 0 ? kMaxPlanMonths : 1 + Pick(kMaxPlanMonths);
        if (Pick(2) == 0) {
          for (Debt& each : plan.debts) each.order = 0;
        }
        break;
      default: MoveStart(plan); break;
    }
  }

  // Does what the screens would: give orders that fit the rules, drop promotions ended before the
  // start, raise payments that do not beat the first month's interest, and drop extras outside the
  // plan.
  static void KeepRules(DebtPlan& plan) {
    // If the strategy is custom, or any debt already has an order, every debt gets one; otherwise
    // every order is cleared.
    const bool ordered = plan.strategy == PayoffOrder::kCustom ||
                         std::any_of(plan.debts.begin(), plan.debts.end(),
                                     [](const Debt& debt) { return debt.order != 0; });
    std::vector<int> ranks(plan.debts.size());
    for (std::size_t i = 0; i < ranks.size(); ++i) ranks[i] = static_cast<int>(i);
    // Debts with an order come first, by order; unordered debts (key 1000) follow in list order,
    // which the stable sort keeps. Orders {2, 0, 1} become {2, 3, 1}.
    std::stable_sort(ranks.begin(), ranks.end(), [&](int a, int b) {
      const auto key = [&](int i) { return plan.debts[i].order == 0 ? 1000 : plan.debts[i].order; };
      return key(a) < key(b);
    });
    for (std::size_t rank = 0; rank < ranks.size(); ++rank) {
      plan.debts[ranks[rank]].order = ordered ? static_cast<int>(rank) + 1 : 0;
    }
    for (Debt& debt : plan.debts) {
      // The reader refuses a promotion that ends before the start, so both keys are cleared
      // together.
      if (debt.promo_until != 0 && debt.promo_until < plan.start_month) {
        debt.promo_until = 0;
        debt.promo_apr = 0;
      }
      // The first month's interest at the rate that applies in the start month, rounded to cents
      // the way the reader's payment check compares it.
      const Money interest = RoundToCents(RateInMonth(debt, plan.start_month) * debt.balance /
                                          kMonthlyRateDivisor);
      // A payment at or under that interest becomes the interest plus 1.00, computed in whole
      // cents.
      if (debt.payment <= interest) debt.payment = Cents(std::lround(interest * 100) + 100);
    }
    // Extras before the start or after the plan's last month are refused by the reader, so they
    // are dropped.
    plan.extras.erase(std::remove_if(plan.extras.begin(), plan.extras.end(),
                                     [&](const ExtraPayment& extra) {
                                       return extra.month < plan.start_month ||
                                              extra.month > plan.LastMonth();
                                     }),
                      plan.extras.end());
  }

 private:
  // A uniform pick from 0 to count − 1; every call passes a count of at least 1.
  int Pick(std::size_t count) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_);
  }

  // A start in another month and year, the promotions and payments kept in their calendar
  // months or kept at their month indexes.
  void MoveStart(DebtPlan& plan) {
    const int first_year = 2025 + Pick(10);
    // Keeping calendar months means moving each index by 12 per year: from 2027 to 2025 adds 24. A
    // shift of 0 keeps the indexes, so the months they name move with the year.
    const int shift = Pick(2) == 0 ? (plan.first_year - first_year) * 12 : 0;
    plan.first_year = first_year;
    // The new start month may pass some promotions or extras; KeepRules drops those.
    plan.start_month = 1 + Pick(12);
    for (Debt& debt : plan.debts) {
      if (debt.promo_until != 0) debt.promo_until += shift;
    }
    for (ExtraPayment& extra : plan.extras) extra.month += shift;
  }

  std::mt19937 random_;
  int names_ = 0;
};

int CountOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// Whatever the screens make of a plan, the file reads back as it, every comment line of a table
// still there stays once and those of a table cut go with it, the file's own comments stay, and
// saving the plan read back changes nothing.
TEST(TomlPlanRewriteTest, RandomEditsReadBackAndKeepTheCommentsOfTheTablesKept) {
  // One generator serves all fixtures and rounds, so every round gets different edits.
  RandomEdits edits(20260417);
  for (const Fixture& fixture : Fixtures()) {
    for (int round = 0; round < 250; ++round) {
      SCOPED_TRACE(std::string(fixture.what) + ", round " + std::to_string(round));
      DebtPlan plan = PlanOf(fixture.text);
      // Rounds apply 1 to 5 edits in turn, by round % 5.
      for (int edit = 0, count = 1 + round % 5; edit < count; ++edit) edits.Make(plan);
      RandomEdits::KeepRules(plan);
      // KeepRules must have brought the plan within the file's rules, or the save below could not
      // read back.
      ASSERT_EQ(TomlPlanProblem(plan), "");
      const std::string saved = SavedOver(fixture.text, plan);
      const std::vector<std::string> lines = LinesOf(saved);
      for (const auto& [comment, owner] : fixture.comments) {
        // A table's comment survives when some item still carries that table's number; "debt 2"
        // matches a debt whose table is 2.
        const auto kept = [&](const auto& items, const char* kind) {
          return std::any_of(items.begin(), items.end(), [&](const auto& item) {
            return owner == kind + std::to_string(item.table);
          });
        };
        const bool stays = owner == "file" || kept(plan.debts, "debt ") ||
                           kept(plan.extras, "extra ");
        // A comment line must appear once if its owner stays and not at all if its table was cut.
        EXPECT_EQ(CountOf(lines, comment), stays ? 1 : 0) << comment << "\n" << saved;
      }
      DebtPlan read = PlanOf(saved);
      // Saving a plan over the text it was read from changes nothing.
      EXPECT_EQ(TomlPlanTextOver(saved, read), saved);
      // A further edit on the saved text checks that the rewriter works just as well on its own
      // output.
      edits.Make(read);
      RandomEdits::KeepRules(read);
      ASSERT_EQ(TomlPlanProblem(read), "");
      SavedOver(saved, read);
    }
  }
}

// The text has no start, so it does not read as a plan, and saving over it gives the writer's full
// text instead.
TEST(TomlPlanRewriteTest, ATextThatIsNoPlanFileGivesTheWritersText) {
  const DebtPlan plan = PlanOf(kHandWritten);
  EXPECT_EQ(TomlPlanTextOver("format = 1\n# start lost\n", plan), TomlPlanText(plan));
}

TEST(TomlPlanRewriteTest, TheWriterSpellsANewFileAsTheRewriterSpellsNewLines) {
  DebtPlan plan = PlanOf(kHandWritten);
  // Keeps the first two debts; the second now holds a quote, a backslash and the DEL byte.
  plan.debts.resize(2);
  plan.debts[1].name = "Q\"\\\x7F";
  EXPECT_EQ(TomlPlanText(plan), R"toml(format = 1
start = "2027-02"
pledge = 1250.50
strategy = "highest-apr"
plan = 1
months = 600

[[debt]]
name = "Home loan"
balance = 250000.00
apr = 6.75
payment = 1621.50
minimum = "fixed"
order = 2

[[debt]]
name = "Q\"\\\u007F"
balance = 1200.00
apr = 26.99
payment = 50.00
minimum = "shrinking"
promo_apr = 0.00
promo_until = "2027-12"
order = 1

[[extra]]
month = "2027-04"
amount = 2500.00
)toml");
}

}  // namespace
