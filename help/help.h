// Help screens opened with F1. Screens call the topic of their own place; the field editors
// call ShowFieldHelp with their field's help context.
#pragma once

#include <cstdint>

#include "help/help_topic.h"
#include "tui/field_editing.h"
#include "tui/windows.h"

// Help contexts of the input fields.
constexpr uint8_t kHelpPledgeMoney = 3;
constexpr uint8_t kHelpCreditorName = 4;
constexpr uint8_t kHelpAnnualPercentageRate = 5;
constexpr uint8_t kHelpStartingBalance = 6;
constexpr uint8_t kHelpMinimumPayment = 7;
constexpr uint8_t kHelpUpdateRecord = 9;
constexpr uint8_t kHelpSaveFileName = 13;

// Opens the topic's window over the screen, waits for the keys that close it and puts the
// screen back as it was.
void ShowHelp(HelpTopic topic);
// Shows the topic of a field's help context; a context the field's editor does not know shows
// nothing.
void ShowFieldHelp(uint8_t help_context, tui::FieldKind kind);
// Help module start-up: sets the help colours.
void HelpModuleStartup();

struct HelpColours {
  uint8_t text_foreground, text_background;
  uint8_t highlight_foreground, highlight_background;
  uint8_t frame_foreground, frame_background;
  uint8_t title_foreground, title_background;  // also the page indicator of two-page topics
};

struct HelpState {
  HelpColours colours{};  // all black until the start-up sets them
  tui::SavedWindow window;  // help screens never nest, so one window serves every topic
};
// Back to the state before the start-up.
void ResetHelpState();
