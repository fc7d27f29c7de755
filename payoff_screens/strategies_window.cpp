#include "payoff_screens/strategies_window.h"

#include <algorithm>
#include <iterator>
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
constexpr char kPlansOwnMark = '\x10';  // a right-pointing triangle
constexpr std::string_view kPlansOwnNote = "\x10 the plan's strategy";
constexpr int kNameWidth = 30;

// CompareStrategies gives the strategies first, in the command line's order, then minimum
// payments only: the bar moves over the strategies.
constexpr int kStrategies = static_cast<int>(std::size(kStrategyNames));
constexpr int kHeadingLines = 2;
constexpr int kFirstNoteLine = kHeadingLines + 2 * (kStrategies + 1) + 1;  // after a blank line

// Each strategy takes two lines: marks, name and payoff order, then the figures.
int NameLine(int row) { return kHeadingLines + 2 * row; }

std::string NameLineText(const StrategyOutcome& outcome, bool plans_own) {
  std::string text;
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
  while (static_cast<int>(rest.size()) > kWidth) {
    std::size_t cut = rest.rfind(' ', kWidth);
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
  for (std::size_t end; (end = notes.find('\n', from)) != std::string::npos; from = end + 1) {
    const std::string line = platform::CodePageTextOf(notes.substr(from, end - from));
    for (std::string& part : Wrapped(line)) lines.push_back(part);
  }
  lines.emplace_back(kPlansOwnNote);
  return lines;
}

struct Layout {
  ScrollView notes;
  int lines = 0;
};

void ShowNotes(const std::vector<std::string>& notes, const Layout& layout) {
  for (int i = 0; i < layout.notes.shown; ++i) {
    WriteLine(kFirstNoteLine + i, notes[layout.notes.first + i], kNoteColour);
  }
  ShowFrameNote(layout.lines, RangeNote("notes", layout.notes.first, layout.notes.shown,
                                        layout.notes.total));
}

void PaintBar(int row, int foreground, int background) {
  PaintLine(NameLine(row), foreground, background);
  PaintLine(NameLine(row) + 1, foreground, background);
}

int RowOfStrategy(PayoffOrder code) {
  for (int row = 0; row < kStrategies; ++row) {
    if (kStrategyNames[row].code == code) return row;
  }
  return 0;
}

}  // namespace

std::optional<uint8_t> ChooseFromStrategiesSideBySide(const Plan& plan) {
  const PlanCalendar calendar = TodaysCalendar(plan.StartMonth);
  const DebtPlan debts = DebtPlanOf(plan, calendar.first_year);
  const PayoffOrder plans_strategy = debts.strategy;
  const std::vector<StrategyOutcome> outcomes = CompareStrategies(debts);
  const std::vector<std::string> notes = NoteLines(outcomes, debts, calendar);
  Layout layout;
  layout.notes.total = static_cast<int>(notes.size());
  layout.notes.shown = std::min(layout.notes.total, kMostLines - kFirstNoteLine);
  layout.lines = kFirstNoteLine + layout.notes.shown;

  tui::SavedWindow window;
  Open(window, kTitle, layout.lines);
  WriteLine(0, std::string(kOutcomeNameHeading) + kPayoffOrderHeading, kHeadingColour);
  WriteLine(1, std::string(3, ' ') + kOutcomeFiguresHeading, kHeadingColour);
  for (int row = 0; row < static_cast<int>(outcomes.size()); ++row) {
    const bool plans_own = row < kStrategies && kStrategyNames[row].code == plans_strategy;
    WriteLine(NameLine(row), NameLineText(outcomes[row], plans_own), kLineColour);
    WriteLine(NameLine(row) + 1,
              std::string(3, ' ') + OutcomeFigures(outcomes[row], debts, calendar), kLineColour);
  }
  ShowNotes(notes, layout);
  int bar = RowOfStrategy(plans_strategy);
  PaintBar(bar, kBarForeground, kBarBackground);
  ShowStatusText(kKeyLine);

  std::optional<uint8_t> chosen;
  for (;;) {
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    if (character == keys::kEsc) break;
    if (character == keys::kEnter) {
      const PayoffOrder code = kStrategyNames[bar].code;
      if (code != PayoffOrder::kLowestBalance) {  // plan files and the chooser keep the other three
        chosen = static_cast<uint8_t>(code);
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
      bar = (bar + (scan == keys::kUp ? kStrategies - 1 : 1)) % kStrategies;
      PaintBar(bar, kBarForeground, kBarBackground);
    } else if (layout.notes.Page(scan)) {
      ShowNotes(notes, layout);
    }
  }
  tui::CloseWindow(window);
  return chosen;
}
