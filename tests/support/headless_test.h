// Test fixture: a fresh headless machine installed for each test and the program's state as a
// run starts, with screen helpers that print the screen when an assertion fails. A test whose
// program never reached one of its scripted checkpoints fails: its checks never ran.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/ascii_keys.h"
#include "platform/machines/headless_backend.h"
#include "platform/machines/memory.h"
#include "platform/terminal/text_window.h"
#include "shell/program_state.h"
#include "tui/keys.h"
#include "tui/windows.h"

// A fixture may bring its own headless machine (one that also records what a printer saw, say).
template <typename Machine = platform::HeadlessBackend>
class HeadlessTestOf : public ::testing::Test {
 protected:
  HeadlessTestOf() {
    platform::Install(&machine);
    ResetProgramState();
  }
  ~HeadlessTestOf() override { platform::Install(nullptr); }
  void TearDown() override {
    EXPECT_EQ(machine.CheckpointsLeft(), 0u)
        << "the program never asked for a key where the script checks the screen" << Screen();
  }

  std::string Row(int row) const { return machine.RowText(row); }
  std::string TextAt(int column, int row, int length) const {
    return machine.TextAt(column, row, length);
  }
  uint8_t Attr(int column, int row) const { return machine.AttributeAt(column, row); }
  static uint8_t Colour(int foreground, int background) {
    return static_cast<uint8_t>(foreground + 16 * background);
  }
  // Shows the screen with a failing assertion: EXPECT_EQ(..) << Screen();
  std::string Screen() const { return "\n" + machine.Dump(); }

  // Script helpers.
  void Type(std::string_view text) { machine.Text(text); }
  void Press(uint8_t scan) { machine.Extended(scan); }
  void Enter() { machine.Key(platform::KeyOfCharacter(keys::kEnter)); }
  void Esc() { machine.Key(platform::KeyOfCharacter(keys::kEsc)); }
  void Then(std::function<void()> check) { machine.Checkpoint(std::move(check)); }
  // The planner's title screen drops keys typed while the program loads, ends on the first key
  // pressed after that and drops every key typed before it has cleared the screen: a moment's
  // pause, a key, and another pause before the keys for the main menu.
  void PressKeyAtTitle() {
    machine.Pause(1);
    Type(" ");
    machine.Pause(1);
  }

  Machine machine;
};

using HeadlessTest = HeadlessTestOf<>;
