/*
 * Small text builders the report lines are joined from: blank runs, padding to a width, names, and
 * money in several field styles.
 */
#include "reports/report_fields.h"

#include "plan/plan.h"
#include "platform/text/code_page_text.h"
#include "platform/text/real_text.h"
#include "reports/report_sink.h"

namespace {

constexpr int kMonthCellWidth = 7;

}  // namespace

std::string Blanks(int count) { return std::string(count, ' '); }

std::string FitReportLine(std::string line) {
  line.resize(kReportWidth, ' ');
  return line;
}

std::string LeftAligned(std::string_view text, int width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

std::string ReportName(std::string_view utf8_name) {
  return LeftAligned(platform::CodePageBytesOf(utf8_name), kNameLength);
}

std::string AmountOrDollars(Money value, int width) {
  const std::string cents = MoneyText(value, width, 2);
  // When the text with cents runs wider than the field, the value is formatted again with no
  // decimals.
  return static_cast<int>(cents.size()) <= width ? cents : MoneyText(value, width, 0);
}

std::string MonthCell(Money value) {
  // Only an exact zero gets the asterisks.
  if (value == 0) return "    ***";
  return FigureInField(MoneyText(value, kMonthCellWidth, 0), kMonthCellWidth);
}

std::string AmountWithCommas(Money value, int width) {
  std::string text = MoneyText(value, 0, 2);
  const std::size_t digits_start = text[0] == '-' ? 1 : 0;
  // Walks left from the decimal point, putting a comma three digits before it while more than
  // three digits remain; the sign is skipped. "1234567.00" becomes "1234,567.00", then
  // "1,234,567.00".
  for (std::size_t at = text.find('.'); at > digits_start + 3; at -= 3) {
    text.insert(at - 3, 1, ',');
  }
  return platform::RightAligned(text, width);
}
