// Reading a .toml plan file: TOML itself is toml++'s business; this file checks every key
// against the plan file's rules and points a refusal at the line and column it is about.
#include "files/toml_library.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <vector>

#include "files/nearest_word.h"
#include "files/toml_plan_file.h"
#include "files/toml_plan_terms.h"
#include "plan/debt_names.h"
#include "plan/money.h"
#include "plan/plan.h"
#include "platform/files/file_problem.h"
#include "platform/text/utf8.h"

namespace {

// The only format read; a larger number gets its own refusal in ReadFormat.
constexpr int64_t kFileFormat = 1;
constexpr int kMaxAmountDecimals = 2;
// Bounds on the four-digit year of every "YYYY-MM" month.
constexpr int kEarliestYear = 1900;
constexpr int kLatestYear = 9999;

// A toml++ position, 1-based, its column counting characters; the default {1, 1} is where refusals
// about the file as a whole point.
struct Place {
  int line = 1;
  int column = 1;
};

struct Refusal {
  Place place;
  std::string message;
};

Place PlaceOf(const toml::source_region& region) {
  return {static_cast<int>(region.begin.line), static_cast<int>(region.begin.column)};
}

// The file's lines: a number's text as written (its decimals are decided there, not on the
// parsed double) and the line a refusal quotes.
class SourceLines {
 public:
  // Splits on '\n' and drops one '\r' before it, so a CRLF file's quoted line shows no '\r'. With
  // `<=`, text ending in a break gives a last empty line ("a\n" gives "a" and ""), and empty text
  // gives one empty line. The views point into `text`, which must outlive this object.
  explicit SourceLines(std::string_view text) {
    for (std::size_t start = 0; start <= text.size();) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.push_back(line);
      start = end + 1;
    }
  }

  // An empty view for a line out of range; RefusalText then quotes no line.
  std::string_view Line(int number) const {
    return number >= 1 && number <= static_cast<int>(lines_.size()) ? lines_[number - 1] : "";
  }

  // The rest of the line from the place's column, which counts characters.
  std::string_view From(Place place) const {
    std::string_view line = Line(place.line);
    // Each step skips one UTF-8 character, and at least one byte so an undecodable byte still
    // moves on: column 3 of `é=1` skips "é" (two bytes) and "=", leaving "1".
    for (int column = 1; column < place.column && !line.empty(); ++column) {
      const std::size_t length = platform::DecodeUtf8(line).length;
      line.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return line;
  }

 private:
  std::vector<std::string_view> lines_;
};

// The decimals of a number as written ("1_200.50" has 2, "5" none); nothing when it is not
// written in plain digits (1e3, 0x10, inf).
std::optional<int> DecimalsWritten(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  // Stays -1 until a point is seen, so digits before it are not counted.
  int decimals = -1;  // -1: no point yet
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.') {
      // A second point makes it no plain number.
      if (decimals >= 0) return std::nullopt;
      decimals = 0;
    } else if (c >= '0' && c <= '9') {
      if (decimals >= 0) ++decimals;
    } else if (c != '_') {
      break;
    }
  }
  // A letter right after the digits marks a form other than plain digits: "1e3" stops at 'e',
  // "0x10" at 'x', "inf" at once, each giving nothing, while "1200.50 # card" stops at the space
  // and gives 2.
  if (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) return std::nullopt;
  return std::max(decimals, 0);
}

// No escaping here: RefusalText passes the whole message through ShownName.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Counts characters by the same stepping as SourceLines::From, so the name limit is in characters,
// not bytes.
int CharacterCount(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) {
    text.remove_prefix(std::max<std::size_t>(platform::DecodeUtf8(text).length, 1));
  }
  return count;
}

// C0 controls, DEL and the C1 range 0x80 to 0x9F all count.
bool HasControlCharacter(std::string_view text) {
  while (!text.empty()) {
    const platform::Utf8Character character = platform::DecodeUtf8(text);
    const char32_t c = character.code_point;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    text.remove_prefix(std::max<std::size_t>(character.length, 1));
  }
  return false;
}

// Each Read step records one refusal and returns false, and callers stop at the first false, so
// TheRefusal is the first problem met. compared_names_ gathers the names of earlier debts across
// ReadName calls, so one reader reads one file.
class PlanReader {
 public:
  explicit PlanReader(const SourceLines& lines) : lines_(lines) {}

  bool Read(const toml::table& root, DebtPlan& plan);
  const Refusal& TheRefusal() const { return refusal_; }

 private:
  // Always false, so `return Refuse(...)` records the refusal and fails in one step.
  bool Refuse(Place place, std::string message) {
    refusal_ = {place, std::move(message)};
    return false;
  }
  bool Refuse(const toml::node& node, std::string message) {
    return Refuse(PlaceOf(node.source()), std::move(message));
  }

  bool KnownKeysOnly(const toml::table& table, std::initializer_list<const char*> keys);
  bool ReadFormat(const toml::table& root);
  bool ReadSettings(const toml::table& root, DebtPlan& plan);
  bool ReadDebts(const toml::table& root, DebtPlan& plan);
  bool ReadDebt(const toml::table& table, int number, const DebtPlan& plan, Debt& debt);
  bool ReadName(const toml::table& table, int number, Debt& debt);
  bool ReadPromotion(const toml::table& table, const std::string& what, const DebtPlan& plan,
                     Debt& debt);
  bool CheckOrders(const std::vector<const toml::table*>& tables, const DebtPlan& plan);
  bool ReadExtras(const toml::table& root, DebtPlan& plan);

  bool ReadText(const toml::node& node, const std::string& what, std::string& value);
  bool ReadWhole(const toml::node& node, int64_t low, int64_t high, const std::string& message,
                 int& value);
  bool ReadAmount(const toml::node& node, const std::string& what, Money low, Money high,
                  const char* range, Money& value);
  bool ReadMonth(const toml::node& node, const std::string& what, int first_year, int& month);
  // The node of a key the table must have; refuses at the table's own place when it is missing.
  const toml::node* Required(const toml::table& table, Place place, const char* key,
                             const std::string& message);

  const SourceLines& lines_;
  Refusal refusal_;
  std::unordered_map<std::string, int> compared_names_;  // the number of the debt of each name
};

// Null after refusing at `place`; every caller returns false on null.
const toml::node* PlanReader::Required(const toml::table& table, Place place, const char* key,
                                       const std::string& message) {
  const toml::node* node = table.get(key);
  if (node == nullptr) Refuse(place, message);
  return node;
}

// Walks the table's keys; the first key not among `keys` is refused at the key itself, with
// NearestWord's pick from `keys` offered.
bool PlanReader::KnownKeysOnly(const toml::table& table, std::initializer_list<const char*> keys) {
  for (const auto& [key, node] : table) {
    const bool known = std::any_of(keys.begin(), keys.end(),
                                   [&key = key](const char* k) { return key.str() == k; });
    if (!known) {
      return Refuse(PlaceOf(key.source()), "unknown key " + Quoted(key.str()) + " (did you mean " +
                                               Quoted(NearestWord(key.str(), keys)) + "?)");
    }
  }
  return true;
}

// Any other TOML type, a number or a month without quotes included, is refused.
bool PlanReader::ReadText(const toml::node& node, const std::string& what, std::string& value) {
  const auto* text = node.as_string();
  if (text == nullptr) return Refuse(node, what + " must be text in double quotes");
  value = text->get();
  return true;
}

// Integers only: 1.0 is refused. `message` covers both the wrong type and the out-of-range value.
bool PlanReader::ReadWhole(const toml::node& node, int64_t low, int64_t high,
                           const std::string& message, int& value) {
  const auto* number = node.as_integer();
  if (number == nullptr || number->get() < low || number->get() > high) {
    return Refuse(node, message);
  }
  value = static_cast<int>(number->get());
  return true;
}

// Both integers and floats are accepted. The decimals come from the text as written at the value's
// place, since the double read from 1.005 cannot tell how many decimals were typed.
bool PlanReader::ReadAmount(const toml::node& node, const std::string& what, Money low,
                            Money high, const char* range, Money& value) {
  Money number = 0;
  if (const auto* whole = node.as_integer()) {
    number = static_cast<Money>(whole->get());
  } else if (const auto* real = node.as_floating_point()) {
    number = real->get();
  } else {
    return Refuse(node, what + " must be a number, such as 1200 or 1200.50");
  }
  const std::optional<int> decimals = DecimalsWritten(lines_.From(PlaceOf(node.source())));
  if (!decimals) return Refuse(node, what + " must be written in plain digits, such as 1200.50");
  if (*decimals > kMaxAmountDecimals) return Refuse(node, what + " has more than two decimals");
  // Written as a negation, so a NaN, whose comparisons are all false, is refused too.
  if (!(number >= low && number <= high)) return Refuse(node, what + " must be " + range);
  value = AsStored(number);
  return true;
}

// A "YYYY-MM" month as a month index counted from January of `first_year`.
bool PlanReader::ReadMonth(const toml::node& node, const std::string& what, int first_year,
                           int& month) {
  // One message for every way a month can fail; a value that is not text replaces ReadText's own
  // refusal with this one.
  const std::string problem = what + " must be a month written \"YYYY-MM\", such as \"2027-02\"";
  std::string text;
  if (!ReadText(node, what, text)) return Refuse(node, problem);
  // Seven characters of digits and dashes, a '-' at index 4 and none after it; a dash inside the
  // year still passes here but gives a negative or short year that the range check refuses
  // ("20-7-02" reads year 20).
  const bool shaped = text.size() == 7 && text[4] == '-' &&
                      std::all_of(text.begin(), text.end(), [](char c) {
                        return c == '-' || (c >= '0' && c <= '9');
                      }) &&
                      text.find('-', 5) == std::string::npos;
  if (!shaped) return Refuse(node, problem);
  const int year = std::stoi(text.substr(0, 4));
  const int month_of_year = std::stoi(text.substr(5, 2));
  if (year < kEarliestYear || year > kLatestYear || month_of_year < 1 || month_of_year > 12) {
    return Refuse(node, problem);
  }
  // With first_year 2027, "2027-02" gives 2 and "2028-01" gives 13; with first_year 0, "2027-02"
  // gives 2027 * 12 + 2 = 24326.
  month = (year - first_year) * 12 + month_of_year;
  return true;
}

bool PlanReader::ReadFormat(const toml::table& root) {
  const toml::node* format =
      Required(root, {}, "format", "format is missing: a plan file says format = 1");
  if (format == nullptr) return false;
  const auto* number = format->as_integer();
  // A higher integer is named as a later format; every other wrong value (0, text, a float) falls
  // to ReadWhole's "format must be 1".
  if (number != nullptr && number->get() > kFileFormat) {
    return Refuse(*format, "this plan file is of format " + std::to_string(number->get()) +
                               ", written for a later version of Thornquillet; this one reads "
                               "format 1");
  }
  int value = 0;
  return ReadWhole(*format, kFileFormat, kFileFormat, "format must be 1", value);
}

bool PlanReader::ReadSettings(const toml::table& root, DebtPlan& plan) {
  const toml::node* start = Required(root, {}, "start",
                                     "start is missing: the first month paid, such as "
                                     "start = \"2027-02\"");
  if (start == nullptr) return false;
  int month = 0;
  // first_year 0 makes ReadMonth count months from year 0, so both parts can be split out: 24326
  // gives first_year 24325 / 12 = 2027 and start_month 24325 % 12 + 1 = 2. start_month therefore
  // lies in 1 to 12, and every later month is counted from January of the start year.
  plan.first_year = 0;
  if (!ReadMonth(*start, "start", 0, month)) return false;
  plan.first_year = (month - 1) / 12;
  plan.start_month = (month - 1) % 12 + 1;

  plan.largest_pledge = kMaxPlanPledge;
  // Absent optional keys leave the member as the freshly made DebtPlan has it.
  if (const toml::node* pledge = root.get("pledge");
      pledge != nullptr &&
      !ReadAmount(*pledge, "pledge", 0, kMaxPlanPledge, "from 0 to 999,999.99", plan.pledge)) {
    return false;
  }
  if (const toml::node* strategy = root.get("strategy")) {
    std::string name;
    if (!ReadText(*strategy, "strategy", name)) return false;
    // The strategy name must match a kPayoffOrderNames entry exactly, case included.
    const auto* known = std::find_if(std::begin(kPayoffOrderNames), std::end(kPayoffOrderNames),
                                     [&](const PayoffOrderName& entry) { return name == entry.name; });
    if (known == std::end(kPayoffOrderNames)) {
      return Refuse(*strategy, "unknown strategy " + Quoted(name) +
                                   ": highest-apr, highest-charge, quick-elimination, "
                                   "lowest-balance or custom");
    }
    plan.strategy = known->order;
  }
  // The "plan" key fills liquidation_plan, 1 or 2 only.
  if (const toml::node* which = root.get("plan");
      which != nullptr &&
      !ReadWhole(*which, 1, 2, "plan must be 1 (pledge from the first month) or 2 (from the second)",
                 plan.liquidation_plan)) {
    return false;
  }
  if (const toml::node* months = root.get("months");
      months != nullptr &&
      !ReadWhole(*months, 1, kMaxPlanMonths, "months must be a whole number from 1 to 600",
                 plan.months)) {
    return false;
  }
  return true;
}

// Checks run in order: present, text, not blank, length, control characters, then unique among the
// debts read so far.
bool PlanReader::ReadName(const toml::table& table, int number, Debt& debt) {
  const std::string what = "debt " + std::to_string(number);
  const toml::node* node = Required(table, PlaceOf(table.source()), "name", what + " has no name");
  if (node == nullptr || !ReadText(*node, what + ": name", debt.name)) return false;
  // Only spaces count as blank here; a tab is caught by the control character check.
  if (debt.name.find_first_not_of(' ') == std::string::npos) {
    return Refuse(*node, what + ": name must not be empty or blanks only");
  }
  if (CharacterCount(debt.name) > kMaxDebtNameLength) {
    return Refuse(*node, what + ": name " + Quoted(debt.name) + " is longer than 40 characters");
  }
  if (HasControlCharacter(debt.name)) {
    return Refuse(*node, what + ": name must not hold control characters");
  }
  // Names are keyed by ComparedDebtName and the map keeps the number of the first debt holding
  // one, so a later clash reports "used by debt 1".
  const auto [earlier, added] = compared_names_.emplace(ComparedDebtName(debt.name), number);
  if (!added) {
    return Refuse(*node, what + ": name " + Quoted(debt.name) + " is used by debt " +
                             std::to_string(earlier->second) +
                             " too (names are compared without regard to case)");
  }
  return true;
}

// Both keys or neither; a lone one is refused at that key. `what` ends in ": ", giving messages
// such as `debt "Visa": promo_apr needs promo_until...`.
bool PlanReader::ReadPromotion(const toml::table& table, const std::string& what,
                               const DebtPlan& plan, Debt& debt) {
  const toml::node* rate = table.get("promo_apr");
  const toml::node* until = table.get("promo_until");
  if (rate == nullptr && until == nullptr) return true;
  if (until == nullptr) {
    return Refuse(*rate, what + "promo_apr needs promo_until, the last month of the "
                                "promotional rate");
  }
  if (rate == nullptr) {
    return Refuse(*until, what + "promo_until needs promo_apr, the promotional rate");
  }
  if (!ReadAmount(*rate, what + "promo_apr", 0, kMaxRate, "from 0 to 99.99", debt.promo_apr) ||
      !ReadMonth(*until, what + "promo_until", plan.first_year, debt.promo_until)) {
    return false;
  }
  // promo_until and start_month share one month count, so they compare directly; a promotion
  // ending in the start month is accepted.
  if (debt.promo_until < plan.start_month) {
    return Refuse(*until, what + "promo_until is before start, " +
                              MonthText(plan.first_year, plan.start_month));
  }
  return true;
}

bool PlanReader::ReadDebt(const toml::table& table, int number, const DebtPlan& plan,
                          Debt& debt) {
  // The name is read first because every later message of the debt quotes it.
  if (!KnownKeysOnly(table, {"name", "balance", "apr", "payment", "minimum", "promo_apr",
                             "promo_until", "order"}) ||
      !ReadName(table, number, debt)) {
    return false;
  }
  const std::string what = "debt " + Quoted(debt.name) + ": ";
  const Place place = PlaceOf(table.source());
  const toml::node* balance = Required(table, place, "balance", what + "balance is missing");
  // Balance and payment must be at least 0.01; apr may be 0.
  if (balance == nullptr ||
      !ReadAmount(*balance, what + "balance", 0.01, kMaxDebtAmount, "from 0.01 to 9,999,999.99",
                  debt.balance)) {
    return false;
  }
  const toml::node* apr = Required(table, place, "apr", what + "apr is missing");
  if (apr == nullptr ||
      !ReadAmount(*apr, what + "apr", 0, kMaxRate, "from 0 to 99.99", debt.apr)) {
    return false;
  }
  const toml::node* payment = Required(table, place, "payment", what + "payment is missing");
  if (payment == nullptr ||
      !ReadAmount(*payment, what + "payment", 0.01, kMaxDebtAmount, "from 0.01 to 9,999,999.99",
                  debt.payment)) {
    return false;
  }
  // Absent, minimum keeps the rule a new Debt has.
  if (const toml::node* minimum = table.get("minimum")) {
    std::string rule;
    if (!ReadText(*minimum, what + "minimum", rule)) return false;
    if (rule != "fixed" && rule != "shrinking") {
      return Refuse(*minimum, what + "minimum must be \"fixed\" or \"shrinking\"");
    }
    debt.minimum = rule == "fixed" ? MinimumRule::kFixed : MinimumRule::kShrinking;
  }
  // The promotion is read before the interest check, which hands the whole debt, promotion fields
  // included, to RateInMonth.
  if (!ReadPromotion(table, what, plan, debt)) return false;
  // A payment that only covers the interest would never pay the debt off.
  const Money interest =
      RoundToCents(RateInMonth(debt, plan.start_month) * debt.balance / kMonthlyRateDivisor);
  // The payment must exceed the interest strictly: a payment equal to it is refused as well.
  if (debt.payment <= interest) {
    return Refuse(*payment, what + "payment " + MoneyText(debt.payment, 0, 2) +
                                " must be more than the first month's interest, " +
                                MoneyText(interest, 0, 2));
  }
  return true;
}

// Every debt has an order or none does (under "custom" every one must), and no two alike.
bool PlanReader::CheckOrders(const std::vector<const toml::table*>& tables,
                             const DebtPlan& plan) {
  // The first debt with an order, named when a debt without one is refused.
  const auto first_with = std::find_if(plan.debts.begin(), plan.debts.end(),
                                       [](const Debt& debt) { return debt.order != 0; });
  // A debt without an order is refused under "custom", or when some debt has one; with none at all
  // and another strategy the loop passes.
  for (std::size_t i = 0; i < plan.debts.size(); ++i) {
    const Debt& debt = plan.debts[i];
    if (debt.order != 0) continue;
    if (plan.strategy == PayoffOrder::kCustom) {
      return Refuse(*tables[i], "debt " + Quoted(debt.name) +
                                    " has no order: with strategy = \"custom\" every debt needs "
                                    "one");
    }
    if (first_with != plan.debts.end()) {
      return Refuse(*tables[i], "debt " + Quoted(debt.name) + " has no order while debt " +
                                    Quoted(first_with->name) +
                                    " has one: give every debt an order, or none");
    }
  }
  // After the first loop every debt has an order or none has, and the `!= 0` test skips the latter
  // case. The pairs are compared directly, at most 100 debts, and the refusal points at the later
  // debt's order key.
  for (std::size_t i = 0; i < plan.debts.size(); ++i) {
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (plan.debts[i].order != 0 && plan.debts[i].order == plan.debts[earlier].order) {
        // Non-null: a nonzero order comes only from that table's order key.
        return Refuse(*tables[i]->get("order"),
                      "debt " + Quoted(plan.debts[i].name) + ": order " +
                          std::to_string(plan.debts[i].order) + " is given to debt " +
                          Quoted(plan.debts[earlier].name) + " too");
      }
    }
  }
  return true;
}

bool PlanReader::ReadDebts(const toml::table& root, DebtPlan& plan) {
  const toml::node* node = root.get("debt");
  const toml::array* array = node == nullptr ? nullptr : node->as_array();
  // Absent, or an empty array: refused at the file's start, as there is no debt to point at.
  if (node == nullptr || (array != nullptr && array->empty())) {
    return Refuse(Place{}, "the plan has no debts: add one with [[debt]]");
  }
  // `debt = 5`, a single [debt] table or an array of other values all land here.
  if (array == nullptr || !array->is_array_of_tables()) {
    return Refuse(*node, "debt must be written as [[debt]] tables");
  }
  if (array->size() > static_cast<std::size_t>(kMaxPlanDebts)) {
    // The refusal points at the first element past the limit.
    return Refuse((*array)[kMaxPlanDebts], "more than 100 debts: a plan holds at most 100");
  }
  std::vector<const toml::table*> tables;
  for (const toml::node& element : *array) {
    // Never null: the array was checked to hold tables only.
    const toml::table& table = *element.as_table();
    Debt debt;
    if (!ReadDebt(table, static_cast<int>(tables.size()) + 1, plan, debt)) return false;
    if (const toml::node* order = table.get("order");
        order != nullptr &&
        !ReadWhole(*order, 1, static_cast<int64_t>(array->size()),
                   "debt " + Quoted(debt.name) + ": order must be a whole number from 1 to " +
                       std::to_string(array->size()) + ", the number of debts",
                   debt.order)) {
      return false;
    }
    // The debt's 1-based [[debt]] position, by which the rewriter finds the table each debt was
    // read from.
    debt.table = static_cast<int>(tables.size()) + 1;
    plan.debts.push_back(debt);
    // Kept parallel to plan.debts so CheckOrders can point at each debt's table.
    tables.push_back(&table);
  }
  return CheckOrders(tables, plan);
}

bool PlanReader::ReadExtras(const toml::table& root, DebtPlan& plan) {
  const toml::node* node = root.get("extra");
  // No [[extra]] tables at all is a plan without one-time payments.
  if (node == nullptr) return true;
  const toml::array* array = node->as_array();
  if (array == nullptr || !array->is_array_of_tables()) {
    return Refuse(*node, "extra must be written as [[extra]] tables");
  }
  for (const toml::node& element : *array) {
    const toml::table& table = *element.as_table();
    const Place place = PlaceOf(table.source());
    ExtraPayment extra;
    if (!KnownKeysOnly(table, {"month", "amount"})) return false;
    const toml::node* month = Required(table, place, "month", "extra: month is missing");
    if (month == nullptr || !ReadMonth(*month, "extra: month", plan.first_year, extra.month)) {
      return false;
    }
    // The month must lie from start_month to plan.LastMonth(), both included.
    if (extra.month < plan.start_month) {
      return Refuse(*month, "extra: month is before start, " +
                                MonthText(plan.first_year, plan.start_month));
    }
    if (extra.month > plan.LastMonth()) {
      return Refuse(*month, "extra: month is after the plan's last month, " +
                                MonthText(plan.first_year, plan.LastMonth()));
    }
    const toml::node* amount = Required(table, place, "amount", "extra: amount is missing");
    if (amount == nullptr || !ReadAmount(*amount, "extra: amount", 0.01, kMaxDebtAmount,
                                         "from 0.01 to 9,999,999.99", extra.amount)) {
      return false;
    }
    // Its 1-based [[extra]] position, used the same way as a debt's.
    extra.table = static_cast<int>(plan.extras.size()) + 1;
    plan.extras.push_back(extra);
  }
  return true;
}

// Settings come before the debts because the promotion and interest checks use first_year,
// start_month and strategy.
bool PlanReader::Read(const toml::table& root, DebtPlan& plan) {
  // The format first: a later format may well have keys this version does not know.
  return ReadFormat(root) &&
         KnownKeysOnly(root, {"format", "start", "pledge", "strategy", "plan", "months", "debt",
                              "extra"}) &&
         ReadSettings(root, plan) && ReadDebts(root, plan) && ReadExtras(root, plan);
}

// The plan the text holds, or why it holds none.
std::optional<Refusal> ParsePlan(std::string_view text, const std::string& source_name,
                                 DebtPlan& plan) {
  // Built from the same text toml++ parses, so toml++'s line and column numbers index these lines.
  const SourceLines lines(text);
  toml::table root;
  try {
    root = toml::parse(text, source_name);
  } catch (const toml::parse_error& error) {
    // A TOML syntax error keeps toml++'s own description and position.
    return Refusal{PlaceOf(error.source()), std::string(error.description())};
  }
  PlanReader reader(lines);
  // Read into a fresh plan and moved out only on success, which keeps the caller's plan untouched
  // after a refusal.
  DebtPlan read;
  if (!reader.Read(root, read)) return reader.TheRefusal();
  plan = std::move(read);
  return std::nullopt;
}

// "budget.toml:12:11: message", and the line it points at under it.
std::string RefusalText(const std::string& file_name, std::string_view text,
                        const Refusal& refusal) {
  // The file name, the message and the quoted line each pass through ShownName.
  std::string shown = platform::ShownName(file_name) + ":" + std::to_string(refusal.place.line) +
                      ":" + std::to_string(refusal.place.column) + ": " +
                      platform::ShownName(refusal.message);
  const std::string_view line = SourceLines(text).Line(refusal.place.line);
  // With nothing to quote (a blank line, or a place past the end) the message stays on one line.
  if (line.empty()) return shown;
  std::string number = std::to_string(refusal.place.line);
  if (number.size() < 5) number.insert(0, 5 - number.size(), ' ');
  return shown + "\n" + number + " | " + platform::ShownName(line);
}

}  // namespace

bool ReadTomlPlan(std::string_view text, const std::string& shown_name, DebtPlan& plan,
                  std::string& error) {
  // `plan` is written only on success, by ParsePlan.
  const std::optional<Refusal> refusal = ParsePlan(text, shown_name, plan);
  if (refusal) error = RefusalText(shown_name, text, *refusal);
  return !refusal;
}

std::string TomlPlanProblem(const DebtPlan& plan) {
  DebtPlan read;
  // A round trip: the plan's own file text is read back with no file name, and its first refusal
  // is returned without a position.
  const std::optional<Refusal> refusal = ParsePlan(TomlPlanText(plan), "", read);
  if (refusal) return refusal->message;
  // Text that reads but gives a different plan is reported as an amount or rate with more than two
  // decimals.
  if (!SameDebtPlan(plan, read)) return "an amount or rate has more than two decimals";
  return "";
}
