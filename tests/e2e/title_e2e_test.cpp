// The title screen in a real terminal emulator: the planner's start-up, the clock layouts, and
// the intro program on its own.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/planner_fixture.h"

namespace {

using e2e::Colour;

// Seeing this colour anywhere in the letters' rows is taken as proof that the animation has begun
// recolouring.
constexpr int kLightRedOnRed = Colour(12, 4);
const char* const kPressAnyKey = "Press any key to continue...";
const char* const kFirstLetterTop = "\xC9\xCD\xCD\xCD\xCD\xCD\xBB";  // the T, as drawn

class TitleE2eTest : public e2e::PlannerTerminalTest {
 protected:
  // A shell-style line is shown before the start and the rows are kept in before, so the screen
  // can later be compared with what was there before the program ran.
  bool StartIntro(const std::string& path = INTRO_PATH) {
    terminal.ShowBefore("user@host:~$ thornquillet-intro\r\n");
    before = terminal.Rows();
    return terminal.Start(path);
  }
  // Both the prompt on the bottom row and the top of the first letter must be present, so a title
  // still being drawn does not count.
  bool TitleShown() const { return Shows(53, 25, kPressAnyKey) && Shows(3, 5, kFirstLetterTop); }
  // The animation is running once some letter shows in light red.
  bool LettersChangeColour() {
    // Rows 5 to 17 hold the big letters; the scan repeats until a cell there takes the colour or
    // WaitUntil gives up.
    return terminal.WaitUntil([this] {
      for (int row = 5; row <= 17; ++row) {
        for (int column = 1; column <= 80; ++column) {
          if (terminal.AttributeAt(column, row) == kLightRedOnRed) return true;
        }
      }
      return false;
    });
  }
  // Rows 2 to 25 as characters: the picture without its changing colours.
  std::vector<std::string> PictureText() const {
    // Row 1 is left out, and only characters are kept, because the colours keep changing while the
    // animation runs.
    std::vector<std::string> rows;
    for (int row = 2; row <= 25; ++row) rows.push_back(terminal.RowText(row));
    return rows;
  }
  // "H:MM:SS" or "HH:MM:SS" on the 12-hour dial, right-aligned in 8 characters.
  static bool LooksLikeTime(const std::string& text) {
    // "%2d" skips the leading blank of a right-aligned time, and the checks on positions 2 and 5
    // reject a left-aligned one: " 9:05:07" passes with hour 9, "9:05:07 " fails because text[2]
    // is '0', and "13:00:00" fails the 1 to 12 range.
    int hour = 0, minute = 0, second = 0;
    return text.size() == 8 &&
           std::sscanf(text.c_str(), "%2d:%2d:%2d", &hour, &minute, &second) == 3 &&
           hour >= 1 && hour <= 12 && text[2] == ':' && text[5] == ':';
  }
};

TEST_F(TitleE2eTest, PlannerOpensWithTheTitleAndAKeyBringsTheMenuWithATickingClock) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(terminal.WaitUntil([this] { return TitleShown(); })) << terminal.Dump();
  EXPECT_EQ(terminal.AttributeAt(53, 25), Colour(7, 0));
  EXPECT_FALSE(terminal.CursorVisible());
  ASSERT_TRUE(LettersChangeColour()) << terminal.Dump();

  // "9" would quit at the menu: the key that ends the title goes no further.
  terminal.Send("9");
  // The menu with the bar on item 1 shows that the "9" ended only the title and was not read as
  // the quit key.
  ASSERT_TRUE(terminal.WaitUntil([this] { return MenuShown() && BarOn(1); })) << terminal.Dump();
  // The prompt has left the bottom row once the menu is up.
  EXPECT_EQ(terminal.RowText(25).find("Press any key"), std::string::npos);

  // The frame layout: the time at column 70 of row 2, in the clock field's yellow on black.
  ASSERT_TRUE(terminal.WaitUntil([this] { return LooksLikeTime(terminal.TextAt(70, 2, 8)); }))
      << terminal.Dump();
  EXPECT_EQ(terminal.AttributeAt(70, 2), Colour(14, 0));
  const std::string first = terminal.TextAt(70, 2, 8);
  // 2500 ms leaves room for more than two ticks of a clock that changes once a second.
  EXPECT_TRUE(terminal.WaitUntil([&] { return terminal.TextAt(70, 2, 8) != first; }, 2500))
      << "the clock moves on while the menu waits";
  EXPECT_EQ(terminal.TextAt(3, 24, 1), " ") << "no date in this layout";

  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  ExpectTerminalGivenBack();
}

TEST_F(TitleE2eTest, AProgramPathWithTheMarkShowsDateAndTimeOnTheStatusLine) {
  // The process id in the directory name keeps parallel runs apart.
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("tq-title-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  // The copy differs from the planner only in its path, and that path carries the mark that
  // selects the status-line layout.
  const std::filesystem::path marked = directory / "DIVUVI.EXE";
  std::filesystem::copy_file(PLANNER_PATH, marked,
                             std::filesystem::copy_options::overwrite_existing);
  // owner_all makes the copy executable no matter which permissions copy_file kept.
  std::filesystem::permissions(marked, std::filesystem::perms::owner_all);

  // A DOS-style prompt is shown before the start, and the rows are kept in before, the same way
  // StartIntro does it.
  terminal.ShowBefore("C:\\> DIVUVI\r\n");
  before = terminal.Rows();
  ASSERT_TRUE(terminal.Start(marked.string()));
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  ASSERT_TRUE(terminal.WaitUntil([this] { return LooksLikeTime(terminal.TextAt(71, 24, 8)); }))
      << terminal.Dump();
  EXPECT_EQ(terminal.AttributeAt(71, 24), Colour(14, 1));
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[40];
  // tm_mon counts from 0 and tm_year from 1900, so e.g. tm_mon 2 and tm_mday 7 give "03/07/"
  // followed by the four-digit year.
  std::snprintf(date, sizeof date, "%02d/%02d/%04d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  EXPECT_EQ(terminal.TextAt(3, 24, 10), date);
  EXPECT_EQ(terminal.AttributeAt(3, 24), Colour(14, 1));
  // In this layout the frame's clock cell stays blank, so the time appears only on the status
  // line.
  EXPECT_EQ(terminal.TextAt(70, 2, 8), std::string(8, ' ')) << "nothing at the frame's place";

  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  std::filesystem::remove_all(directory);
}

TEST_F(TitleE2eTest, IntroShowsThePlannersPictureAndEndsOnAKey) {
  std::vector<std::string> planner_picture;
  {
    // A separate terminal inside its own scope ends its planner before the intro starts in the
    // fixture's terminal.
    e2e::PtyTerminal planner;
    ASSERT_TRUE(planner.Start(PLANNER_PATH));
    ASSERT_TRUE(planner.WaitUntil([&] {
      return planner.TextAt(53, 25, 28) == kPressAnyKey &&
             planner.TextAt(3, 5, 7) == kFirstLetterTop;
    })) << planner.Dump();
    for (int row = 2; row <= 25; ++row) planner_picture.push_back(planner.RowText(row));
    // SIGTERM ends the planner and WaitForExit reaps it, so no process is left once the picture
    // has been copied.
    planner.Signal(SIGTERM);
    planner.WaitForExit();
  }

  ASSERT_TRUE(StartIntro());
  ASSERT_TRUE(terminal.WaitUntil([this] { return TitleShown(); })) << terminal.Dump();
  // Only characters are compared, row by row from 2 to 25, because the two animations need not be
  // at the same colour step.
  EXPECT_EQ(PictureText(), planner_picture);
  EXPECT_FALSE(terminal.CursorVisible());
  ASSERT_TRUE(LettersChangeColour()) << terminal.Dump();
  terminal.Send("x");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  ExpectTerminalGivenBack();
}

TEST_F(TitleE2eTest, IntroWithNoColourRunsTheMonochromeDisplay) {
  terminal.SetEnvironment("NO_COLOR", "1");
  ASSERT_TRUE(StartIntro());
  ASSERT_TRUE(terminal.WaitUntil([this] { return TitleShown(); })) << terminal.Dump();
  // The count after the title is drawn is the baseline; any later bytes show that frames keep
  // coming even though no colour changes on screen.
  const std::size_t picture_bytes = terminal.BytesReceived();
  ASSERT_TRUE(terminal.WaitUntil([&] { return terminal.BytesReceived() > picture_bytes; }))
      << "the animation draws its frames";
  EXPECT_TRUE(terminal.LookAt(3, 5).reverse) << "the letters, white on red, in reverse video";
  EXPECT_FALSE(e2e::SetsAColour(terminal.Received())) << "no colour was ever sent";
  terminal.Send("x");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  ExpectTerminalGivenBack();
}

// The key may arrive before the program has taken the terminal (the line discipline then echoes
// it on the shell's screen), so only the ending is checked here.
TEST_F(TitleE2eTest, IntroWithAKeyTypedAheadEndsAtOnce) {
  // The fixture's Start is called without StartIntro's prompt, and the key is sent at once, so it
  // can arrive before the intro reads the terminal.
  ASSERT_TRUE(terminal.Start(INTRO_PATH));
  terminal.Send("q");
  // 1500 ms, shorter than the default, bounds how soon the typed-ahead key must end the intro.
  EXPECT_EQ(terminal.WaitForExit(1500), 0);
  EXPECT_TRUE(terminal.CursorVisible());
  EXPECT_FALSE(terminal.AlternateScreen());
  EXPECT_TRUE(e2e::SameLineModes(terminal.LineModes(), terminal.LineModesBefore()));
}

TEST_F(TitleE2eTest, ASignalEndsTheIntroWithTheTerminalGivenBack) {
  ASSERT_TRUE(StartIntro());
  ASSERT_TRUE(terminal.WaitUntil([this] { return TitleShown(); })) << terminal.Dump();
  terminal.Signal(SIGTERM);
  EXPECT_EQ(terminal.WaitForExit(), 128 + SIGTERM);
  ExpectTerminalGivenBack();
}

// The intro carries the title and the screen kit only: none of the planner's own functions.
TEST(IntroLinkTest, HoldsNothingOfThePlannersPlanMenusOrFiles) {
  // nm lists only the symbols the binary defines, demangled by -C, so the names below can be
  // searched as plain text.
  const std::string command = std::string("nm --defined-only -C ") + INTRO_PATH;
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string symbols;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    symbols.append(buffer, n);
  }
  // A non-zero status from pclose means nm failed, so a listing with nothing in it would prove
  // nothing.
  ASSERT_EQ(::pclose(pipe), 0) << command;
  // The title's own code must appear, which shows the listing is real before the absences below
  // are trusted.
  ASSERT_NE(symbols.find("TitleAnimation"), std::string::npos) << "the symbols were read";
  // The names ending in "(" or "()" match demangled function signatures, e.g. "MainMenu()" matches
  // a function of that name with no parameters, in any namespace.
  for (const char* planner_only : {"ThePlan()", "ResetPlan(", "MainMenu()", "DrawProgramFrame(",
                                   "SavePlanFile(", "LoadPlanFile(", "FileOptions(",
                                   "ShowHelp(", "CreditorEntryForm("}) {
    EXPECT_EQ(symbols.find(planner_only), std::string::npos) << planner_only;
  }
}

}  // namespace
