#include "files/file_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/plan_fixtures.h"
#include "files/plan_record.h"
#include "files/temp_directory.h"
#include "plan/plan.h"
#include "plan/status_line.h"
#include "support/headless_test.h"

namespace {

using plan_fixtures::SamePlan;
using plan_fixtures::SamplePlan;

// The prompt starts at column 20 and is 24 characters long, so the 8-character name field begins
// at 20 + 24 = 44.
constexpr int kFieldColumn = 44;
const std::string kPrompt = "       Save File Name:  ";
const std::string kInvalidName = " Invalid File Name  Press any key to continue... <Esc> to quit ";
const std::string kWriteError = " Error During Write  Press any key to continue... <Esc> to quit ";
const std::string kNotPlanFile = " Not a valid TQL data file.   Press <Esc>";
const std::string kNothingToSave = " There are no records to save...   Press <Esc>";

class FileOptionsTest : public HeadlessTest {
 protected:
  FileOptionsTest() {
    ThePlan() = SamplePlan();
    // With this name, the save dialog offers an empty field; a real name such as BUDGET is offered
    // instead.
    ThePlan().CurrentFileName = "????????";
    ThePlanCheckpoint().Take(ThePlan());  // as if just loaded: Load and New ask nothing
  }

  // Centres text on an 80-column row: kNotPlanFile has 41 characters, so it starts at 40 - 41 / 2
  // = 20.
  static int LeftOf(const std::string& text) { return 40 - static_cast<int>(text.size()) / 2; }
  void ExpectBox(const std::string& text, int foreground, int background) {
    Then([this, text, foreground, background] {
      EXPECT_EQ(TextAt(LeftOf(text), 5, static_cast<int>(text.size())), text) << Screen();
      EXPECT_EQ(Attr(LeftOf(text), 5), Colour(foreground, background));
    });
  }
  // Error messages use colours 14 on 4; the overwrite question below uses 14 on 1.
  void ExpectMessage(const std::string& text) { ExpectBox(text, 14, 4); }
  void ExpectNameDialog(const std::string& field) {
    Then([this, field] {
      EXPECT_EQ(TextAt(20, 5, 24), kPrompt) << Screen();
      EXPECT_EQ(TextAt(kFieldColumn, 5, 8), field);
    });
  }
  // Gives the exact bytes a save of this plan must leave on disk.
  static std::vector<uint8_t> RecordOf(const Plan& plan) {
    const PlanRecord record = EncodePlanRecord(plan);
    return std::vector<uint8_t>(record.begin(), record.end());
  }
  // Holds a single creditor "OLD", so a file holding it can be told apart from the sample plan.
  static Plan OldPlan() {
    Plan plan;
    plan_fixtures::SetRow(plan, 1, "OLD", 1, 100, 10);
    plan.CreditorCount = 1;
    return plan;
  }
  void Run() {
    FileOptions(TheHeldPlan(), ThePlanCheckpoint());
    // If any of x, F1, Down or Enter had closed the menu, the keys after it would be left unused
    // and this check would fail.
    EXPECT_TRUE(machine.ScriptDone()) << "File Options ended before its keys were used";
  }

  TemporaryDirectory directory_;
};

TEST_F(FileOptionsTest, MenuBoxAndItsKeys) {
  const std::string row_before = Row(5);
  const Plan plan_before = ThePlan();
  Then([this] {
    EXPECT_EQ(TextAt(18, 5, 45), " File Options  (S)ave  (L)oad  (N)ew   <Esc> ") << Screen();
    EXPECT_EQ(Attr(18, 5), Colour(0, 7));
    // The hot letters S, L and N and the word Esc take their own attribute; the brackets around
    // them keep the box's attribute.
    for (int column : {34, 42, 50, 58, 59, 60}) EXPECT_EQ(Attr(column, 5), Colour(4, 7)) << column;
    for (int column : {33, 35, 43, 51, 57, 61}) EXPECT_EQ(Attr(column, 5), Colour(0, 7)) << column;
    EXPECT_EQ(TextAt(16, 4, 1), "\xDA");
    EXPECT_EQ(Attr(16, 4), Colour(1, 7));
    EXPECT_EQ(TextAt(12, 24, 57), "<F1> Help   (S) Save   (L) Load   (N) New   <ESC> Abandon");
    EXPECT_EQ(Attr(12, 24), Colour(7, 0));
    uint8_t start = 0, end = 0;
    machine.CursorShape(start, end);
    EXPECT_EQ(start, 0x20) << "the cursor is hidden";
  });
  Type("x");
  Press(keys::kF1);
  Press(keys::kDown);
  Enter();
  Esc();
  Run();
  // The status line spans 75 columns from column 4.
  EXPECT_EQ(TextAt(4, 24, 75), std::string(75, ' ')) << "the status line is cleared";
  EXPECT_EQ(Row(5), row_before) << "the box is gone" << Screen();
  EXPECT_TRUE(SamePlan(ThePlan(), plan_before));
}

TEST_F(FileOptionsTest, MonochromeColours) {
  machine.SetVideoMode(platform::kMonochromeMode);
  Then([this] {
    EXPECT_EQ(Attr(18, 5), Colour(7, 0)) << Screen();
    EXPECT_EQ(Attr(34, 5), Colour(7, 0));
    EXPECT_EQ(Attr(16, 4), Colour(7, 0));
  });
  Type("s");
  Then([this] { EXPECT_EQ(Attr(kFieldColumn, 5), Colour(0, 7)) << "the field being edited"; });
  Esc();
  Run();
}

TEST_F(FileOptionsTest, NewEmptiesThePlanWithoutAQuestion) {
  // New ignores the plan's name and empties the table at once, since the checkpoint shows nothing
  // unsaved.
  ThePlan().CurrentFileName = "BUDGET";
  Type("n");
  Run();
  EXPECT_EQ(ThePlan().CreditorCount, 0);
  EXPECT_EQ(ThePlan().CurrentFileName.View(), "????????");
  // The plan's name is shown on row 2 from column 11.
  EXPECT_EQ(TextAt(11, 2, 8), "????????");
}

TEST_F(FileOptionsTest, EmptyTableIsNotSavedAndOnlyEscClosesTheMessage) {
  ThePlan() = Plan{};
  Type("S");
  ExpectMessage(kNothingToSave);
  // Neither Enter nor y closes this message; the same box is still shown afterwards.
  Enter();
  Type("y");
  ExpectMessage(kNothingToSave);
  Esc();
  Run();
  EXPECT_TRUE(TemporaryDirectory::Names().empty());
  EXPECT_EQ(machine.ToneFrequencies(), (std::vector<int>{777, 777, 777}));
}

TEST_F(FileOptionsTest, SavesUnderTheTrimmedUpperCasedName) {
  Type("s");
  ExpectNameDialog("        ");
  Then([this] {
    EXPECT_EQ(TextAt(13, 24, 55), " Enter the file name you wish to Save    <Esc> Abandon ");
  });
  // Surrounding spaces are trimmed, the name is upper-cased and .TQL is appended.
  Type(" budget ");
  Enter();
  Run();
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"BUDGET.TQL"});
  EXPECT_EQ(TemporaryDirectory::ReadBytes("BUDGET.TQL"), RecordOf(ThePlan()));
  EXPECT_EQ(ThePlan().CurrentFileName.View(), "BUDGET");
  EXPECT_EQ(TextAt(11, 2, 8), "BUDGET  ");
  EXPECT_EQ(TextAt(4, 24, 75), std::string(75, ' '));
}

TEST_F(FileOptionsTest, OffersThePlansFileName) {
  ThePlan().CurrentFileName = "BUDGET";
  Type("s");
  ExpectNameDialog("BUDGET  ");
  Enter();
  Run();
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"BUDGET.TQL"});
}

// Each name is refused for being empty, containing a space, or using '.', '*', '?', ':', '/' or
// '"'. It comes back upper-cased, left-trimmed and padded to 8.
TEST_F(FileOptionsTest, InvalidNamesAreShownAgainAsTyped) {
  const struct {
    const char* typed;
    const char* shown_again;
  } cases[] = {
      {"", "        "}, {"my plan", "MY PLAN "}, {"a.b", "A.B     "}, {"x*", "X*      "},
      {" q?", "Q?      "}, {"c:", "C:      "}, {"a/b", "A/B     "}, {"\"x", "\"X      "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type("s");
    Type(c.typed);
    Enter();
    ExpectMessage(kInvalidName);
    // Any key other than Esc returns to the name dialog with the refused name in the field.
    Type("k");
    ExpectNameDialog(c.shown_again);
    Esc();
    Run();
    EXPECT_TRUE(TemporaryDirectory::Names().empty());
  }
  // Esc on the message leaves File Options at once.
  Type("s");
  Type("a.b");
  Enter();
  Esc();
  Run();
  EXPECT_TRUE(TemporaryDirectory::Names().empty());
}

TEST_F(FileOptionsTest, OverwriteQuestion) {
  const struct {
    char answer;
    bool replaced;
  } cases[] = {{'Y', true}, {'y', true}, {'N', false}, {'n', false}, {27, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    TemporaryDirectory::WriteBytes("BUDGET.TQL", RecordOf(OldPlan()));
    ThePlan().CurrentFileName = "????????";
    Type("s");
    Type("budget");
    Enter();
    const std::string question = "BUDGET already exists... Overwrite (Y/N)";
    ExpectBox(question, 14, 1);
    Then([this, question] {
      // The question has 40 characters and starts at 20, so "(Y/N)" occupies columns 55 to 59.
      const int yes_no = LeftOf(question) + static_cast<int>(question.size()) - 5;
      EXPECT_EQ(Attr(yes_no - 1, 5), Colour(14, 1));
      for (int i = 0; i < 5; ++i) EXPECT_EQ(Attr(yes_no + i, 5), Colour(15, 1));
      // The frame is drawn one row above the text, starting two columns to its left.
      EXPECT_EQ(Attr(LeftOf(question) - 2, 4), Colour(15, 1)) << "the frame";
    });
    // Neither x nor Enter answers the question; only the next key decides it.
    Type("x");
    Enter();
    // Built from the character code so that Esc can be sent the same way as the letters.
    machine.Key(platform::KeyOfCharacter(static_cast<uint8_t>(c.answer)));
    Run();
    EXPECT_EQ(TemporaryDirectory::ReadBytes("BUDGET.TQL"),
              c.replaced ? RecordOf(ThePlan()) : RecordOf(OldPlan()));
    // The plan takes the file's name only when the file is actually written.
    EXPECT_EQ(ThePlan().CurrentFileName.View(), c.replaced ? "BUDGET" : "????????");
    EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"BUDGET.TQL"});
  }
}

TEST_F(FileOptionsTest, FailedWriteKeepsTheOldFileAndAsksForTheNameAgain) {
  TemporaryDirectory::WriteBytes("BUDGET.TQL", RecordOf(OldPlan()));
  machine.FailFileWritesAfter(100, platform::kIoDiskFull);
  Type("s");
  Type("budget");
  Enter();
  Type("y");
  ExpectMessage(kWriteError);
  Type(" ");
  ExpectNameDialog("        ");
  Esc();
  Run();
  EXPECT_EQ(TemporaryDirectory::ReadBytes("BUDGET.TQL"), RecordOf(OldPlan()));
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"BUDGET.TQL"});
  EXPECT_EQ(ThePlan().CurrentFileName.View(), "????????");
}

TEST_F(FileOptionsTest, LoadTakesThePlanAndItsNameOver) {
  TemporaryDirectory::WriteBytes("BUDGET.TQL", RecordOf(OldPlan()));
  Type("l");
  Enter();
  Run();
  EXPECT_EQ(ThePlan().CreditorCount, 1);
  EXPECT_EQ(ThePlan().Creditors[1].CreditorName.View(), "OLD");
  EXPECT_EQ(ThePlan().CurrentFileName.View(), "BUDGET");
  EXPECT_EQ(TextAt(11, 2, 8), "BUDGET  ");
}

TEST_F(FileOptionsTest, RefusedOrAbandonedLoadChangesNothing) {
  std::vector<uint8_t> short_file = RecordOf(OldPlan());
  short_file.pop_back();
  std::vector<uint8_t> unsound = RecordOf(OldPlan());
  // Puts an out-of-range value in the start month.
  unsound[2] = 13;  // start month
  std::vector<uint8_t> wrong_marker = RecordOf(OldPlan());
  wrong_marker[189] = 0;
  TemporaryDirectory::WriteBytes("MARKER.TQL", wrong_marker);
  TemporaryDirectory::WriteBytes("SHORT.TQL", short_file);
  TemporaryDirectory::WriteBytes("UNSOUND.TQL", unsound);
  ThePlan().CurrentFileName = "MINE";
  const Plan before = ThePlan();
  // The list is in name order (MARKER, SHORT, UNSOUND), and each Right press moves the pick one
  // file along.
  for (int place : {0, 1, 2}) {
    SCOPED_TRACE(place);
    Type("L");
    for (int step = 0; step < place; ++step) Press(keys::kRight);
    Enter();
    ExpectMessage(kNotPlanFile);
    Type("z");
    Run();
    EXPECT_TRUE(SamePlan(ThePlan(), before));
    EXPECT_EQ(TextAt(11, 2, 8), "MINE    ");
  }
  Type("L");
  Esc();
  Run();
  EXPECT_TRUE(SamePlan(ThePlan(), before));
}

// A directory of the chosen name cannot be replaced: as with any file that cannot be made, the
// name is asked again without a message.
TEST_F(FileOptionsTest, NameOfADirectoryIsAskedAgainWithoutAMessage) {
  // Blocks the save by having a directory occupy the name the save would use.
  std::filesystem::create_directory("FOLDER.TQL");
  Type("s");
  Type("folder");
  Enter();
  ExpectNameDialog("        ");
  Then([this] {
    // The status line is 75 columns wide. The 50-character reason is centred with 12 spaces before
    // it and 13 after.
    EXPECT_EQ(TextAt(4, 24, 75), std::string(12, ' ') +
                                     "Cannot write FOLDER.TQL: a directory has that name" +
                                     std::string(13, ' '))
        << "the reason replaces the dialog's prompt on the status line";
  });
  Esc();
  Run();
  EXPECT_TRUE(machine.ToneFrequencies().empty()) << "no message box was shown";
  EXPECT_TRUE(std::filesystem::is_directory("FOLDER.TQL"));
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"FOLDER.TQL"});
  EXPECT_EQ(ThePlan().CurrentFileName.View(), "????????");
}

// A picked file that cannot be opened changes nothing and opens no box; the reason is left on
// the status line.
TEST_F(FileOptionsTest, AFileThatCannotBeOpenedLeavesItsReasonOnTheStatusLine) {
  TemporaryDirectory::WriteBytes("BUDGET.TQL", RecordOf(OldPlan()));
  // Every open call fails with access denied, so the picked file is never read.
  machine.FailFileCall(platform::FileCall::kOpen, platform::kIoAccessDenied);
  const Plan before = ThePlan();
  Type("l");
  Enter();
  Run();
  EXPECT_TRUE(SamePlan(ThePlan(), before));
  EXPECT_TRUE(machine.ToneFrequencies().empty()) << "no message box was shown";
  EXPECT_EQ(TextAt(4, 24, 75), std::string(16, ' ') + "Cannot read BUDGET.TQL: permission denied" +
                                   std::string(18, ' '));
  EXPECT_TRUE(StatusNoticeShown()) << "the main menu leaves it until the next key";
}

// On a case-sensitive file system budget.tql is shown as BUDGET.TQL, and saving as BUDGET
// afterwards replaces that same file instead of making a second one.
TEST_F(FileOptionsTest, LowerCaseFileIsTheSamePlanFile) {
  TemporaryDirectory::WriteBytes("budget.tql", RecordOf(OldPlan()));
  Type("l");
  // The file list shows the lower-case file upper-cased, in row 9 from column 12.
  Then([this] { EXPECT_EQ(TextAt(12, 9, 14), " BUDGET.TQL   ") << Screen(); });
  Enter();
  Run();
  EXPECT_EQ(ThePlan().CurrentFileName.View(), "BUDGET");
  // A second row makes the new record differ from the old one on disk.
  plan_fixtures::SetRow(ThePlan(), 2, "NEW ONE", 2, 200, 20);
  ThePlan().CreditorCount = 2;
  Type("s");
  ExpectNameDialog("BUDGET  ");
  Enter();
  ExpectBox("BUDGET already exists... Overwrite (Y/N)", 14, 1);
  Type("y");
  Run();
  // The save reuses the existing lower-case file rather than creating BUDGET.TQL beside it.
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"budget.tql"});
  EXPECT_EQ(TemporaryDirectory::ReadBytes("budget.tql"), RecordOf(ThePlan()));
}

}  // namespace
