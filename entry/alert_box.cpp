#include "entry/alert_box.h"

#include "tui/message_box.h"

void AlertBox(std::string_view message) {
  // Only Esc closes the box, so a key typed ahead for the field cannot dismiss it unseen.
  tui::ShowMessage(message, tui::MessageClose::kEscOnly);
}
