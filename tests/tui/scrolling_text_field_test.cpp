// A text field that holds more characters than it has cells: the text turns under the cells to
// keep the cursor on one of them, and the field ends showing its text from the start.
#include <gtest/gtest.h>

#include <string>

#include "tui/field_test_support.h"
#include "tui/text_field.h"

namespace {

// The field shows 8 cells but holds up to 20 characters, so the text has to turn under the cells.
constexpr int kColumn = 10, kRow = 5, kCells = 8, kCapacity = 20;

class ScrollingTextFieldTest : public FieldEditorTest {
 protected:
  // The row is filled with '#' so that any write outside the field's cells shows up.
  ScrollingTextFieldTest() { tui::WriteAt(1, kRow, 7, 0, std::string(40, '#')); }
  static tui::TextFieldSpec Field(std::string text) {
    auto field = FieldAt<tui::TextFieldSpec>(kColumn, kRow, kCells);
    field.capacity = kCapacity;
    field.text = std::move(text);
    return field;
  }
  std::string Cells() const { return TextAt(kColumn, kRow, kCells); }
  // The cells of the field and one either side, which it never writes.
  void ExpectOnlyItsCellsWritten() const {
    EXPECT_EQ(TextAt(kColumn - 1, kRow, 1), "#") << Screen();
    EXPECT_EQ(TextAt(kColumn + kCells, kRow, 1), "#") << Screen();
    EXPECT_EQ(Attr(kColumn + kCells, kRow), Colour(7, 0));
  }
};

// Eight characters with the cursor behind them need nine positions, so the text turns by one and
// shows "bcdefgh ". After 20 characters the cells show characters 14 to 20 and the cursor cell.
TEST_F(ScrollingTextFieldTest, TypingPastTheCellsTurnsTheTextAndTheCapacityRefusesMore) {
  tui::TextFieldSpec field = Field("");
  Script("abcdefgh");
  Then([this] {
    EXPECT_EQ(Cells(), "bcdefgh ") << "the cursor stands on the last cell, behind the text";
    EXPECT_EQ(Cursor().column, kColumn + kCells - 1);
    ExpectOnlyItsCellsWritten();
  });
  Script("ijklmnopqrst");
  Then([this] {
    EXPECT_EQ(Cells(), "nopqrst ") << Screen();
    EXPECT_EQ(Cursor().column, kColumn + kCells - 1);
  });
  const std::size_t tones_before = machine.Tones().size();
  // The 21st character is over the capacity and beeps; Home then brings back the first eight
  // characters.
  Script("u<Home>");
  Then([this, tones_before] {
    EXPECT_EQ(RefusalBeepsSince(tones_before), 1) << "the 21st character is refused";
    EXPECT_EQ(Cells(), "abcdefgh") << "Home shows the start again";
    EXPECT_EQ(Cursor().column, kColumn);
  });
  Script("<End><Left><Left>");
  Then([this] {
    // End turns the text back to "nopqrst ". The two Lefts stay inside the cells, so the cursor
    // moves to cell 5 and the text does not turn.
    EXPECT_EQ(Cells(), "nopqrst ") << "moving back within the cells does not turn the text";
    EXPECT_EQ(Cursor().column, kColumn + kCells - 3);
  });
  Script("<Enter>");
  tui::EditTextField(field);
  EXPECT_EQ(field.text, "abcdefghijklmnopqrst");
  EXPECT_EQ(Cells(), "abcdefgh") << "the field ends showing its start";
  EXPECT_EQ(Attr(kColumn, kRow), Colour(0, 7));
  ExpectOnlyItsCellsWritten();
}

TEST_F(ScrollingTextFieldTest, KeysAtBothEndsOfATurnedText) {
  struct Case {
    const char* name;
    const char* text;
    bool insert;
    const char* keys;
    const char* result;
    const char* shown_before_enter;
    int cursor_cell;  // where the cursor stands before Enter, 0 = the first cell
  };
  // In the first case, End leaves "fghijkl " with the cursor on cell 7. Seven Lefts bring the
  // cursor to cell 0 on the "f", and the eighth turns the text back one place, to "efghijkl". In
  // the Backspace case the first shown character stays at "f" while the text gets shorter.
  const Case cases[] = {
      {"Left from the first shown character turns back one", "abcdefghijkl", false,
       "<End><Left><Left><Left><Left><Left><Left><Left><Left>", "abcdefghijkl", "efghijkl", 0},
      {"Backspace at the end keeps the cursor on the cells", "abcdefghijkl", false,
       "<End><BS><BS>", "abcdefghij", "fghij   ", 5},
      {"F2 after a turn shows the entry text from its start", "abcdefghijkl", false,
       "<End>xyz<F2>", "abcdefghijkl", "abcdefgh", 0},
      {"insert mode in the middle of a long text", "abcdefghijkl", true, "<End><Left><Left>X",
       "abcdefghijXkl", "fghijXkl", 6},
      {"F6 at a turned position leaves the shown part where it was", "abcdefghijklmnop", false,
       "<End><Left><Left><Left><Left><F6>", "abcdefghijkl", "jkl     ", 3},
      {"a text of its capacity is shown from the start", "abcdefghijklmnopqrst", false, "",
       "abcdefghijklmnopqrst", "abcdefgh", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetInsertMode(c.insert);
    tui::TextFieldSpec field = Field(c.text);
    Script(c.keys);
    Then([this, &c] {
      EXPECT_EQ(Cells(), c.shown_before_enter) << Screen();
      EXPECT_EQ(Cursor().column, kColumn + c.cursor_cell);
      ExpectOnlyItsCellsWritten();
    });
    Script("<Enter>");
    tui::EditTextField(field);
    EXPECT_EQ(field.text, c.result);
    // Whatever the turn was before Enter, the finished field shows its text from the first
    // character, padded to the cells.
    EXPECT_EQ(Cells(), (c.result + std::string(kCells, ' ')).substr(0, kCells));
  }
}

// A field that holds no more than its width keeps its text in place, the cursor behind a full
// text standing past the last cell.
TEST_F(ScrollingTextFieldTest, AFieldOfItsWidthNeverTurns) {
  tui::TextFieldSpec field = Field("abcdefgh");
  // With capacity equal to the cells the text never turns, and End leaves the cursor one column
  // past the last cell.
  field.capacity = kCells;
  Script("<End>");
  Then([this] {
    EXPECT_EQ(Cells(), "abcdefgh") << Screen();
    EXPECT_EQ(Cursor().column, kColumn + kCells);
  });
  Script("<Enter>");
  tui::EditTextField(field);
}

TEST_F(ScrollingTextFieldTest, EscAfterATurnShowsTheEntryTextFromItsStart) {
  tui::TextFieldSpec field = Field("abcdefghijkl");
  // Esc drops "xyz" and brings back the entry text, shown from its start with the cursor on the
  // first cell.
  Script("<End>xyz<Esc>");
  tui::EditTextField(field);
  EXPECT_EQ(field.text, "abcdefghijkl");
  EXPECT_EQ(field.exit_key, tui::kExitEsc);
  EXPECT_EQ(Cells(), "abcdefgh");
  EXPECT_EQ(Cursor().column, kColumn);
  ExpectOnlyItsCellsWritten();
}

}  // namespace
