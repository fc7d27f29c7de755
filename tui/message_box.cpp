#include "tui/message_box.h"

#include "tui/keys.h"
#include "tui/screen.h"

namespace tui {

int CentredLeft(int length) { return 40 - length / 2; }

void OpenMessageBox(SavedWindow& window, std::string_view text, int frame_foreground,
                    int text_foreground, int background) {
  text = text.substr(0, kMaxMessageLength);
  CursorHide();
  const int length = static_cast<int>(text.size());
  const int left = CentredLeft(length);
  OpenShadowWindow(window, 1, left, kMessageRow, left + length - 1, kMessageRow, frame_foreground,
                   background, frame_foreground, background, "");
  WriteAt(left, kMessageRow, text_foreground, background, text);
}

namespace {

// The box in white and yellow on red with three beeps; keys are read until `closes` takes one.
template <typename Closes>
uint8_t RunMessageBox(std::string_view text, Closes closes) {
  SavedWindow window;
  OpenMessageBox(window, text, 15, 14, 4);
  AlertBeeps();
  uint8_t character = 0, scan = 0;
  do {
    ReadKeyCode(character, scan, 0);
  } while (!closes(character));
  CloseWindow(window);
  return character;
}

}  // namespace

uint8_t ShowMessage(std::string_view text, MessageClose close) {
  return RunMessageBox(text, [close](uint8_t character) {
    return close == MessageClose::kAnyKey || character == keys::kEsc;
  });
}

uint8_t AskInMessageBox(std::string_view text, std::string_view answers) {
  return RunMessageBox(text, [answers](uint8_t character) {
    return character != 0 && answers.find(static_cast<char>(character)) != std::string_view::npos;
  });
}

}  // namespace tui
