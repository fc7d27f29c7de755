/*
 * Tests the idle pass that draws the Ins, Caps and Num indicators on the bottom row and the clock,
 * and the key wait that runs those passes. IdleTest arms the indicators through
 * KeyboardModuleStartup in its constructor, and Pass sets the keyboard flags before each
 * IdleUpdate, so every test builds its state from passes in a fixed order. The indicator tests
 * first write a known row, so a cell that is put back can be told from an indicator cell by its
 * colour. The clock tests set the machine's time and paint colours where the time goes, because
 * the frame layout takes its colours from the screen.
 */
#include "tui/idle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_test.h"
#include "tui/screen.h"

namespace {

using platform::kCapsLockFlag;
using platform::kInsertFlag;
using platform::kNumLockFlag;

// An attribute byte holds the foreground in its low four bits and the background in its high four,
// so this is 1 + 48 = 49.
constexpr uint8_t kIndicatorColour = 1 + 16 * 3;  // blue on cyan
// WriteAt with foreground 4 on background 0 gives this attribute, so cells that were put back read
// as 'o' and cannot be mistaken for indicator cells.
constexpr uint8_t kBorderColour = 4;              // what the row had: red on black

class IdleTest : public HeadlessTest {
 protected:
  // Arms the indicators for every test; NothingShowsBeforeTheKeyboardStartUp uses ResetIdleState
  // to undo this.
  IdleTest() { tui::KeyboardModuleStartup(); }

  // Columns 67 to 80 of the bottom row: their characters, and per cell 'i' for the
  // indicators' colour, 'o' for the colour the row had at the first pass.
  std::string Indicators() const { return TextAt(tui::kIndicatorsLeft, 25, 14); }
  std::string IndicatorColours() const {
    std::string colours;
    for (int c = tui::kIndicatorsLeft; c <= tui::kIndicatorsRight; ++c) {
      // Any attribute other than the two known ones gives '?', so a wrong colour shows up in the
      // compared string.
      colours += Attr(c, 25) == kIndicatorColour ? 'i' : Attr(c, 25) == kBorderColour ? 'o' : '?';
    }
    return colours;
  }
  void Pass(uint8_t flags) {
    // The flags are set before the pass because IdleUpdate reads them during that pass.
    machine.SetKeyboardFlags(flags);
    tui::IdleUpdate();
  }
};

// The hour runs from 1 to 12 and is padded with a space to two cells: 0 gives "12" and 13 gives "
// 1". The date comes out month/day/year with zero padding.
TEST(ClockTextTest, TwelveHourDialWithoutMark) {
  const struct {
    int hour, minute, second;
    const char* text;
  } cases[] = {
      {0, 15, 30, "12:15:30"}, {12, 0, 0, "12:00:00"}, {13, 1, 2, " 1:01:02"},
      {21, 5, 7, " 9:05:07"},  {9, 5, 7, " 9:05:07"},  {11, 59, 59, "11:59:59"},
      {23, 0, 9, "11:00:09"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tui::ClockText(c.hour, c.minute, c.second), c.text) << c.hour << ":" << c.minute;
  }
  EXPECT_EQ(tui::DateText(3, 7, 2026), "03/07/2026");
  EXPECT_EQ(tui::DateText(12, 31, 1999), "12/31/1999");
}

// Each case starts from a bottom row of known cells and runs one idle pass per flag state.
TEST_F(IdleTest, IndicatorsShowAndPutBackTheirShareOfTheRow) {
  // Within the 14 cells, " Ins " fills offsets 0 to 4, " Caps " fills 4 to 9 and " Num " fills 9
  // to 13, so neighbours share a space. When Caps goes off between Insert and Num, offsets 4 and 9
  // stay in indicator colour and only offsets 5 to 8 go back to "FGHI".
  const struct {
    const char* what;
    std::vector<uint8_t> passes;
    const char* text;
    const char* colours;
  } cases[] = {
      {"nothing on", {0}, "ABCDEFGHIJKLMN", "oooooooooooooo"},
      {"Caps on", {0, kCapsLockFlag}, "ABCD Caps KLMN", "ooooiiiiiioooo"},
      {"Caps off again puts back the first-pass cells", {0, kCapsLockFlag, 0},
       "ABCDEFGHIJKLMN", "oooooooooooooo"},
      {"all three at the first pass", {kInsertFlag | kCapsLockFlag | kNumLockFlag},
       " Ins Caps Num ", "iiiiiiiiiiiiii"},
      {"Insert off alone", {kInsertFlag, 0}, "ABCDEFGHIJKLMN", "oooooooooooooo"},
      {"Insert off beside Caps keeps Caps' edge", {kInsertFlag | kCapsLockFlag, kCapsLockFlag},
       "ABCD Caps KLMN", "ooooiiiiiioooo"},
      {"Num off alone", {kNumLockFlag, 0}, "ABCDEFGHIJKLMN", "oooooooooooooo"},
      {"Num off beside Caps keeps Caps' edge", {kCapsLockFlag | kNumLockFlag, kCapsLockFlag},
       "ABCD Caps KLMN", "ooooiiiiiioooo"},
      {"Caps off between Insert and Num keeps both edges",
       {kInsertFlag | kNumLockFlag, kInsertFlag | kCapsLockFlag | kNumLockFlag,
        kInsertFlag | kNumLockFlag},
       " Ins FGHI Num ", "iiiiiooooiiiii"},
      {"Caps off beside Insert only", {kInsertFlag | kCapsLockFlag, kInsertFlag},
       " Ins FGHIJKLMN", "iiiiiooooooooo"},
      {"Caps off beside Num only", {kCapsLockFlag | kNumLockFlag, kNumLockFlag},
       "ABCDEFGHI Num ", "oooooooooiiiii"},
      {"Caps off alone", {kCapsLockFlag, 0}, "ABCDEFGHIJKLMN", "oooooooooooooo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts the keyboard again and rewrites the row, so that the first pass copies
    // "ABCDEFGHIJKLMN" in kBorderColour.
    tui::KeyboardModuleStartup();
    tui::WriteAt(tui::kIndicatorsLeft, 25, kBorderColour, 0, "ABCDEFGHIJKLMN");
    for (uint8_t flags : c.passes) Pass(flags);
    EXPECT_EQ(Indicators(), c.text);
    EXPECT_EQ(IndicatorColours(), c.colours);
  }
}

// The copy is taken at the first pass after start-up only. When Caps goes off, offsets 4 to 9 get
// back "EFGHIJ" from that copy, while the cells outside Caps keep the later "abcd" and "klmn".
TEST_F(IdleTest, SwitchingOffPutsBackTheFirstPassCopyWhateverCameLater) {
  tui::WriteAt(tui::kIndicatorsLeft, 25, kBorderColour, 0, "ABCDEFGHIJKLMN");
  Pass(0);
  tui::WriteAt(tui::kIndicatorsLeft, 25, 7, 0, "abcdefghijklmn");  // a screen drawn over it
  Pass(kCapsLockFlag);
  Pass(0);
  EXPECT_EQ(Indicators(), "abcdEFGHIJklmn");
  // Column 71 is the first Caps cell, which gets back the border colour it had at the first pass.
  EXPECT_EQ(Attr(71, 25), kBorderColour);

  // The keyboard start-up re-arms them: the next pass takes a fresh copy.
  tui::WriteAt(tui::kIndicatorsLeft, 25, 7, 0, "abcdefghijklmn");
  // Re-arming makes the next pass copy the lowercase row, so switching Caps off now brings back
  // "efghij".
  tui::KeyboardModuleStartup();
  Pass(kCapsLockFlag);
  Pass(0);
  EXPECT_EQ(Indicators(), "abcdefghijklmn");
}

TEST_F(IdleTest, NothingShowsBeforeTheKeyboardStartUp) {
  // With the start-up undone, not even the clock place on row 2 is written, although every flag is
  // on.
  tui::ResetIdleState();
  Pass(kInsertFlag | kCapsLockFlag | kNumLockFlag);
  EXPECT_EQ(Row(25), std::string(80, ' '));
  EXPECT_EQ(Row(2), std::string(80, ' '));
}

TEST_F(IdleTest, MonochromeIndicatorsAreBlackOnLightGrey) {
  machine.SetVideoMode(platform::kMonochromeMode);
  Pass(kNumLockFlag);
  EXPECT_EQ(TextAt(76, 25, 5), " Num ");
  // 112 = 0 + 16 * 7: black on light grey, from column 76 through to column 80.
  EXPECT_EQ(Attr(76, 25), 112);
  EXPECT_EQ(Attr(80, 25), 112);
}

TEST_F(IdleTest, FrameLayoutShowsTheTimeInTheColoursOnTheScreen) {
  tui::KeyboardModuleStartup();  // the default program path has no status-line mark
  EXPECT_EQ(tui::TheIdleState().layout, tui::ClockLayout::kFrame);
  // The fields run year, month, day, hour, minute, second, so 21:05:07 shows as " 9:05:07".
  machine.SetNow({2026, 12, 12, 21, 5, 7});
  tui::PaintAttr(68, 2, 14, 0, 10);
  Pass(0);
  EXPECT_EQ(TextAt(70, 2, 8), " 9:05:07");
  EXPECT_EQ(Attr(70, 2), Colour(14, 0));
  EXPECT_EQ(TextAt(3, 24, 10), std::string(10, ' ')) << "no date in this layout";

  // The colours are read again on every pass; the text only changes with the second.
  tui::PaintAttr(70, 2, 10, 1, 8);
  tui::WriteAt(70, 2, 10, 1, "--------");
  Pass(0);
  EXPECT_EQ(TextAt(70, 2, 8), "--------") << "same second: nothing written";
  // Moving on one second brings a new text, and it is written in the colours painted since the
  // last pass.
  machine.Delay(1000);
  Pass(0);
  EXPECT_EQ(TextAt(70, 2, 8), " 9:05:08");
  EXPECT_EQ(Attr(77, 2), Colour(10, 1));
}

// The layout is chosen at start-up. Upper-case "DIVUVI.EXE" anywhere in the path gives the status
// line, even when it names a directory; lower case or a shorter name gives the frame layout.
TEST_F(IdleTest, StatusLineLayoutWhenThePathHasTheMark) {
  const struct {
    const char* path;
    tui::ClockLayout layout;
  } cases[] = {
      {"C:\\TQ\\DIVUVI.EXE", tui::ClockLayout::kStatusLine},
      {"/opt/DIVUVI.EXE/thornquillet", tui::ClockLayout::kStatusLine},
      {"/opt/divuvi.exe", tui::ClockLayout::kFrame},
      {"/opt/DIVUVI.EX", tui::ClockLayout::kFrame},
  };
  for (const auto& c : cases) {
    machine.SetProgramPath(c.path);
    tui::KeyboardModuleStartup();
    EXPECT_EQ(tui::TheIdleState().layout, c.layout) << c.path;
  }

  machine.SetProgramPath("/opt/DIVUVI.EXE");
  tui::KeyboardModuleStartup();
  machine.SetNow({2026, 3, 7, 0, 15, 30});
  tui::PaintAttr(70, 2, 4, 0, 10);
  Pass(0);
  EXPECT_EQ(TextAt(3, 24, 10), "03/07/2026");
  EXPECT_EQ(TextAt(71, 24, 8), "12:15:30");
  // The status line uses its own colours for both the date and the time, whatever was painted on
  // row 2.
  EXPECT_EQ(Attr(3, 24), Colour(14, 1));
  EXPECT_EQ(Attr(78, 24), Colour(14, 1));
  EXPECT_EQ(TextAt(70, 2, 8), std::string(8, ' ')) << "nothing at the frame's place";

  // The date is written again only when the day changes.
  tui::WriteAt(3, 24, 7, 0, "..........");
  machine.Delay(1000);
  Pass(0);
  EXPECT_EQ(TextAt(3, 24, 10), "..........");
  EXPECT_EQ(TextAt(71, 24, 8), "12:15:31");
  // Only the change of day brings the date back over the dots written earlier.
  machine.SetNow({2026, 3, 8, 0, 0, 1});
  Pass(0);
  EXPECT_EQ(TextAt(3, 24, 10), "03/08/2026");
}

TEST_F(IdleTest, TheKeyWaitSleepsUntilEachNewSecond) {
  tui::KeyboardModuleStartup();
  tui::PaintAttr(68, 2, 14, 0, 10);
  // The clock starts at 09:30:00, so this delay leaves it 400 ms into a second; the key arrives at
  // 400 + 3500 = 3900.
  machine.Delay(400);  // 09:30:00.400
  machine.Pause(3500);
  Type("x");
  uint8_t character = 0, scan = 0;
  tui::ReadKeyCode(character, scan, 0);
  EXPECT_EQ(character, 'x');
  // Woken just past seconds 1, 2 and 3, then by the key; no passes in between.
  EXPECT_EQ(machine.WakeTimes(), (std::vector<long long>{1002, 2002, 3002, 3900}));
  EXPECT_EQ(TextAt(70, 2, 8), " 9:30:03");
}

TEST_F(IdleTest, WithoutTheRefreshTheWaitSleepsUntilTheKeyAndShowsNothing) {
  tui::KeyboardModuleStartup();
  machine.Pause(3500);
  Type("x");
  machine.SetKeyboardFlags(kCapsLockFlag);
  uint8_t character = 0, scan = 0;
  // With 1 as the last argument there is a single wake, when the key arrives, and no pass runs,
  // even though Caps is on.
  tui::ReadKeyCode(character, scan, 1);
  EXPECT_EQ(machine.WakeTimes(), (std::vector<long long>{3500}));
  EXPECT_EQ(TextAt(70, 2, 8), std::string(8, ' '));
  EXPECT_EQ(TextAt(71, 25, 6), std::string(6, ' '));

  Type("y");
  // A read with 0 runs a pass before it returns the waiting "y", which brings up both Caps and the
  // time 3.5 seconds on.
  tui::ReadKeyCode(character, scan, 0);
  EXPECT_EQ(TextAt(71, 25, 6), " Caps ");
  EXPECT_EQ(TextAt(70, 2, 8), " 9:30:03");
}

}  // namespace
