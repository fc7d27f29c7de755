#include "help/help.h"

#include <string>

#include "help/help_pages.h"
#include "platform/terminal/text_window.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

constexpr int kInnerRight = 73;
constexpr int kInnerBottom = kHelpFirstRow + kHelpPageLines - 1;
// The page indicator of two-page topics stands on the frame's bottom line.
constexpr int kIndicatorColumn = 70;
constexpr int kIndicatorRow = kInnerBottom + 1;

HelpState state;

void OpenHelpWindow(const HelpTopicText& topic) {
  const HelpColours& c = state.colours;
  tui::OpenWindow(state.window, 1, kHelpLeftColumn, kHelpFirstRow, kInnerRight, kInnerBottom,
                  c.frame_foreground, c.frame_background, c.title_foreground, c.title_background,
                  topic.title);
}

void WritePage(const HelpPageText& page) {
  const HelpColours& c = state.colours;
  for (const HelpLine& line : page) {
    const int row = kHelpFirstRow + line.number;
    std::string text(line.text);
    if (text.size() < kHelpLineWidth) text.resize(kHelpLineWidth, ' ');
    tui::WriteAt(kHelpLeftColumn, row, c.text_foreground, c.text_background, text);
    for (const MarkSpan& mark : MarkSpans(line)) {
      tui::PaintAttr(kHelpLeftColumn + static_cast<int>(mark.offset), row,
                     c.highlight_foreground, c.highlight_background,
                     static_cast<uint16_t>(mark.length));
    }
  }
}

// One page of a two-page topic, with the key that turns to the other page on the frame.
void WritePageOfTwo(const HelpPageText& page, const char* indicator) {
  const HelpColours& c = state.colours;
  platform::ClearTextWindow();
  tui::WriteAt(kIndicatorColumn, kIndicatorRow, c.title_foreground, c.title_background,
               indicator);
  WritePage(page);
}

}  // namespace

// Any key with a character closes the topic; function keys, arrows and the page keys do
// nothing, except that PgDn turns a two-page topic to its second page and PgUp back.
void ShowHelp(HelpTopic topic) {
  const HelpTopicText& text = TopicText(topic);
  OpenHelpWindow(text);
  if (text.key_page == nullptr) {
    WritePage(*text.page);
  } else {
    WritePageOfTwo(*text.page, "PgDn");
  }
  bool on_key_page = false;
  for (;;) {
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    if (character != 0) break;
    if (scan == keys::kPgDn && text.key_page != nullptr && !on_key_page) {
      WritePageOfTwo(*text.key_page, "PgUp");
      on_key_page = true;
    } else if (scan == keys::kPgUp && on_key_page) {
      WritePageOfTwo(*text.page, "PgDn");
      on_key_page = false;
    }
  }
  tui::CloseWindow(state.window);
}

void ShowFieldHelp(uint8_t help_context, tui::FieldKind kind) {
  // The text editor knows the name, record and file-name contexts, the number editor the
  // amounts and the record: a context reaching the other editor opens nothing.
  struct FieldTopic {
    uint8_t help_context;
    HelpTopic topic;
    bool text, number;
  };
  static constexpr FieldTopic kFieldTopics[] = {
      {kHelpPledgeMoney, HelpTopic::kPledgeMoney, false, true},
      {kHelpCreditorName, HelpTopic::kCreditorName, true, false},
      {kHelpAnnualPercentageRate, HelpTopic::kAnnualPercentageRate, false, true},
      {kHelpStartingBalance, HelpTopic::kStartingBalance, false, true},
      {kHelpMinimumPayment, HelpTopic::kMinimumMonthlyPayment, false, true},
      {kHelpUpdateRecord, HelpTopic::kUpdateRecord, true, true},
      {kHelpSaveFileName, HelpTopic::kSaveFileName, true, false},
  };
  for (const FieldTopic& field : kFieldTopics) {
    const bool known = kind == tui::FieldKind::kText ? field.text : field.number;
    if (field.help_context == help_context && known) return ShowHelp(field.topic);
  }
}

void HelpModuleStartup() { state.colours = {3, 0, 14, 4, 15, 0, 14, 0}; }

void ResetHelpState() { state = HelpState{}; }
