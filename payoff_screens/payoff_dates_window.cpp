#include "payoff_screens/payoff_dates_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "answers/baseline_label.h"
#include "answers/creditor_payoffs.h"
#include "answers/plan_calendar.h"
#include "plan/tql_conversion.h"
#include "help/help.h"
#include "payoff_screens/side_window.h"
#include "plan/status_line.h"
#include "platform/text/code_page_text.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace {

using namespace side_window;

constexpr std::string_view kTitle = " Payoff Dates ";
constexpr std::string_view kKeyLine =
    "<F1> Help   <Up><Down><PgUp><PgDn><Home><End> Scroll   <ESC> Close";
// Rows wider than the window (long names, the fixed baseline's heading) move sideways too.
constexpr std::string_view kWideKeyLine =
    "<F1> Help   \x18\x19\x1A\x1B <PgUp><PgDn><Home><End> Scroll   <ESC> Close";
// Under the rows: a blank line and the debt-free line.
constexpr int kLinesUnderRows = 2;

// A line of the command's table as the text page shows it.
std::string PageText(std::string line) {
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return platform::CodePageTextOf(line);
}

std::string DebtFreeLine(const std::vector<CreditorPayoff>& payoffs, const DebtPlan& plan,
                         const PlanCalendar& calendar) {
  int last = 0;
  for (const CreditorPayoff& payoff : payoffs) {
    if (!payoff.paid_off) {
      return "Debts are still owed after " + calendar.LongName(plan.LastMonth());
    }
    last = std::max(last, payoff.paid_off_month);
  }
  return "Debt free in " + calendar.LongName(last);
}

// The table as the window shows it, `offset` columns moved to the left: "<" in the first column
// says that more stands to the left, as WriteLine's ">" in the last says more stands right.
struct PayoffTableView {
  std::string heading;
  std::vector<std::string> rows;
  ScrollView lines;
  int offset = 0;
  int last_offset = 0;

  std::string Shown(const std::string& text) const {
    if (offset == 0) return text;
    return "<" + text.substr(std::min<std::size_t>(text.size(), offset + 1));
  }
  // Left and Right, one column; false for any other key or when the rows cannot move that way.
  bool MoveSideways(uint8_t scan) {
    if (scan != keys::kLeft && scan != keys::kRight) return false;
    const int to = std::clamp(offset + (scan == keys::kRight ? 1 : -1), 0, last_offset);
    if (to == offset) return false;
    offset = to;
    return true;
  }
};

void ShowTable(const PayoffTableView& table, int lines) {
  WriteLine(0, table.Shown(table.heading), kHeadingColour);
  for (int i = 0; i < table.lines.shown; ++i) {
    WriteLine(1 + i, table.Shown(table.rows[table.lines.first + i]), kLineColour);
  }
  ShowFrameNote(lines, RangeNote("creditors", table.lines.first, table.lines.shown,
                                 table.lines.total));
}

}  // namespace

void ShowPayoffDates(const DebtPlan& plan, const PlanCalendar& calendar) {
  const std::vector<CreditorPayoff> payoffs = PayoffsOf(plan);
  const PayoffColumns columns = PayoffColumnsOf(payoffs, BaselineOf(plan));
  PayoffTableView table;
  table.heading = PageText(PayoffHeading(columns));
  int widest = static_cast<int>(table.heading.size());
  for (const CreditorPayoff& payoff : payoffs) {
    table.rows.push_back(PageText(PayoffRow(payoff, calendar, plan.months, columns)));
    widest = std::max(widest, static_cast<int>(table.rows.back().size()));
  }
  table.last_offset = std::max(0, widest - kWidth);
  table.lines.total = static_cast<int>(table.rows.size());
  table.lines.shown = std::min(table.lines.total, kMostLines - 1 - kLinesUnderRows);
  const int lines = 1 + table.lines.shown + kLinesUnderRows;

  tui::SavedWindow window;
  Open(window, kTitle, lines);
  ShowTable(table, lines);
  WriteLine(lines - 1, DebtFreeLine(payoffs, plan, calendar), kNoteColour);
  ShowStatusText(table.last_offset > 0 ? kWideKeyLine : kKeyLine);
  for (;;) {
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    if (character == keys::kEsc) break;
    if (character != 0) continue;
    if (scan == keys::kF1) {
      ShowHelp(HelpTopic::kPayoffDates);
    } else if (table.lines.Move(scan) || table.MoveSideways(scan)) {
      ShowTable(table, lines);
    }
  }
  tui::CloseWindow(window);
}

void ShowPayoffDates(const Plan& plan) {
  const PlanCalendar calendar = TodaysCalendar(plan.StartMonth);
  ShowPayoffDates(DebtPlanOf(plan, calendar.first_year), calendar);
}
