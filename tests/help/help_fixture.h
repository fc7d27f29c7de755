// Fixture of the help tests: the help colours set and the field editors' F1 leading to the help
// pages, as the planner's start-up arranges, over the program frame with a fresh plan.
#pragma once

#include <string>
#include <string_view>

#include "help/help.h"
#include "plan/new_plan.h"
#include "plan/plan.h"
#include "shell/frame.h"
#include "support/headless_test.h"
#include "support/key_script.h"
#include "tui/field_editing.h"
#include "tui/idle.h"

class HelpTest : public HeadlessTest {
 protected:
  // The help window's frame and the page inside it.
  static constexpr int kFrameLeft = 5, kFrameRight = 76, kFrameTop = 4, kFrameBottom = 22;
  static constexpr int kPageLeft = 8, kPageWidth = 66;

  HelpTest() {
    ResetHelpState();
    HelpModuleStartup();
    tui::SetFieldHelp(ShowFieldHelp);
    ResetPlan(ThePlan());
    DrawProgramFrame(1);
    // The clock and the lock indicators as the first key wait draws them, so that a screen
    // taken now compares with one taken after a help page.
    tui::IdleUpdate();
  }
  ~HelpTest() override {
    tui::SetFieldHelp(nullptr);
    ResetHelpState();
    ResetPlan(ThePlan());
  }

  void Script(std::string_view keys) {
    for (const platform::KeyCode& key : key_script::Parse(keys)) machine.Key(key);
  }
  // Page line k (0 to 16) as shown: the 66 cells from column 8 of row 5 + k.
  std::string PageLine(int line) const { return TextAt(kPageLeft, 5 + line, kPageWidth); }
  // The title on the frame's top line, whatever its length: the text between the two runs of
  // frame line.
  std::string Title() const {
    const std::string top = TextAt(kFrameLeft + 2, kFrameTop, kFrameRight - kFrameLeft - 3);
    const std::size_t first = top.find_first_not_of('\xC4');
    if (first == std::string::npos) return "";
    return top.substr(first, top.find_last_not_of('\xC4') - first + 1);
  }
  // "PgDn" or "PgUp" on the frame's bottom line, or the frame line of a one-page topic.
  std::string PageIndicator() const { return TextAt(70, kFrameBottom, 4); }

  // Every cell with its attribute.
  std::string Page() const {
    std::string page;
    for (int row = 1; row <= 25; ++row) {
      page += Row(row);
      for (int column = 1; column <= 80; ++column) page += static_cast<char>(Attr(column, row));
    }
    return page;
  }

  // Colours of the help pages: text, highlight marks, frame, title and page indicator.
  static constexpr uint8_t kText = 3 + 16 * 0;
  static constexpr uint8_t kMark = 14 + 16 * 4;
  static constexpr uint8_t kFrame = 15 + 16 * 0;
  static constexpr uint8_t kTitle = 14 + 16 * 0;
};
