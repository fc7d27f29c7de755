#include "report_screens/printer_error_prompt.h"

#include <array>
#include <cstring>
#include <string>

#include "plan/status_line.h"
#include "platform/platform.h"
#include "reports/printer_channel.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

constexpr int kPromptTone = 700;
constexpr int kPromptToneMs = 77;
constexpr int kStatusRow = 24;
constexpr std::size_t kStatusWidth = 75;

// The status line the prompt borrows, as it was.
using StatusRow = std::array<uint8_t, platform::kColumns * 2>;

StatusRow SaveStatusRow() {
  StatusRow row;
  std::memcpy(row.data(), platform::TheDisplay().Page() + platform::CellOffset(1, kStatusRow),
              row.size());
  return row;
}

void RestoreStatusRow(const StatusRow& row) {
  std::memcpy(platform::TheDisplay().Page() + platform::CellOffset(1, kStatusRow), row.data(),
              row.size());
}

// The reason whole: the destination's name before it ("NAME: why") gives way from its left,
// marked by three dots (the code page has no ellipsis), when the line is too short for both.
std::string StatusTextOf(const std::string& reason) {
  const std::string cannot = "Cannot print";
  if (reason.empty()) return cannot;
  const std::string text = cannot + ": " + reason;
  const std::size_t split = reason.rfind(": ");
  if (text.size() <= kStatusWidth || split == std::string::npos) return text.substr(0, kStatusWidth);
  const std::string name = reason.substr(0, split), why = reason.substr(split);
  const std::string marked = cannot + ": ...";
  if (marked.size() + why.size() >= kStatusWidth) return text.substr(0, kStatusWidth);
  return marked + name.substr(name.size() - (kStatusWidth - marked.size() - why.size())) + why;
}

}  // namespace

// The printer's reason shows on the status line meanwhile, as a failed save's does.
bool PrinterErrorPrompt() {
  const StatusRow status_row = SaveStatusRow();
  ShowStatusText(StatusTextOf(PrinterChannelFailure()));
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, 22, 13, 57, 13, 14, 4, 14, 4, "");
  tui::WriteAt(22, 13, 14, 4, "Printer Error...  (R)etry or (A)bort");
  tui::PaintAttr(41, 13, 15, 4, 1);  // the R and the A stand out as the keys to press
  tui::PaintAttr(52, 13, 15, 4, 1);
  uint8_t character = 0, scan = 0;
  do {
    tui::Beep(kPromptTone, kPromptToneMs);
    tui::ReadKeyCode(character, scan, 0);
  } while (character != 'R' && character != 'r' && character != 'A' && character != 'a');
  tui::CloseWindow(window);
  RestoreStatusRow(status_row);
  return character == 'R' || character == 'r';
}
