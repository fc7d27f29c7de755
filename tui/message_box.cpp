/*
 * Draws alerts and questions as shadowed windows centred on row 5, rings the alert, then reads
 * keys until a closing rule accepts one and restores the screen. Each box is opened through
 * OpenShadowWindow and closed by CloseWindow in WaitForClosingKey, so its SavedWindow lives only
 * for the call.
 */
#include "tui/message_box.h"

#include <algorithm>

#include "tui/keys.h"
#include "tui/screen.h"

namespace tui {

// Half the length is taken off column 40: a 10-character text starts at 35 and ends at 44.
int CentredLeft(int length) { return 40 - length / 2; }

void OpenMessageBox(SavedWindow& window, std::string_view text, int frame_foreground,
                    int text_foreground, int background) {
  text = text.substr(0, kMaxMessageLength);
  CursorHide();
  const int length = static_cast<int>(text.size());
  const int left = CentredLeft(length);
  OpenShadowWindow(window, 1, left, kMessageRow, left + length - 1, kMessageRow, frame_foreground,
                   background, frame_foreground, background, "");
  // Written after the window opens, because opening clears the inside in the frame colours.
  WriteAt(left, kMessageRow, text_foreground, background, text);
}

namespace {

// The box in white and yellow on red.
constexpr int kAlertFrame = 15, kAlertText = 14, kAlertBackground = 4;

// Three beeps; keys are read until `closes` takes one.
template <typename Closes>
uint8_t WaitForClosingKey(SavedWindow& window, Closes closes) {
  AlertBeeps();
  uint8_t character = 0, scan = 0;
  do {
    // Keys are read with the idle refresh on; only the character is tested, so an extended key
    // arrives here as 0.
    ReadKeyCode(character, scan, 0);
  } while (!closes(character));
  CloseWindow(window);
  return character;
}

template <typename Closes>
uint8_t RunMessageBox(std::string_view text, Closes closes) {
  SavedWindow window;
  OpenMessageBox(window, text, kAlertFrame, kAlertText, kAlertBackground);
  return WaitForClosingKey(window, closes);
}

// With kEscOnly only character 27 closes the box.
bool ClosesMessage(MessageClose close, uint8_t character) {
  return close == MessageClose::kAnyKey || character == keys::kEsc;
}

}  // namespace

uint8_t ShowMessageLines(const std::vector<std::string>& lines, MessageClose close) {
  std::size_t width = 0;
  for (const std::string& line : lines) {
    width = std::max(width, std::min<std::size_t>(line.size(), kMaxMessageLength));
  }
  CursorHide();
  const int left = CentredLeft(static_cast<int>(width));
  // One row per line from row 5 down: three lines end on row 7.
  const int bottom = kMessageRow + static_cast<int>(lines.size()) - 1;
  SavedWindow window;
  OpenShadowWindow(window, 1, left, kMessageRow, left + static_cast<int>(width) - 1, bottom,
                   kAlertFrame, kAlertBackground, kAlertFrame, kAlertBackground, "");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    WriteAt(left, kMessageRow + static_cast<int>(i), kAlertText, kAlertBackground,
            std::string_view(lines[i]).substr(0, width));
  }
  return WaitForClosingKey(window, [close](uint8_t c) { return ClosesMessage(close, c); });
}

uint8_t ShowMessage(std::string_view text, MessageClose close) {
  return RunMessageBox(text, [close](uint8_t c) { return ClosesMessage(close, c); });
}

uint8_t AskInMessageBox(std::string_view text, std::string_view answers) {
  return RunMessageBox(text, [answers](uint8_t character) {
    // Character 0 is refused first, so an extended key never counts as an answer; the match is
    // exact, so case matters.
    return character != 0 && answers.find(static_cast<char>(character)) != std::string_view::npos;
  });
}

}  // namespace tui
