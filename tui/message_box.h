// The planner's messages and questions: one-line shadowed boxes on row 5, centred on their text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tui/windows.h"

namespace tui {

constexpr int kMessageRow = 5;
// The widest text whose box, frame and shadow still lie on the screen (columns 1 to 80).
constexpr int kMaxMessageLength = 72;

// The column where a centred text of this length starts.
int CentredLeft(int length);

// Hides the cursor, opens the box over the text (cut to kMaxMessageLength) and writes it. The
// caller sounds its beeps, waits for its keys and closes the window.
void OpenMessageBox(SavedWindow& window, std::string_view text, int frame_foreground,
                    int text_foreground, int background);

enum class MessageClose { kAnyKey, kEscOnly };

// A whole message: the box in white and yellow on red, three beeps, then keys are read until
// one closes it (any key, or Esc only) and the screen is restored. Returns the character of the
// closing key.
uint8_t ShowMessage(std::string_view text, MessageClose close);
// A message of several lines in the same box, from row kMessageRow down, the lines left-aligned
// in a box as wide as the longest (each cut to kMaxMessageLength).
uint8_t ShowMessageLines(const std::vector<std::string>& lines, MessageClose close);
// A question in the same box: keys are read until one whose character is among `answers`,
// which is returned.
uint8_t AskInMessageBox(std::string_view text, std::string_view answers);

}  // namespace tui
