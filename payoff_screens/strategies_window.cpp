/*
 * Shows the F5 window comparing strategies. Each outcome of CompareStrategies takes two lines
 * under a two-line heading; the minimum-payments row follows the strategies. Under these come
 * ComparisonNotes, wrapped to the window's width and scrolled with PgUp/PgDn. A two-line bar moves
 * cyclically over the strategy rows only, starting on the plan's strategy; Enter returns the
 * strategy under it, and Esc returns nothing. The `.TQL` overload dates the plan today and narrows
 * the result to the byte its plan stores.
 */
#include "payoff_screens/strategies_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "answers/comparison_output.h"
#include "answers/plan_calendar.h"
#include "answers/strategy_comparison.h"
#include "answers/strategy_names.h"
#include "help/help.h"
#include "plan/tql_conversion.h"
#include "payoff_screens/side_window.h"
#include "plan/status_line.h"
#include "platform/text/code_page_text.h"
#include "reports/report_fields.h"
#include "tui/keys.h"
#include "tui/message_box.h"
#include "tui/screen.h"

namespace {

using namespace side_window;

constexpr std::string_view kTitle = " Strategies Side by Side ";
constexpr std::string_view kKeyLine =
    "<F1> Help   <Up><Down> Move   <Enter> Use this strategy   <ESC> Close";
constexpr std::string_view kCommandsOnly =
    " Lowest Balance First is offered by the commands only   Press any key ";
// The same character opens kPlansOwnNote, so the last note line explains the mark.
constexpr char kPlansOwnMark = '\x10';  // a right-pointing triangle
constexpr std::string_view kPlansOwnNote = "\x10 the plan's strategy";
// Three mark columns, a 30-column name and two blanks start every payoff order in column 35.
constexpr int kNameWidth = 30;

constexpr int kHeadingLines = 2;

// The strategies of CompareStrategies' rows, in its order: the command line's four, then the
// plan's own order when it gives one. Minimum payments only follow them.
std::vector<PayoffOrder> StrategiesCompared(const DebtPlan& plan) {
  std::vector<PayoffOrder> strategies;
  for (const StrategyName& strategy : kStrategyNames) strategies.push_back(strategy.code);
  if (GivesCustomOrder(plan)) strategies.push_back(kCustomOrder.code);
  return strategies;
}

// After the rows of the strategies and of minimum payments only, and a blank line.
int FirstNoteLine(int strategies) { return kHeadingLines + 2 * (strategies + 1) + 1; }

// Each strategy takes two lines: marks, name and payoff order, then the figures.
int NameLine(int row) { return kHeadingLines + 2 * row; }

std::string NameLineText(const StrategyOutcome& outcome, bool plans_own) {
  std::string text;
  // Column one marks the best outcome with "*", column two the plan's own strategy, and column
  // three stays blank.
  text += outcome.best ? '*' : ' ';
  text += plans_own ? kPlansOwnMark : ' ';
  text += ' ';
  return text + LeftAligned(outcome.name, kNameWidth) + "  " +
         platform::CodePageTextOf(PayoffOrderText(outcome));
}

// Lines wrapped at blanks to the window's width; a continuation is indented two blanks.
std::vector<std::string> Wrapped(const std::string& text) {
  std::vector<std::string> lines;
  std::string rest = text;
  // kWidth is 74, so a 100-character line with its last blank in reach at 70 gives a 70-character
  // line, then "  " and the remaining 29 characters.
  while (static_cast<int>(rest.size()) > kWidth) {
    std::size_t cut = rest.rfind(' ', kWidth);
    // Ignoring blanks before column 3 keeps a cut out of a continuation's two-blank indent, where
    // it would make no progress and loop.
    if (cut == std::string::npos || cut < 3) cut = kWidth;
    lines.push_back(rest.substr(0, cut));
    rest = "  " + rest.substr(rest.find_first_not_of(' ', cut));
  }
  lines.push_back(rest);
  return lines;
}

std::vector<std::string> NoteLines(const std::vector<StrategyOutcome>& outcomes,
                                   const DebtPlan& plan, const PlanCalendar& calendar) {
  std::vector<std::string> lines;
  const std::string notes = ComparisonNotes(outcomes, plan, calendar);
  std::size_t from = 0;
  // Each newline-ended line of the notes is converted to the code page and wrapped on its own.
  for (std::size_t end; (end = notes.find('\n', from)) != std::string::npos; from = end + 1) {
    const std::string line = platform::CodePageTextOf(notes.substr(from, end - from));
    for (std::string& part : Wrapped(line)) lines.push_back(part);
  }
  // The legend always closes the notes, so there is at least one note line.
  lines.emplace_back(kPlansOwnNote);
  return lines;
}

// `lines` is the window's height, which ShowFrameNote needs in order to find the bottom frame
// line.
struct Layout {
  ScrollView notes;
  int first_note_line = 0;
  int lines = 0;
};

void ShowNotes(const std::vector<std::string>& notes, const Layout& layout) {
  for (int i = 0; i < layout.notes.shown; ++i) {
    WriteLine(layout.first_note_line + i, notes[layout.notes.first + i], kNoteColour);
  }
  ShowFrameNote(layout.lines, RangeNote("notes", layout.notes.first, layout.notes.shown,
                                        layout.notes.total));
}

void PaintBar(int row, int foreground, int background) {
  PaintLine(NameLine(row), foreground, background);
  PaintLine(NameLine(row) + 1, foreground, background);
}

int RowOfStrategy(const std::vector<PayoffOrder>& strategies, PayoffOrder code) {
  const auto found = std::find(strategies.begin(), strategies.end(), code);
  // A strategy that is not among the rows puts the bar on the first row.
  return found == strategies.end() ? 0 : static_cast<int>(found - strategies.begin());
}

}  // namespace

std::optional<PayoffOrder> ChooseFromStrategiesSideBySide(const DebtPlan& plan,
                                                          const PlanCalendar& calendar,
                                                          PlanKind kind) {
  const std::vector<PayoffOrder> strategies = StrategiesCompared(plan);
  const int rows = static_cast<int>(strategies.size());
  // Outcomes can outnumber strategies: the minimum-payments row follows them.
  const std::vector<StrategyOutcome> outcomes = CompareStrategies(plan);
  const std::vector<std::string> notes = NoteLines(outcomes, plan, calendar);
  Layout layout;
  layout.first_note_line = FirstNoteLine(rows);
  layout.notes.total = static_cast<int>(notes.size());
  // With four strategies, FirstNoteLine gives 2 + 2 × 5 + 1 = 13, leaving 19 − 13 = 6 note lines;
  // twelve notes then show "notes 1-6 of 12" on the frame.
  layout.notes.shown = std::min(layout.notes.total, kMostLines - layout.first_note_line);
  layout.lines = layout.first_note_line + layout.notes.shown;

  tui::SavedWindow window;
  Open(window, kTitle, layout.lines);
  WriteLine(0, std::string(kOutcomeNameHeading) + kPayoffOrderHeading, kHeadingColour);
  WriteLine(1, std::string(3, ' ') + kOutcomeFiguresHeading, kHeadingColour);
  for (int row = 0; row < static_cast<int>(outcomes.size()); ++row) {
    // The row-count check keeps the minimum-payments row from ever getting the plan's mark.
    const bool plans_own = row < rows && strategies[row] == plan.strategy;
    WriteLine(NameLine(row), NameLineText(outcomes[row], plans_own), kLineColour);
    WriteLine(NameLine(row) + 1,
              std::string(3, ' ') + OutcomeFigures(outcomes[row], plan, calendar), kLineColour);
  }
  ShowNotes(notes, layout);
  int bar = RowOfStrategy(strategies, plan.strategy);
  PaintBar(bar, kBarForeground, kBarBackground);
  ShowStatusText(kKeyLine);

  std::optional<PayoffOrder> chosen;
  for (;;) {
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    if (character == keys::kEsc) break;
    if (character == keys::kEnter) {
      // For a `.TQL` plan, Enter on Lowest Balance First only shows the notice and leaves the
      // window open; a household plan accepts every row.
      if (kind == PlanKind::kHousehold || strategies[bar] != PayoffOrder::kLowestBalance) {
        chosen = strategies[bar];
        break;
      }
      tui::ShowMessage(kCommandsOnly, tui::MessageClose::kAnyKey);
      continue;
    }
    if (character != 0) continue;
    if (scan == keys::kF1) {
      ShowHelp(HelpTopic::kStrategiesSideBySide);
    } else if (scan == keys::kUp || scan == keys::kDown) {
      PaintBar(bar, kLineColour, kBackground);
      // Adding rows − 1 moves up without going negative: with five rows, Up from 0 gives (0 + 4) %
      // 5 = 4, and Down from 4 gives 0.
      bar = (bar + (scan == keys::kUp ? rows - 1 : 1)) % rows;
      PaintBar(bar, kBarForeground, kBarBackground);
    } else if (layout.notes.Page(scan)) {
      ShowNotes(notes, layout);
    }
  }
  tui::CloseWindow(window);
  return chosen;
}

std::optional<uint8_t> ChooseFromStrategiesSideBySide(const Plan& plan) {
  const PlanCalendar calendar = TodaysCalendar(plan.StartMonth);
  // calendar.first_year dates the converted plan, and PlanKind::kTql turns on the Lowest Balance
  // notice.
  const std::optional<PayoffOrder> chosen = ChooseFromStrategiesSideBySide(
      DebtPlanOf(plan, calendar.first_year), calendar, PlanKind::kTql);
  if (!chosen) return std::nullopt;
  // The code is narrowed to the byte that Plan stores as PayoffStrategy, which is what the results
  // screen compares it with.
  return static_cast<uint8_t>(*chosen);
}
