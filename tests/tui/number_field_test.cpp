/*
 * Tests the number field editor. EntryText turns a stored value into the tidy text shown while
 * editing, and EditNumberField works through the scripted keys, writes the rounded value back into
 * the spec and redraws the field with every decimal place. Keys are queued with Script before the
 * editor is called, because the editor reads them while it runs. Checks given to Then look at the
 * screen and cursor between the scripted keys. FieldEditorTest counts refusal beeps from a tone
 * index, so a case counts only its own beeps.
 */
#include "tui/number_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tui/field_test_support.h"

namespace {

constexpr int kColumn = 20, kRow = 7;

class NumberFieldTest : public FieldEditorTest {
 protected:
  tui::NumberFieldSpec Field(double value, int width, int decimals) {
    auto field = FieldAt<tui::NumberFieldSpec>(kColumn, kRow, width);
    field.value = value;
    field.decimals = static_cast<uint8_t>(decimals);
    return field;
  }
  // The cells of the field: width + 4.
  std::string FieldCells(int width) const { return TextAt(kColumn, kRow, width + 4); }
  // Pads the text with spaces to width + 4 cells and cuts it there; "0.75" at width 8 becomes
  // twelve cells.
  static std::string Padded(const std::string& text, int width) {
    return (text + std::string(static_cast<std::size_t>(width) + 4, ' ')).substr(0, width + 4);
  }
};

// The value is rounded to the decimals first, and then a leading zero before the point and
// trailing zeros are dropped: 0.999 with 2 gives 1.00 and so "1", and -0.001 rounds to zero, which
// shows no sign.
TEST(EntryTextTest, TidiesTheValueForEditing) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {0.75, 2, ".75"},     {234.5, 2, "234.5"}, {12, 2, "12"},     {0, 2, "0"},
      {-0.5, 2, "-.5"},     {150, 0, "150"},     {1.5, 0, "2"},     {99999.99, 2, "99999.99"},
      {-12.3, 2, "-12.3"},  {0.999, 2, "1"},     {-0.001, 2, "0"},  {10, 2, "10"},
      {0.05, 2, ".05"},     {100.1, 1, "100.1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tui::EntryText(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
  }
}

// exit_key is 13 for Enter, 27 for Esc and 65 for F7 in the cases below; shown is the redraw after
// the return, not the text being edited.
TEST_F(NumberFieldTest, KeyTable) {
  struct Case {
    const char* name;
    double value;
    int width, decimals;
    bool insert;
    const char* keys;
    double result;
    const char* shown;  // the field's text after the edit
    int exit_key;
    int beeps;
  };
  // For "a point on the 2", the entry text is "12.5" and Right leaves the cursor on the 2, so the
  // point moves there and gives "1.25". For "sign and point", insert mode turns "123" into
  // "-.123", five characters at width 3, which rounds to -0.12.
  const Case cases[] = {
      {".75 stored unchanged", 0.75, 8, 2, false, "<Enter>", 0.75, "0.75", 13, 0},
      {"a point and decimals behind 150", 150, 8, 2, false, "<End>.25<Enter>", 150.25, "150.25",
       13, 0},
      {"F6 at the start clears to 0", 42.5, 8, 2, false, "<F6><Enter>", 0, "0.00", 13, 0},
      {"minus away from the start does nothing and is silent", 12.5, 8, 2, false,
       "<Right><Right>-<Enter>", 12.5, "12.50", 13, 0},
      {"minus at the start makes the value negative", 12.5, 8, 2, false, "-<Enter>", -12.5,
       "-12.50", 13, 0},
      {"a second minus beeps", -5, 8, 2, false, "-<Enter>", -5, "-5.00", 13, 1},
      {"a point on the 2 of 12.5 moves the point there", 12.5, 8, 2, false, "<Right>.<Enter>",
       1.25, "1.25", 13, 0},
      {"a point behind the text when one exists beeps", 12.5, 8, 2, false, "<End>.<Enter>",
       12.5, "12.50", 13, 1},
      {"12.345 rounds to 12.35", 0, 8, 2, false, "12.345<Enter>", 12.35, "12.35", 13, 0},
      {"Esc keeps the value and shows the entry text", 0.75, 8, 2, false, "<F6>99<Esc>", 0.75,
       ".75", 27, 0},
      {"digits stop at the width", 0, 5, 2, false, "123456<Enter>", 12345, "12345.00", 13, 1},
      {"insert mode refuses a digit when the text is full", 123, 3, 2, true, "4<Enter>", 123,
       "123.00", 13, 1},
      {"sign and point let the text reach width + 2", 123, 3, 2, true, "-.<Enter>",
       -0.12, "-0.12", 13, 0},
      {"a point past the width beeps", 123, 3, 2, true, "<End>.<Enter>", 123, "123.00", 13, 1},
      {"a point on the minus sign goes behind it", -5, 8, 2, false, "<Home>.<Enter>", -0.5,
       "-0.50", 13, 0},
      {"a point before the first digit", 25, 8, 2, true, ".<Enter>", 0.25, "0.25", 13, 0},
      {"a lone minus reads as 0", 7, 8, 2, false, "<F6>-<Enter>", 0, "0.00", 13, 0},
      {"a lone point reads as 0", 7, 8, 2, false, "<F6>.<Enter>", 0, "0.00", 13, 0},
      {"minus and point read as 0", 7, 8, 2, false, "<F6>-.<Enter>", 0, "0.00", 13, 0},
      {"minus zero is plain zero", 7, 8, 2, false, "<F6>-0<Enter>", 0, "0.00", 13, 0},
      {"a negative amount rounding to zero shows no sign", 7, 8, 2, false, "<F6>-.001<Enter>",
       0, "0.00", 13, 0},
      {"letters and signs other than minus are ignored silently", 7, 8, 2, false,
       "a+ ,e<Enter>", 7, "7.00", 13, 0},
      {"overwrite replaces digits", 150, 8, 2, false, "27<Enter>", 270, "270.00", 13, 0},
      {"insert puts digits in front", 150, 8, 2, true, "27<Enter>", 27150, "27150.00", 13, 0},
      {"F2 goes back to the entry text", 150, 8, 2, false, "99<F2>2<Enter>", 250, "250.00", 13,
       0},
      {"Backspace and Del", 1234, 8, 2, false, "<Right><Right><BS><Del><Enter>", 14, "14.00",
       13, 0},
      {"F7 accepts and rounds", 0, 5, 2, false, "1.005<F7>", 1.01, "1.01", 65, 0},
      {"no decimals rounds to whole", 12, 5, 0, false, "<End>.7<Enter>", 13, "13", 13, 0},
      {"Tab is ignored without allow leave", 3, 5, 2, false, "<Tab><Up>4<Enter>", 4, "4.00", 13,
       0},
      {"Left at the start beeps", 3, 5, 2, false, "<Left><Enter>", 3, "3.00", 13, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tone count is taken before the case, so beeps from earlier cases are not counted.
    const std::size_t tones_before = machine.Tones().size();
    SetInsertMode(c.insert);
    tui::NumberFieldSpec field = Field(c.value, c.width, c.decimals);
    Script(c.keys);
    tui::EditNumberField(field);
    EXPECT_DOUBLE_EQ(field.value, c.result);
    // EXPECT_DOUBLE_EQ treats -0 and 0 as equal, so only the sign bit can show a negative zero.
    EXPECT_EQ(std::signbit(field.value), std::signbit(c.result)) << "no negative zero";
    EXPECT_EQ(FieldCells(c.width), Padded(c.shown, c.width)) << Screen();
    EXPECT_EQ(field.exit_key, c.exit_key);
    EXPECT_EQ(RefusalBeepsSince(tones_before), c.beeps);
    // Every scripted key must be used up, so a case cannot pass by stopping early.
    EXPECT_TRUE(machine.ScriptDone());
  }
}

// The field covers width + 4 cells, here columns kColumn to kColumn + 8. The '#' at kColumn + 9
// shows that the editor writes nothing beyond them, both while editing in white on red and after
// it returns in black on light grey.
TEST_F(NumberFieldTest, ShowsTheTidiedTextOverWidthPlusFourCells) {
  tui::WriteAt(1, kRow, 7, 0, std::string(60, '#'));
  tui::NumberFieldSpec field = Field(0.75, 5, 2);
  Then([this] {
    EXPECT_EQ(FieldCells(5), ".75      ") << Screen();
    EXPECT_EQ(Attr(kColumn, kRow), Colour(15, 4));
    EXPECT_EQ(Attr(kColumn + 8, kRow), Colour(15, 4));
    EXPECT_EQ(TextAt(kColumn + 9, kRow, 1), "#") << "the field is width + 4 cells";
    EXPECT_EQ(Attr(kColumn + 9, kRow), Colour(7, 0));
    EXPECT_EQ(Cursor().column, kColumn);
  });
  Script("<End>");
  // End puts the cursor behind the three characters of ".75".
  Then([this] { EXPECT_EQ(Cursor().column, kColumn + 3); });
  Script("<Enter>");
  tui::EditNumberField(field);
  EXPECT_EQ(FieldCells(5), "0.75     ");
  for (int column = kColumn; column < kColumn + 9; ++column) {
    EXPECT_EQ(Attr(column, kRow), Colour(0, 7)) << column;
  }
  EXPECT_EQ(Cursor().start, 0x20) << "the cursor is hidden on return";
}

TEST_F(NumberFieldTest, HelpLeavesABlockCursorInInsertMode) {
  SetInsertMode(true);
  tui::NumberFieldSpec field = Field(150, 8, 2);
  field.help_context = 3;
  Script("<End><F1>");
  Then([this] {
    EXPECT_EQ(HelpContextsShown(), std::vector<uint8_t>{3});
    EXPECT_EQ(LastHelpKind(), tui::FieldKind::kNumber);
    EXPECT_EQ(Cursor().start, 0);
    EXPECT_EQ(Cursor().column, kColumn + 3);
    EXPECT_EQ(Cursor().row, kRow);
  });
  Script("<Enter>");
  tui::EditNumberField(field);
  EXPECT_DOUBLE_EQ(field.value, 150);
}

}  // namespace
