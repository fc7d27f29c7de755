// Plan files in a real terminal: a creditor typed in, the plan saved as budget, emptied with New
// and loaded back from the file picker, in a fresh directory of its own. A plan just saved,
// made new or loaded clears and quits without a question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/planner_fixture.h"
#include "files/temp_directory.h"

namespace {

// The directory is a base so that it is made before the terminal exists and removed only
// after the terminal has stopped a planner that still runs in it.
struct InTemporaryDirectory {
  TemporaryDirectory directory;  // the planner starts in it
};

class FilesEndToEndTest : private InTemporaryDirectory, public e2e::PlannerTerminalTest {
 protected:
  bool FileNameShown(const std::string& name) { return WaitFor(11, 2, name); }
  void OpenFileOptions() {
    terminal.Send("8");
    ASSERT_TRUE(WaitFor(18, 5, " File Options  (S)ave  (L)oad  (N)ew   <Esc> "))
        << terminal.Dump();
  }
};

TEST_F(FilesEndToEndTest, SaveNewAndLoadBackFromThePicker) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  EXPECT_TRUE(FileNameShown("????????"));

  terminal.Send("4");
  ASSERT_TRUE(WaitForRecord(1)) << terminal.Dump();
  // Typed ahead in one go: the form reads the keys in order, field after field.
  terminal.Send("Visa\r19.8\r2500\r50\r");
  ASSERT_TRUE(WaitForRecord(2)) << terminal.Dump();
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !EntryFormShown(); }));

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
  EXPECT_EQ(terminal.AttributeAt(12, 9), e2e::kListBarColour) << "the one file is highlighted";
  terminal.Send(e2e::xterm::kEnter);
  ASSERT_TRUE(FileNameShown("BUDGET  ")) << terminal.Dump();
  ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(12, 9, " BUDGET.TQL"); }))
      << "the picker is gone" << terminal.Dump();

  terminal.Send("5");
  ASSERT_TRUE(WaitFor(3, 8, "Visa          19.80  2500.00    50.00")) << terminal.Dump();
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(WaitFor(20, 17, " [Q] Quit Program")) << terminal.Dump();
  // The results screen puts the rows in priority order: no change the user made.
  terminal.Send("7");
  ASSERT_TRUE(WaitFor(5, 24, "<F1> Help   <F7> All")) << terminal.Dump();
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(WaitFor(20, 17, " [Q] Quit Program")) << terminal.Dump();
  // Nothing changed since the load: the program ends without a question.
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0) << terminal.Dump();
}

}  // namespace
