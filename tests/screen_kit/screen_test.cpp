/*
 * Checks the text-screen primitives against a headless backend: WriteAt's placement, run-on and
 * cut-off, centring, attribute painting, cursor shapes for each video mode, key reading and
 * flushing, and the timed beeps. Cases that need an untouched screen install a fresh backend and
 * then put the fixture's machine back.
 */
#include <gtest/gtest.h>

#include "support/headless_test.h"
#include "tui/screen.h"

namespace {

class ScreenTest : public HeadlessTest {};

TEST_F(ScreenTest, WriteAtPlacesTextAndMapsInvalidPositions) {
  const struct {
    const char* name;
    int column, row;
    std::string text;
    int expect_column, expect_row;
    std::string expect_text;
  } cases[] = {
      {"ordinary", 10, 5, "hello", 10, 5, "hello"},
      {"column 0 means 1", 0, 5, "abc", 1, 5, "abc"},
      {"column 81 means 1", 81, 5, "abc", 1, 5, "abc"},
      {"row 26 means 1", 5, 26, "abc", 5, 1, "abc"},
      {"row 0 means 1", 5, 0, "abc", 5, 1, "abc"},
      {"row 25 is cut at column 80", 70, 25, "ABCDEFGHIJKLMNOPQRST", 70, 25, "ABCDEFGHIJK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh backend means an earlier case's text cannot satisfy this case's checks.
    platform::HeadlessBackend fresh;
    platform::Install(&fresh);
    tui::WriteAt(c.column, c.row, 14, 1, c.text);
    EXPECT_EQ(fresh.TextAt(c.expect_column, c.expect_row, static_cast<int>(c.expect_text.size())),
              c.expect_text);
    EXPECT_EQ(fresh.AttributeAt(c.expect_column, c.expect_row), Colour(14, 1));
    // On row 25 the text is cut at column 80 instead of wrapping to row 1, so row 1 stays blank.
    if (c.expect_row == 25) {
      EXPECT_EQ(fresh.TextAt(1, 1, 10), std::string(10, ' '));
    }
    platform::Install(&machine);
  }
}

// From row 24, column 70, the first 11 characters fill columns 70 to 80 and the other 9 continue
// on row 25. A 90-character write is cut to 80, so row 4 stays blank.
TEST_F(ScreenTest, WriteAtRunsOnIntoTheNextRowAndCutsAt80Characters) {
  tui::WriteAt(70, 24, 7, 0, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(TextAt(70, 24, 11), "ABCDEFGHIJK");
  EXPECT_EQ(TextAt(1, 25, 9), "LMNOPQRST");
  tui::WriteAt(1, 3, 7, 0, std::string(90, 'x'));
  EXPECT_EQ(Row(3), std::string(80, 'x'));
  EXPECT_EQ(TextAt(1, 4, 10), std::string(10, ' '));
}

// The length is rounded up to even and half of it is taken from 41. For example, 21 becomes 22, so
// 41 - 11 = 30; and 1 becomes 2, so 41 - 1 = 40.
TEST_F(ScreenTest, WriteCentredStartsAt41LessHalfTheEvenedLength) {
  const struct {
    int length, column;
  } cases[] = {{1, 40}, {2, 40}, {21, 30}, {40, 21}, {80, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    platform::HeadlessBackend fresh;
    platform::Install(&fresh);
    tui::WriteCentred(7, 11, 0, std::string(static_cast<std::size_t>(c.length), 'z'));
    EXPECT_EQ(fresh.RowText(7).find('z'), static_cast<std::size_t>(c.column - 1));
    platform::Install(&machine);
  }
  // An empty string writes nothing, so the row stays blank.
  tui::WriteCentred(7, 11, 0, "");
  EXPECT_EQ(Row(7), std::string(80, ' '));
}

// "centred" has length 7, evened to 8, so it starts at 41 - 4 = 37. In monochrome mode that cell
// gets 7 on 0, not the 15 on 4 that was asked for.
TEST_F(ScreenTest, MonochromeCentresInLightGreyButWriteAtKeepsItsColours) {
  machine.SetVideoMode(platform::kMonochromeMode);
  EXPECT_EQ(tui::VideoSegment(), tui::kMonochromeSegment);
  tui::WriteCentred(3, 15, 4, "centred");
  tui::WriteAt(1, 4, 15, 4, "plain");
  EXPECT_EQ(Attr(37, 3), Colour(7, 0));
  EXPECT_EQ(Attr(1, 4), Colour(15, 4));
}

// Painting 100 cells from column 75 of row 25 colours only columns 75 to 80 and leaves the
// characters as they were.
TEST_F(ScreenTest, PaintAttrKeepsCharactersAndStopsAtTheEndOfTheScreen) {
  tui::WriteAt(1, 25, 7, 0, std::string(80, 'q'));
  tui::PaintAttr(75, 25, 0, 7, 100);
  EXPECT_EQ(Attr(74, 25), Colour(7, 0));
  for (int column = 75; column <= 80; ++column) EXPECT_EQ(Attr(column, 25), Colour(0, 7));
  EXPECT_EQ(Attr(1, 1), Colour(7, 0)) << "nothing wraps round to the top";
  EXPECT_EQ(TextAt(75, 25, 6), "qqqqqq");

  // From column 79, four cells cover columns 79 and 80 of row 3 and columns 1 and 2 of row 4.
  tui::PaintAttr(79, 3, 14, 5, 4);  // wraps into the next row
  EXPECT_EQ(Attr(80, 3), Colour(14, 5));
  EXPECT_EQ(Attr(2, 4), Colour(14, 5));
  EXPECT_EQ(Attr(3, 4), Colour(7, 0));
  tui::PaintReverse(0, 0, 1);  // invalid position means column 1, row 1
  EXPECT_EQ(Attr(1, 1), Colour(0, 7));
  tui::PaintNormal(1, 1, 1);
  EXPECT_EQ(Attr(1, 1), Colour(7, 0));
}

// The cursor start and end lines differ by video mode: 6 to 7 in colour and 12 to 13 in
// monochrome, with a block starting at 0. Hiding the cursor sets start 0x20 and end 0.
TEST_F(ScreenTest, CursorShapesOnColourAndMonochrome) {
  const struct {
    uint8_t mode;
    void (*set)();
    uint8_t start, end;
  } cases[] = {
      {platform::kColourMode, tui::CursorNormal, 6, 7},
      {platform::kColourMode, tui::CursorBlock, 0, 7},
      {platform::kMonochromeMode, tui::CursorNormal, 12, 13},
      {platform::kMonochromeMode, tui::CursorBlock, 0, 13},
      {platform::kColourMode, tui::CursorHide, 0x20, 0},
  };
  for (const auto& c : cases) {
    machine.SetVideoMode(c.mode);
    c.set();
    uint8_t start = 0, end = 0;
    machine.CursorShape(start, end);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
  }
}

// Enter returns a character and its scan code; F1 and Alt-P return character 0 with their scan
// codes. After FlushKeyboard discards "abc" the script is spent, so a further read throws.
TEST_F(ScreenTest, ReadKeyCodeAndFlush) {
  Enter();
  Press(keys::kF1);
  Press(keys::kAltP);
  uint8_t character = 0, scan = 0;
  const struct {
    uint8_t character, scan;
  } expected[] = {{13, 28}, {0, 59}, {0, 25}};
  for (const auto& e : expected) {
    tui::ReadKeyCode(character, scan, 0);
    EXPECT_EQ(character, e.character);
    EXPECT_EQ(scan, e.scan);
  }
  Type("abc");
  tui::FlushKeyboard();
  EXPECT_TRUE(machine.ScriptDone());
  EXPECT_THROW(tui::ReadKeyCode(character, scan, 0), platform::ScriptExhausted);
}

// AlertBeeps gives three 50 ms tones at 777 Hz, starting 75 ms apart: at 0, 75 and 150 ms.
TEST_F(ScreenTest, BeepsAreTimedTones) {
  tui::AlertBeeps();
  ASSERT_EQ(machine.Tones().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(machine.Tones()[i].hertz, 777);
    EXPECT_EQ(machine.Tones()[i].length_ms, 50);
    EXPECT_EQ(machine.Tones()[i].start_ms, static_cast<long long>(i) * 75);
  }
  tui::RefuseBeep();
  EXPECT_EQ(machine.Tones().back().hertz, 1100);
  EXPECT_EQ(machine.Tones().back().length_ms, 15);
}

}  // namespace
