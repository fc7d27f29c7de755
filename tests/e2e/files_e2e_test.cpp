// Plan files in a real terminal: a creditor typed in, the plan saved as budget, emptied with New
// and loaded back from the file picker, in a fresh directory of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/pty_terminal.h"
#include "files/temp_directory.h"

namespace {

class FilesEndToEndTest : public ::testing::Test {
 protected:
  bool Shows(int column, int row, const std::string& text) const {
    return terminal.TextAt(column, row, static_cast<int>(text.size())) == text;
  }
  bool WaitFor(int column, int row, const std::string& text) {
    return terminal.WaitUntil([&] { return Shows(column, row, text); });
  }
  // A blank is ignored by the menu, so it is safe to press until the menu shows (the title
  // picture, when there is one, waits for a key).
  bool ReachMainMenu() {
    for (int attempt = 0; attempt < 5; ++attempt) {
      if (terminal.WaitUntil([&] { return Shows(35, 8, " Main Menu "); }, 1000)) return true;
      terminal.Send(" ");
    }
    return false;
  }
  bool FileNameShown(const std::string& name) { return WaitFor(11, 2, name); }
  void OpenFileOptions() {
    terminal.Send("8");
    ASSERT_TRUE(WaitFor(18, 5, " File Options  (S)ave  (L)oad  (N)ew   <Esc> "))
        << terminal.Dump();
  }

  TemporaryDirectory directory_;  // the planner starts in it
  e2e::PtyTerminal terminal;
};

TEST_F(FilesEndToEndTest, SaveNewAndLoadBackFromThePicker) {
  ASSERT_TRUE(terminal.Start(PLANNER_PATH));
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  EXPECT_TRUE(FileNameShown("????????"));

  terminal.Send("4");
  ASSERT_TRUE(WaitFor(17, 9, " Record Number:  1")) << terminal.Dump();
  terminal.Send("Visa\r19.8\r2500\r50\r");
  ASSERT_TRUE(WaitFor(17, 9, " Record Number:  2")) << terminal.Dump();
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(17, 9, " Record Number"); }));

  OpenFileOptions();
  terminal.Send("s");
  ASSERT_TRUE(WaitFor(20, 5, "       Save File Name:  ")) << terminal.Dump();
  terminal.Send("budget\r");
  ASSERT_TRUE(FileNameShown("BUDGET  ")) << terminal.Dump();
  EXPECT_EQ(std::filesystem::file_size("BUDGET.TQL"), 1122u);

  OpenFileOptions();
  terminal.Send("n");
  ASSERT_TRUE(FileNameShown("????????")) << terminal.Dump();

  OpenFileOptions();
  terminal.Send("l");
  ASSERT_TRUE(WaitFor(12, 9, " BUDGET.TQL   ")) << terminal.Dump();
  EXPECT_EQ(terminal.AttributeAt(12, 9), 15 + 16 * 4) << "the one file is highlighted";
  terminal.Send(e2e::xterm::kEnter);
  ASSERT_TRUE(FileNameShown("BUDGET  ")) << terminal.Dump();
  ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(12, 9, " BUDGET.TQL"); }))
      << "the picker is gone" << terminal.Dump();

  terminal.Send("5");
  ASSERT_TRUE(WaitFor(3, 8, "Visa          19.80  2500.00    50.00")) << terminal.Dump();
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(WaitFor(20, 17, " [Q] Quit Program")) << terminal.Dump();
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

}  // namespace
