// What an adversarial user does in a real terminal: a paste far longer than the field it lands
// in, and a save under a file-size limit.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <csignal>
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

class AdversarialTest : private InTemporaryDirectory, public e2e::PlannerTerminalTest {
 protected:
  // The main menu alone again, whichever item the bar is on.
  bool BackAtTheMenu() {
    return terminal.WaitUntil([&] {
      return Shows(20, kMenuTop + 8, " [Q] Quit Program") && !EntryFormShown() &&
             Shows(3, 5, std::string(76, ' '));  // no box over the frame
    });
  }
};

// Every pasted character beyond the name field's 12 is refused; none may hold the keys behind
// it for its refusal tone (2,000 of them once took 30 seconds), and none of those keys is lost.
TEST_F(AdversarialTest, AHugePasteIntoTheNameFieldIsTakenAtOnce) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  terminal.Send("4");
  ASSERT_TRUE(WaitForEditing(kFieldColumn, kNameRow)) << terminal.Dump();
  std::string paste;
  for (int i = 0; i < 2000; ++i) paste += static_cast<char>('A' + i % 26);
  terminal.Send(paste + "\r12.5\r");
  ASSERT_TRUE(WaitForEditing(kFieldColumn, kBalanceRow)) << terminal.Dump();
  EXPECT_TRUE(Shows(kFieldColumn, kNameRow, "ABCDEFGHIJKL")) << terminal.Dump();
  EXPECT_TRUE(Shows(kFieldColumn, kRateRow, "12.50"));
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(BackAtTheMenu()) << terminal.Dump();
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

// A save past the file-size limit once ended the program with the terminal left raw: the write
// now fails, the message says so, and the program goes on.
TEST_F(AdversarialTest, ASaveBeyondTheFileSizeLimitFailsWithAMessage) {
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  rlimit limit = before;
  limit.rlim_cur = 512;
  ::setrlimit(RLIMIT_FSIZE, &limit);  // the planner started now inherits it
  const bool started = StartPlanner();
  ::setrlimit(RLIMIT_FSIZE, &before);
  ASSERT_TRUE(started);
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();

  terminal.Send("4");
  ASSERT_TRUE(WaitForRecord(1)) << terminal.Dump();
  terminal.Send("Visa\r19.8\r2500\r50\r");
  ASSERT_TRUE(WaitForRecord(2)) << terminal.Dump();
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !EntryFormShown(); }));
  terminal.Send("8");
  ASSERT_TRUE(WaitFor(18, 5, " File Options  (S)ave  (L)oad  (N)ew   <Esc> ")) << terminal.Dump();
  terminal.Send("s");
  ASSERT_TRUE(WaitFor(20, 5, "       Save File Name:  ")) << terminal.Dump();
  terminal.Send("budget\r");
  const std::string message = " Error During Write  Press any key to continue... <Esc> to quit ";
  ASSERT_TRUE(WaitFor(40 - static_cast<int>(message.size()) / 2, 5, message)) << terminal.Dump();
  EXPECT_FALSE(std::filesystem::exists("BUDGET.TQL"));

  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(BackAtTheMenu()) << terminal.Dump();
  ASSERT_NO_FATAL_FAILURE(QuitWithoutSaving());
  EXPECT_EQ(terminal.WaitForExit(), 0);
  ExpectTerminalGivenBack();
}

// A broken pipe and a file-size limit are errors of the write that met them; their signals
// sent from outside leave the program running.
TEST_F(AdversarialTest, BrokenPipeAndFileSizeSignalsAreIgnored) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  terminal.Signal(SIGPIPE);
  terminal.Signal(SIGXFSZ);
  terminal.Send("q");  // moves the bar: the program still reads its keys
  ASSERT_TRUE(terminal.WaitUntil([&] { return BarOn(9); })) << terminal.Dump();
  terminal.Send("\r");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  ExpectTerminalGivenBack();
}

}  // namespace
