#include "entry/alert_box.h"

#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

// The widest message whose box, frame and shadow still lie on the screen (columns 1 to 80).
constexpr std::size_t kMaxMessage = 72;
constexpr int kRow = 5;

}  // namespace

void AlertBox(std::string_view message) {
  message = message.substr(0, kMaxMessage);
  tui::CursorHide();
  const int length = static_cast<int>(message.size());
  const int left = 40 - length / 2;
  const int right = left + length - 1;
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, left, kRow, right, kRow, 15, 4, 15, 4, "");
  tui::WriteAt(left, kRow, 14, 4, message);
  tui::AlertBeeps();
  // Only Esc closes the box, so a key typed ahead for the field cannot dismiss it unseen.
  uint8_t character = 0, scan = 0;
  do {
    tui::ReadKeyCode(character, scan, 0);
  } while (character != keys::kEsc);
  tui::CloseWindow(window);
}

Money FinanceCharge(const Creditor& creditor) {
  return RoundToCents(creditor.APR * creditor.Balance / 1200);
}
