/*
 * Opens a shadowed one-line box asking Retry or Abort, beeps, and waits for R or A in either case,
 * then restores the screen under the box; true means retry.
 */
#include "reports/printer_error_prompt.h"

#include "tui/screen.h"
#include "tui/windows.h"

namespace {

constexpr int kPromptTone = 700;
constexpr int kPromptToneMs = 77;

}  // namespace

bool PrinterErrorPrompt() {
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
  return character == 'R' || character == 'r';
}
