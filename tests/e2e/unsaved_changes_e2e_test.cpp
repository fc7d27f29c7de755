// Work is never lost without a word: quitting, loading and starting a new plan after an edit
// ask "Plan changed. Save it first?", and each answer does what it says; an unchanged plan
// quits, loads and clears at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/planner_fixture.h"
#include "files/temp_directory.h"

namespace {

namespace xterm = e2e::xterm;

const std::string kQuestion = "Plan changed. Save it first? (Y)es (N)o (Esc) stay";
// Integer division makes this 40 - 25, so QuestionShown looks for the question at column 15 of row
// 5.
constexpr int kQuestionColumn = 40 - 51 / 2;

// The directory is a base so that it is made before the terminal and removed after it.
struct InTemporaryDirectory {
  TemporaryDirectory directory;
};

class UnsavedChangesEndToEndTest : private InTemporaryDirectory,
                                   public e2e::PlannerTerminalTest {
 protected:
  // The menu with whichever item under the bar.
  bool MenuOnScreen() const { return Shows(20, kMenuTop + 8, " [Q] Quit Program"); }
  // An ASSERT_* in a void helper returns only from the helper, so each test wraps this call in
  // ASSERT_NO_FATAL_FAILURE to stop there as well. Key 4 opens the entry form on record 1. Each
  // carriage return ends one of the four fields, and the form moving on to record 2 shows that the
  // record was taken. Esc then leaves the form with the plan changed.
  void StartAndTypeOneCreditor() {
    ASSERT_TRUE(StartPlanner());
    ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
    terminal.Send("4");
    ASSERT_TRUE(WaitForRecord(1)) << terminal.Dump();
    terminal.Send("Visa\r19.8\r2500\r50\r");
    ASSERT_TRUE(WaitForRecord(2)) << terminal.Dump();
    terminal.Send(xterm::kEsc);
    // Waiting until the form is gone and the menu is back keeps the next key from reaching the
    // form.
    ASSERT_TRUE(terminal.WaitUntil([&] { return !EntryFormShown() && MenuOnScreen(); }))
        << terminal.Dump();
  }
  bool QuestionShown() const { return Shows(kQuestionColumn, 5, kQuestion); }
  bool WaitForQuestion() { return terminal.WaitUntil([&] { return QuestionShown(); }); }
  // Key 8 opens the file options bar, and the tests then send l or n to it.
  void OpenFileOptions() {
    terminal.Send("8");
    ASSERT_TRUE(WaitFor(18, 5, " File Options  (S)ave  (L)oad  (N)ew   <Esc> "))
        << terminal.Dump();
  }
  // Lists the entries in the current directory. The no-save tests expect this list to stay empty,
  // so any file the planner writes shows up here.
  static std::vector<std::string> FilesHere() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
};

TEST_F(UnsavedChangesEndToEndTest, QuitAfterAnEditAsksEscStaysAndYesSavesBeforeQuitting) {
  ASSERT_NO_FATAL_FAILURE(StartAndTypeOneCreditor());
  // Key 9 is the quit item. With the creditor just typed, it asks the question instead of exiting.
  terminal.Send("9");
  ASSERT_TRUE(WaitForQuestion()) << terminal.Dump();
  EXPECT_EQ(PageAttribute(kQuestionColumn, 5), e2e::Colour(14, 4)) << "the alert box's colours";

  // Esc answers "stay": the question goes away and the menu returns with the bar on item 9, the
  // item the key chose.
  terminal.Send(xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !QuestionShown() && MenuOnScreen(); }))
      << terminal.Dump();
  EXPECT_TRUE(BarOn(9));

  terminal.Send(xterm::kEnter);  // Quit under the bar asks the same
  ASSERT_TRUE(WaitForQuestion()) << terminal.Dump();
  terminal.Send("y");
  // Yes opens the save prompt before quitting, and the exit code is read only after a name is
  // entered.
  ASSERT_TRUE(WaitFor(20, 5, "       Save File Name:  ")) << terminal.Dump();
  terminal.Send("house\r");
  ASSERT_EQ(terminal.WaitForExit(), 0) << terminal.Dump();
  ExpectTerminalGivenBack();

  // The name typed as "house" is written as HOUSE.TQL. The test pins the file at 1122 bytes, with
  // bytes 733 to 736 holding "Visa".
  const std::vector<uint8_t> saved = TemporaryDirectory::ReadBytes("HOUSE.TQL");
  ASSERT_EQ(saved.size(), 1122u);
  EXPECT_EQ(std::string(saved.begin() + 733, saved.begin() + 737), "Visa");
}

TEST_F(UnsavedChangesEndToEndTest, NoQuitsWithoutSaving) {
  ASSERT_NO_FATAL_FAILURE(StartAndTypeOneCreditor());
  terminal.Send("9");
  ASSERT_TRUE(WaitForQuestion()) << terminal.Dump();
  terminal.Send("n");
  ASSERT_EQ(terminal.WaitForExit(), 0) << terminal.Dump();
  // No means no save at all, so not a single file may appear.
  EXPECT_TRUE(FilesHere().empty());
}

TEST_F(UnsavedChangesEndToEndTest, YesWhoseSaveIsGivenUpStays) {
  ASSERT_NO_FATAL_FAILURE(StartAndTypeOneCreditor());
  terminal.Send("9");
  ASSERT_TRUE(WaitForQuestion()) << terminal.Dump();
  terminal.Send("y");
  ASSERT_TRUE(WaitFor(20, 5, "       Save File Name:  ")) << terminal.Dump();
  // Esc at the name prompt gives up the save and the quit with it: the planner stays open and
  // writes nothing.
  terminal.Send(xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(20, 5, "       Save File Name:  "); }))
      << terminal.Dump();
  EXPECT_TRUE(FilesHere().empty());
  terminal.Send("9");  // still changed: asked again
  ASSERT_TRUE(WaitForQuestion()) << terminal.Dump();
  terminal.Send("n");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

TEST_F(UnsavedChangesEndToEndTest, LoadAndNewAskBeforeReplacingAChangedPlan) {
  ASSERT_NO_FATAL_FAILURE(StartAndTypeOneCreditor());
  OpenFileOptions();
  // Load on a changed plan asks first, and Esc must leave the plan as it is and go straight back
  // to the menu.
  terminal.Send("l");
  ASSERT_TRUE(WaitForQuestion()) << terminal.Dump();
  terminal.Send(xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !QuestionShown() && MenuOnScreen(); }))
      << "Esc stays with the plan: no picker" << terminal.Dump();

  OpenFileOptions();
  terminal.Send("n");
  ASSERT_TRUE(WaitForQuestion()) << terminal.Dump();
  // No here means discard: the plan is replaced by an empty one without saving.
  terminal.Send("n");
  ASSERT_TRUE(terminal.WaitUntil([&] { return !QuestionShown() && MenuOnScreen(); }))
      << terminal.Dump();
  terminal.Send("5");  // the plan is empty now
  ASSERT_TRUE(terminal.WaitUntil([&] {
    return terminal.RowText(5).find("There are currently no records to view") != std::string::npos;
  })) << terminal.Dump();
  terminal.Send(xterm::kEsc);
  // Waiting for the message to clear makes sure the view is closed before key 9 is sent.
  ASSERT_TRUE(terminal.WaitUntil([&] {
    return terminal.RowText(5).find("There are currently no records") == std::string::npos;
  })) << terminal.Dump();
  terminal.Send("9");  // a new plan is an unchanged one
  // No question comes this time: the program exits straight after key 9.
  EXPECT_EQ(terminal.WaitForExit(), 0) << terminal.Dump();
}

}  // namespace
