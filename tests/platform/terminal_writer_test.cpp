#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/terminal/terminal_glyphs.h"
#include "platform/terminal/terminal_writer.h"

namespace {

using platform::CellDiffWriter;
using platform::kPageBytes;
using platform::PageCursor;

const platform::CursorControls kXtermCursor{"\x1B[?25l", "\x1B[?25h", "\x1B[3 q", "\x1B[1 q"};
constexpr uint8_t kHidden = 0x20;

// Makes control characters readable in failure messages.
std::string Visible(const std::string& bytes) {
  std::string text;
  for (char c : bytes) text += c == '\x1B' ? std::string("\\e") : std::string(1, c);
  return text;
}

class TerminalWriterTest : public ::testing::Test {
 protected:
  TerminalWriterTest() { platform::BlankPage(page); }

  void Put(int column, int row, uint8_t character, uint8_t attribute) {
    const int offset = platform::CellOffset(column, row);
    page[offset] = character;
    page[offset + 1] = attribute;
  }
  // A writer whose terminal already shows the blank page with a hidden cursor.
  CellDiffWriter Settled(bool monochrome = false) {
    CellDiffWriter writer(monochrome, kXtermCursor);
    writer.Frame(page, cursor);
    return writer;
  }

  uint8_t page[kPageBytes];
  PageCursor cursor{1, 1, kHidden, 0};
};

TEST_F(TerminalWriterTest, TheFirstFrameClearsAndDrawsEveryCellThenOnlyChangesAreSent) {
  CellDiffWriter writer(false, kXtermCursor);
  const std::string first = writer.Frame(page, cursor);
  EXPECT_EQ(first.substr(0, 19), "\x1B[0m\x1B[H\x1B[2J\x1B[37;40m");
  EXPECT_EQ(first.substr(19, 80), std::string(80, ' ')) << "row 1 in one run";
  EXPECT_EQ(first.substr(99, 6), "\x1B[2;1H") << "a new row needs a move: column 80 waits to wrap";
  EXPECT_EQ(first.substr(first.size() - 6), "\x1B[?25l") << "the hidden cursor ends the frame";
  EXPECT_EQ(writer.Frame(page, cursor), "") << "nothing changed, nothing sent";

  Put(10, 5, 'X', 0x07);
  EXPECT_EQ(Visible(writer.Frame(page, cursor)), Visible("\x1B[5;10HX"));

  writer.Invalidate();
  const std::string redrawn = writer.Frame(page, cursor);
  EXPECT_EQ(redrawn.substr(0, 11), "\x1B[0m\x1B[H\x1B[2J");
  EXPECT_GT(redrawn.size(), 2000u);
}

// A larger window shows the page in its middle: margins of half the spare columns and rows,
// rounded down, left blank by the clear. Cells and the cursor move with the page.
TEST_F(TerminalWriterTest, ALargerWindowShowsThePageInItsMiddle) {
  struct Case {
    int columns, rows;
    const char* first_row;    // where the page's first row starts, after the clear
    const char* second_row;   // where its second row starts
    const char* last_cell;    // the move to the page's bottom-right cell
    const char* cursor_cell;  // the move to the page's column 7, row 5
  };
  const Case cases[] = {
      {80, 25, "", "\x1B[2;1H", "\x1B[25;80H", "\x1B[5;7H"},
      {81, 26, "", "\x1B[2;1H", "\x1B[25;80H", "\x1B[5;7H"},
      {100, 30, "\x1B[3;11H", "\x1B[4;11H", "\x1B[27;90H", "\x1B[7;17H"},
      {132, 43, "\x1B[10;27H", "\x1B[11;27H", "\x1B[34;106H", "\x1B[14;33H"},
      {0, 0, "", "\x1B[2;1H", "\x1B[25;80H", "\x1B[5;7H"},  // a window that reports no size
  };
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.columns) + "x" + std::to_string(c.rows);
    CellDiffWriter writer(false, kXtermCursor);
    writer.PlaceIn(c.columns, c.rows);
    const std::string first = writer.Frame(page, cursor);
    const std::string start = std::string("\x1B[0m\x1B[H\x1B[2J") + c.first_row + "\x1B[37;40m";
    EXPECT_EQ(Visible(first.substr(0, start.size())), Visible(start)) << size;
    EXPECT_EQ(Visible(first.substr(start.size() + 80, std::strlen(c.second_row))),
              Visible(c.second_row))
        << size;
    Put(80, 25, 'A', 0x07);
    EXPECT_EQ(Visible(writer.Frame(page, cursor)), Visible(std::string(c.last_cell) + "A")) << size;
    Put(80, 25, ' ', 0x07);
    writer.Frame(page, cursor);
    EXPECT_EQ(Visible(writer.Frame(page, PageCursor{7, 5, 6, 7})),
              Visible(std::string("\x1B[?25h\x1B[3 q") + c.cursor_cell))
        << size;
  }
}

TEST_F(TerminalWriterTest, ColoursSwapRedAndBlueUseBrightCodesAndBlink) {
  struct Case {
    uint8_t attribute;
    const char* sgr;  // from light grey on black
  };
  const Case cases[] = {
      {0x1F, "\x1B[97;44m"},  // white on blue
      {0x04, "\x1B[31m"},     // red
      {0x01, "\x1B[34m"},     // blue
      {0x06, "\x1B[33m"},     // brown
      {0x03, "\x1B[36m"},     // cyan
      {0x4E, "\x1B[93;41m"},  // yellow on red
      {0x5E, "\x1B[93;45m"},  // the menu bar: yellow on magenta
      {0x09, "\x1B[94m"},     // light blue
      {0x08, "\x1B[90m"},     // dark grey
      {0x70, "\x1B[30;47m"},  // reverse
      {0x87, "\x1B[5m"},      // blinking light grey
      {0x07, ""},             // the pen is already right
  };
  for (const Case& c : cases) {
    CellDiffWriter writer = Settled();
    Put(3, 3, 'A', c.attribute);
    EXPECT_EQ(Visible(writer.Frame(page, cursor)), Visible(std::string("\x1B[3;3H") + c.sgr + "A"))
        << "attribute " << int(c.attribute);
    Put(3, 3, ' ', 0x07);
  }
}

TEST_F(TerminalWriterTest, ThePenChangesOnlyWhatDiffers) {
  CellDiffWriter writer = Settled();
  Put(3, 3, 'A', 0x87);
  Put(4, 3, 'B', 0x07);
  Put(5, 3, 'C', 0x17);
  EXPECT_EQ(Visible(writer.Frame(page, cursor)), Visible("\x1B[3;3H\x1B[5mA\x1B[25mB\x1B[44mC"));
}

TEST_F(TerminalWriterTest, MovesAreShortAndRowsBreakAtTheLastColumn) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> cells;  // column, row
    const char* bytes;
  };
  const Case cases[] = {
      {"neighbours need no move", {{3, 3}, {4, 3}}, "\x1B[3;3HAA"},
      {"one cell apart on a row", {{3, 3}, {5, 3}}, "\x1B[3;3HA\x1B[CA"},
      {"a gap on a row moves forward", {{3, 3}, {10, 3}}, "\x1B[3;3HA\x1B[6CA"},
      {"the last cell of a row, then the next row", {{80, 3}, {1, 4}}, "\x1B[3;80HA\x1B[4;1HA"},
      {"the top-left cell", {{1, 1}}, "\x1B[HA"},
      {"the bottom-right cell", {{80, 25}}, "\x1B[25;80HA"},
  };
  for (const Case& c : cases) {
    CellDiffWriter writer = Settled();
    for (const auto& [column, row] : c.cells) Put(column, row, 'A', 0x07);
    EXPECT_EQ(Visible(writer.Frame(page, cursor)), Visible(c.bytes)) << c.what;
    for (const auto& [column, row] : c.cells) Put(column, row, ' ', 0x07);
  }
}

TEST_F(TerminalWriterTest, ABarMoveSendsOnlyTheTwoRepaintedRows) {
  for (int column = 19; column <= 61; ++column) Put(column, 9, ' ', 0x5E);
  CellDiffWriter writer = Settled();
  for (int column = 19; column <= 61; ++column) {
    Put(column, 9, ' ', 0x1F);
    Put(column, 10, ' ', 0x5E);
  }
  const std::string expected = "\x1B[9;19H\x1B[97;44m" + std::string(43, ' ') +
                               "\x1B[10;19H\x1B[93;45m" + std::string(43, ' ');
  EXPECT_EQ(Visible(writer.Frame(page, cursor)), Visible(expected));
}

TEST_F(TerminalWriterTest, CodePage437CharactersBecomeTheirGlyphs) {
  CellDiffWriter writer = Settled();
  Put(1, 2, 0xC4, 0x07);  // horizontal line
  Put(2, 2, 0xC9, 0x07);  // double top-left corner
  Put(3, 2, 0x01, 0x07);  // smiling face
  Put(4, 2, 0xDB, 0x07);  // full block
  Put(5, 2, 0xB1, 0x07);  // medium shade
  Put(6, 2, 0x1A, 0x07);  // right arrow
  Put(7, 2, 0x82, 0x07);  // e acute
  Put(8, 2, 0x00, 0x07);  // NUL shows blank
  EXPECT_EQ(writer.Frame(page, cursor), "\x1B[2;1H\u2500\u2554\u263A\u2588\u2592\u2192\u00E9 ");
}

// A slip in the code page table shows a wrong glyph and, where two characters share a code
// point, turns a typed character into the wrong one.
TEST(CodePage437Test, EveryCharacterHasItsOwnCodePointAndTypedCharactersComeBack) {
  std::set<char32_t> seen;
  for (int character = 1; character < 256; ++character) {
    const char32_t code_point = platform::kCodePage437[character];
    EXPECT_TRUE(seen.insert(code_point).second) << "character " << character << " repeats";
    EXPECT_EQ(platform::CodePage437Of(code_point), character);
  }
  EXPECT_EQ(platform::kCodePage437[0], U' ') << "NUL shows as a blank";
  for (int character = 0x20; character < 0x7F; ++character) {
    EXPECT_EQ(platform::kCodePage437[character], static_cast<char32_t>(character)) << "ASCII";
  }
}

TEST_F(TerminalWriterTest, CursorShapeVisibilityAndPosition) {
  struct Step {
    const char* what;
    PageCursor cursor;
    const char* bytes;
  };
  const Step steps[] = {
      {"shown as the normal underline", {7, 5, 6, 7}, "\x1B[?25h\x1B[3 q\x1B[5;7H"},
      {"moved", {8, 5, 6, 7}, "\x1B[C"},
      {"the insert block", {8, 5, 0, 7}, "\x1B[1 q"},
      {"the monochrome underline", {8, 5, 12, 13}, "\x1B[3 q"},
      {"the monochrome block", {8, 5, 0, 13}, "\x1B[1 q"},
      {"hidden", {8, 5, kHidden, 0}, "\x1B[?25l"},
      {"moving a hidden cursor sends nothing", {20, 20, kHidden, 0}, ""},
      {"shown again where it now is", {20, 20, 6, 7}, "\x1B[?25h\x1B[3 q\x1B[20;20H"},
      {"positions off the page are kept on it", {99, 0, 6, 7}, "\x1B[1;80H"},
  };
  CellDiffWriter writer = Settled();
  for (const Step& step : steps) {
    EXPECT_EQ(Visible(writer.Frame(page, step.cursor)), Visible(step.bytes)) << step.what;
  }
}

TEST_F(TerminalWriterTest, MonochromeShowsAttributesAsTheMonochromeDisplayDoesAndHighlightsInReverse) {
  struct Case {
    uint8_t attribute;
    const char* bytes;
  };
  const Case cases[] = {
      {0x07, "A"},             // normal: the pen of the blank page
      {0x0F, "\x1B[0;1mA"},    // bright
      {0x01, "\x1B[0;4mA"},    // underlined
      {0x09, "\x1B[0;1;4mA"},  // bright underlined
      {0x70, "\x1B[0;7mA"},    // reverse
      {0x87, "\x1B[0;5mA"},    // blinking
      {0x1F, "\x1B[0;1mA"},    // colours the display lacks: bright white on "blue"
      // The highlights the screens make with a red, magenta, brown or grey background.
      {0x4F, "\x1B[0;1;7mA"},  // the field being edited: white on red
      {0x5E, "\x1B[0;1;7mA"},  // the main menu bar: yellow on magenta
      {0x60, "\x1B[0;7mA"},    // black on brown
      {0x7F, "\x1B[0;1;7mA"},  // white on grey
      {0x24, "A"},             // red on green stays normal text
      {0x00, " "},             // invisible
      {0x08, " "},             // invisible even when bright
  };
  for (const Case& c : cases) {
    CellDiffWriter writer = Settled(true);
    Put(3, 3, 'A', c.attribute);
    EXPECT_EQ(Visible(writer.Frame(page, cursor)), Visible(std::string("\x1B[3;3H") + c.bytes))
        << "attribute " << int(c.attribute);
    Put(3, 3, ' ', 0x07);
  }
}

}  // namespace
