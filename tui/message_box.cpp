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

uint8_t ShowMessage(std::string_view text, MessageClose close) {
  SavedWindow window;
  OpenMessageBox(window, text, 15, 14, 4);
  AlertBeeps();
  uint8_t character = 0, scan = 0;
  do {
    ReadKeyCode(character, scan, 0);
  } while (close == MessageClose::kEscOnly && character != keys::kEsc);
  CloseWindow(window);
  return character;
}

}  // namespace tui
