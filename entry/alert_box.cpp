#include "entry/alert_box.h"

#include "tui/keys.h"
#include "tui/message_box.h"
#include "tui/screen.h"

void AlertBox(std::string_view message) {
  tui::SavedWindow window;
  tui::OpenMessageBox(window, message, 15, 14, 4);
  tui::AlertBeeps();
  // Only Esc closes the box, so a key typed ahead for the field cannot dismiss it unseen.
  uint8_t character = 0, scan = 0;
  do {
    tui::ReadKeyCode(character, scan, 0);
  } while (character != keys::kEsc);
  tui::CloseWindow(window);
}

Money FinanceCharge(const Creditor& creditor) {
  return RoundToCents(creditor.APR * creditor.Balance / kMonthlyRateDivisor);
}
