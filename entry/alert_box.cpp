#include "entry/alert_box.h"

#include <vector>

#include "tui/message_box.h"

void AlertBox(std::string_view message) {
  std::vector<std::string> lines;
  for (std::size_t end = message.find('\n'); end != std::string_view::npos;
       end = message.find('\n')) {
    lines.emplace_back(message.substr(0, end));
    message.remove_prefix(end + 1);
  }
  lines.emplace_back(message);
  // Only Esc closes the box, so a key typed ahead for the field cannot dismiss it unseen.
  if (lines.size() == 1) {
    tui::ShowMessage(lines.front(), tui::MessageClose::kEscOnly);
  } else {
    tui::ShowMessageLines(lines, tui::MessageClose::kEscOnly);
  }
}
