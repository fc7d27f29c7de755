/*
 * Writes the frame's status line and file-name field through tui calls, and keeps one file-scope
 * flag saying whether a notice is showing.
 */
#include "plan/status_line.h"

#include <cctype>
#include <string>

#include "plan/plan.h"
#include "platform/text/code_page_text.h"
#include "tui/screen.h"

namespace {

constexpr int kFileNameColour = 14;  // yellow, as the frame's title
constexpr int kFileNameWidth = 8;   // up to the frame's divider
constexpr char kCutMark = '\xAF';   // the page's double angle quote

// Shared by every function here; ResetStatusLineState puts it back to its defaults.
StatusLineState state;

}  // namespace

void ClearStatusLine() {
  tui::WriteAt(4, 24, 0, 0, std::string(75, ' '));
  state.notice_shown = false;
}

void ShowStatusNotice(std::string_view text) {
  // ShowStatusText clears the line, which resets the flag, so the flag is set only after it.
  ShowStatusText(text);
  state.notice_shown = true;
}

bool StatusNoticeShown() { return state.notice_shown; }

void ResetStatusLineState() { state = StatusLineState{}; }

void ShowStatusText(std::string_view text) {
  ClearStatusLine();
  tui::WriteCentred(24, 7, 0, text);
}

void ShowFileName(Plan& plan) {
  auto& name = plan.CurrentFileName;
  char* chars = name.Data();
  // Upper-cases through Data(), which keeps the length, so the stored name itself changes.
  for (std::size_t i = 0; i < name.Length(); ++i) {
    chars[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(chars[i])));
  }
  // Eight blanks go first, so a shorter name leaves no trace of a longer one.
  tui::WriteAt(11, 2, kFileNameColour, 0, "        ");
  tui::WriteAt(11, 2, kFileNameColour, 0, name.View());
}

void ShowFileName(std::string_view household_file_name) {
  const std::string shown = household_file_name.empty()
                                ? std::string("????????")
                                : FittedFileName(household_file_name, kFileNameWidth);
  tui::WriteAt(11, 2, kFileNameColour, 0, std::string(kFileNameWidth, ' '));
  tui::WriteAt(11, 2, kFileNameColour, 0, shown);
}

std::string FittedFileName(std::string_view utf8_name, int width) {
  const std::string cells = platform::CodePageTextOf(utf8_name);
  if (static_cast<int>(cells.size()) <= width) return cells;
  // A 10-character name in width 8 keeps 7 characters plus the mark, 8 in all.
  return cells.substr(0, static_cast<std::size_t>(width - 1)) + kCutMark;
}
