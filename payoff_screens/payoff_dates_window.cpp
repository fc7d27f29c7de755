#include "payoff_screens/payoff_dates_window.h"

#include <algorithm>
#include <string>
#include <vector>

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
// Under the rows: a blank line and the debt-free line.
constexpr int kLinesUnderRows = 2;

// A line of the command's table as the text page shows it.
std::string PageText(std::string line) {
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return platform::CodePageTextOf(line);
}

std::string DebtFreeLine(const std::vector<CreditorPayoff>& payoffs,
                         const PlanCalendar& calendar) {
  int last = 0;
  for (const CreditorPayoff& payoff : payoffs) {
    if (!payoff.paid_off) return "Debts are still owed after " + calendar.LongName(kLastMonth);
    last = std::max(last, payoff.paid_off_month);
  }
  return "Debt free in " + calendar.LongName(last);
}

void ShowRows(const std::vector<std::string>& rows, const ScrollView& view, int lines) {
  for (int i = 0; i < view.shown; ++i) WriteLine(1 + i, rows[view.first + i], kLineColour);
  ShowFrameNote(lines, RangeNote("creditors", view.first, view.shown, view.total));
}

}  // namespace

void ShowPayoffDates(const Plan& plan) {
  const PlanCalendar calendar = TodaysCalendar(plan.StartMonth);
  const DebtPlan debts = DebtPlanOf(plan, calendar.first_year);
  const std::vector<CreditorPayoff> payoffs = PayoffsOf(debts);
  const PayoffColumns columns = PayoffColumnsOf(payoffs, Baseline::kShrinking);
  std::vector<std::string> rows;
  for (const CreditorPayoff& payoff : payoffs) {
    rows.push_back(PageText(PayoffRow(payoff, calendar, debts.months, columns)));
  }
  ScrollView view;
  view.total = static_cast<int>(rows.size());
  view.shown = std::min(view.total, kMostLines - 1 - kLinesUnderRows);
  const int lines = 1 + view.shown + kLinesUnderRows;

  tui::SavedWindow window;
  Open(window, kTitle, lines);
  WriteLine(0, PageText(PayoffHeading(columns)), kHeadingColour);
  ShowRows(rows, view, lines);
  WriteLine(lines - 1, DebtFreeLine(payoffs, calendar), kNoteColour);
  ShowStatusText(kKeyLine);
  for (;;) {
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    if (character == keys::kEsc) break;
    if (character != 0) continue;
    if (scan == keys::kF1) {
      ShowHelp(HelpTopic::kPayoffDates);
    } else if (view.Move(scan)) {
      ShowRows(rows, view, lines);
    }
  }
  tui::CloseWindow(window);
}
