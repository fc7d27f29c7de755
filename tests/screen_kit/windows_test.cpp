/*
 * Exercises the text-window routines on the fixture's headless 80x25 page. A test paints a known
 * pattern, then opens a window or draws a box, and reads cells back as characters and colours.
 * After CloseWindow it compares the whole page byte for byte with a copy taken before. OpenWindow
 * and OpenShadowWindow take the inner edges and draw the frame around them, while DrawBox takes
 * the frame's outer edges.
 */
#include <gtest/gtest.h>

#include "support/headless_test.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

class WindowsTest : public HeadlessTest {
 protected:
  // The pattern's colours: all bright, so that a shadow's dimming shows in every cell.
  static uint8_t PatternAttribute(int column, int row) {
    // % binds before |, so the value is the pattern modulo 128 with 0x08 set: at column 3, row 2
    // it is 17 | 8 = 25, and a shadowed cell keeps only 25 & 7 = 1.
    return static_cast<uint8_t>((row * 7 + column) % 128 | 0x08);
  }
  // Fills the screen with a pattern of characters and colours, so restores can be compared.
  void FillPattern() {
    // Letters cycle A to Z by row plus column, so no patterned cell is blank; the shadow test
    // relies on that to tell a kept character from a cleared one.
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        uint8_t* cell = machine.Page() + platform::CellOffset(column, row);
        cell[0] = static_cast<uint8_t>('A' + (row + column) % 26);
        cell[1] = PatternAttribute(column, row);
      }
    }
  }
  std::string Page() {
    // The copy holds characters and attributes together, so comparing two copies checks colours as
    // well as text.
    return std::string(reinterpret_cast<const char*>(machine.Page()), platform::kPageBytes);
  }
};

TEST_F(WindowsTest, BorderlessWindowSavesTheWholeScreenAndBlanksIt) {
  FillPattern();
  const std::string before = Page();
  tui::SavedWindow frame;
  // Style 0 draws no frame, and although the edges are 3..78 by 2..24, all 4000 bytes (80 by 25
  // cells at two bytes each) are expected to be saved and every row cleared.
  tui::OpenWindow(frame, 0, 3, 2, 78, 24, 4, 0, 15, 0, "");
  EXPECT_EQ(frame.size, 4000);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(Attr(1, 1), Colour(4, 0));
  tui::CloseWindow(frame);
  EXPECT_EQ(Page(), before);
}

TEST_F(WindowsTest, ShadowedWindowGeometry) {
  FillPattern();
  const int l = 20, t = 9, r = 60, b = 17;
  tui::SavedWindow window;
  // The frame reaches three columns and one row past the inner edges, so with l = 20 it spans
  // columns 17 to 63.
  tui::OpenShadowWindow(window, 1, l, t, r, b, 9, 1, 14, 1, " Main Menu ");
  // Frame rows run from L-3 (blank) through the corners at L-2 and R+2 to R+3 (blank).
  EXPECT_EQ(TextAt(l - 3, t - 1, 2), " \xDA");
  EXPECT_EQ(TextAt(r + 2, t - 1, 2), "\xBF ");
  EXPECT_EQ(TextAt(l - 3, b + 1, 2), " \xC0");
  EXPECT_EQ(TextAt(r + 2, b + 1, 2), "\xD9 ");
  EXPECT_EQ(TextAt(l - 3, t + 3, 3), " \xB3 ");
  EXPECT_EQ(TextAt(r + 1, t + 3, 3), " \xB3 ");
  EXPECT_EQ(Attr(l - 2, t), Colour(9, 1));
  EXPECT_EQ(TextAt(35, t - 1, 11), " Main Menu ") << Screen();
  EXPECT_EQ(Attr(35, t - 1), Colour(14, 1));
  // The inside is cleared in the frame colour.
  EXPECT_EQ(TextAt(l, t, r - l + 1), std::string(r - l + 1, ' '));
  EXPECT_EQ(Attr(l, t), Colour(9, 1));
  // The shadow keeps the characters and dims them to their dark colour on black.
  for (int row = t; row <= b + 1; ++row) {
    for (int column : {r + 4, r + 5}) {
      EXPECT_EQ(Attr(column, row), PatternAttribute(column, row) & 7) << column << "," << row;
      EXPECT_NE(TextAt(column, row, 1), " ");
    }
  }
  // The bottom shadow row b+2 starts at l-1, two columns right of the frame's outer edge, and runs
  // out to r+5 to meet the side shadow.
  for (int column = l - 1; column <= r + 5; ++column) {
    EXPECT_EQ(Attr(column, b + 2), PatternAttribute(column, b + 2) & 7) << column;
  }
  EXPECT_EQ(Attr(l - 2, b + 2), PatternAttribute(l - 2, b + 2))
      << "the shadow row starts two columns in";
  EXPECT_EQ(Attr(r + 6, t), PatternAttribute(r + 6, t)) << "the shadow is two columns wide";
  EXPECT_EQ(Attr(r + 4, t - 1), PatternAttribute(r + 4, t - 1))
      << "the shadow starts one row below the top";
  tui::CloseWindow(window);
}

TEST_F(WindowsTest, NestedWindowsRestoreCellsCursorTextWindowAndColour) {
  FillPattern();
  const std::string before = Page();
  // The edges given are 1-based, but WindowMin and WindowMax report them 0-based with the row in
  // the high byte: 5,5 gives (4 << 8) | 4, and 30,20 gives (19 << 8) | 29.
  platform::SetTextWindow(5, 5, 30, 20);
  platform::SetTextAttr(0x1E);
  platform::GotoXY(3, 4);
  tui::SavedWindow outer, inner;
  // While this window is open the text colour is its frame colour, 1 on 7, which closing the inner
  // window must bring back.
  tui::OpenShadowWindow(outer, 1, 17, 9, 62, 14, 1, 7, 1, 7, "");
  const std::string with_outer = Page();
  platform::GotoXY(2, 2);
  tui::OpenWindow(inner, 2, 10, 4, 50, 6, 15, 4, 14, 4, "Inner");
  EXPECT_EQ(TextAt(8, 3, 1), "\xC9");
  tui::CloseWindow(inner);
  EXPECT_EQ(Page(), with_outer);
  EXPECT_EQ(platform::WhereX(), 2);
  EXPECT_EQ(platform::WhereY(), 2);
  EXPECT_EQ(platform::TextAttr(), Colour(1, 7));
  tui::CloseWindow(outer);
  EXPECT_EQ(Page(), before);
  EXPECT_EQ(platform::TextAttr(), 0x1E);
  EXPECT_EQ(platform::WindowMin(), (4 << 8) | 4);
  EXPECT_EQ(platform::WindowMax(), (19 << 8) | 29);
  EXPECT_EQ(platform::WhereX(), 3);
  EXPECT_EQ(platform::WhereY(), 4);
}

TEST_F(WindowsTest, TitlePlacement) {
  const struct {
    const char* name;
    std::string title;
    int column;  // 0: not drawn
  } cases[] = {
      // Outer edge 17..63: centre column 17 + 23 = 40.
      {"centred", " Main Menu ", 35},
      {"one character stands left of the centre", "X", 39},
      {"longest that fits", std::string(43, 'T'), 40 - 21},
      {"too long is not drawn", std::string(44, 'T'), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case draws on a fresh backend so that an earlier title cannot linger in row 8, and the
    // fixture's machine is installed again at the end of the case.
    platform::HeadlessBackend fresh;
    platform::Install(&fresh);
    // The corners stand at columns 18 and 62, leaving 43 columns from 19 to 61, so a 43-character
    // title starts at 19 and a 44-character one is not drawn.
    tui::DrawBox(1, 17, 8, 63, 18, 9, 1, 14, 1, c.title);
    const std::string row = fresh.RowText(8);
    if (c.column == 0) {
      EXPECT_EQ(row.find('T'), std::string::npos);
    } else {
      EXPECT_EQ(row.substr(static_cast<std::size_t>(c.column - 1), c.title.size()), c.title);
      EXPECT_EQ(fresh.AttributeAt(c.column, 8), Colour(14, 1));
    }
    platform::Install(&machine);
  }
}

TEST_F(WindowsTest, MonochromeWindowsUseLightGreyOnBlack) {
  // In monochrome mode the colour arguments give way to 7 on 0, both for the frame and for the
  // inside.
  machine.SetVideoMode(platform::kMonochromeMode);
  tui::SavedWindow window;
  tui::OpenWindow(window, 1, 20, 10, 40, 12, 15, 4, 14, 4, "T");
  EXPECT_EQ(Attr(18, 9), Colour(7, 0));
  EXPECT_EQ(Attr(20, 10), Colour(7, 0)) << "cleared in 7 on 0 as well";
  tui::CloseWindow(window);
}

TEST_F(WindowsTest, DoubleLineAndBlankStyles) {
  // Style 2 keeps a blank outer column on each side like style 1, so the corner is at 11, the
  // right side at 29, and column 30 stays blank.
  tui::DrawBox(2, 10, 5, 30, 8, 7, 0, 7, 0, "");
  EXPECT_EQ(TextAt(10, 5, 3), " \xC9\xCD");
  EXPECT_EQ(TextAt(28, 6, 3), " \xBA ");
  EXPECT_EQ(TextAt(28, 8, 3), "\xCD\xBC ");
  tui::WriteAt(40, 5, 7, 0, "xxxxxxxxxx");
  // Style 0 drawn over existing text blanks the box's cells, top row included.
  tui::DrawBox(0, 40, 5, 49, 8, 7, 0, 7, 0, "");
  EXPECT_EQ(TextAt(40, 5, 10), std::string(10, ' '));
}

}  // namespace
