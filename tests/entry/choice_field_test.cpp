/*
 * Checks EditChoiceField, which edits a field chosen from a fixed list of texts. The spec gives
 * the choices, the starting index, allow_leave and the field's column, row and width, and the call
 * writes the final index and the exit key back into it. A table of key scripts covers stepping,
 * first-letter picks, reverting, and which keys end the edit with or without allow_leave. Two
 * further tests check the colours during and after the edit and that Esc redraws the starting
 * choice.
 */
#include "entry/choice_field.h"

#include <gtest/gtest.h>

#include <string>

#include "support/headless_test.h"
#include "support/key_script.h"
#include "tui/screen.h"

namespace {

// The field sits at column 10, row 5, and is 12 cells wide.
constexpr int kColumn = 10, kRow = 5, kWidth = 12;

class ChoiceFieldTest : public HeadlessTest {
 protected:
  // The three choices begin with distinct letters F, S and O, so a typed letter picks exactly one
  // of them.
  static ChoiceFieldSpec Field(int chosen, uint8_t allow_leave) {
    ChoiceFieldSpec field;
    field.choices = {"Fixed", "Shrinking", "Other"};
    field.chosen = chosen;
    field.allow_leave = allow_leave;
    field.column = kColumn;
    field.row = kRow;
    field.width = kWidth;
    return field;
  }
  // Parses names in angle brackets and plain characters into key codes and queues them for the
  // next edit.
  void Script(std::string_view keys) {
    for (const platform::KeyCode& key : key_script::Parse(keys)) machine.Key(key);
  }
};

TEST_F(ChoiceFieldTest, KeyTable) {
  struct Case {
    const char* name;
    int chosen;
    uint8_t allow_leave;
    const char* keys;
    int result;
    uint8_t exit_key;
  };
  // Esc and F2 both go back to the entry choice, while F7 keeps the stepped choice: starting at 0,
  // Right makes it 1, and F7 exits with 1.
  const Case cases[] = {
      {"Enter keeps the choice", 1, 0, "<Enter>", 1, tui::kExitEnter},
      {"Space steps on and wraps", 2, 0, " <Enter>", 0, tui::kExitEnter},
      {"Right steps on", 0, 0, "<Right><Right><Enter>", 2, tui::kExitEnter},
      {"Left steps back and wraps", 0, 0, "<Left><Enter>", 2, tui::kExitEnter},
      {"a first letter takes its choice", 0, 0, "s<Enter>", 1, tui::kExitEnter},
      {"in either case", 1, 0, "F<Enter>", 0, tui::kExitEnter},
      {"other letters do nothing", 0, 0, "x<Enter>", 0, tui::kExitEnter},
      {"F2 goes back to the choice at entry", 1, 0, "<Right><Right><F2><Enter>", 1,
       tui::kExitEnter},
      {"Esc leaves the choice at entry", 1, 1, "<Right><Esc>", 1, tui::kExitEsc},
      {"F7 ends whatever allow leave says", 0, 0, "<Right><F7>", 1, tui::kExitF7},
      {"without allow leave Tab, Shift-Tab, Up and Down do nothing", 0, 0,
       "<Tab><ShiftTab><Up><Down><Enter>", 0, tui::kExitEnter},
      {"Tab leaves", 0, 1, "o<Tab>", 2, tui::kExitTab},
      {"Shift-Tab leaves", 0, 1, "<ShiftTab>", 0, tui::kExitShiftTab},
      {"Up leaves", 0, 1, "<Up>", 0, tui::kExitUp},
      {"Down leaves", 0, 1, "<Down>", 0, tui::kExitDown},
      {"other keys do not leave", 0, 1, "<Home><F9><PgDn><Enter>", 0, tui::kExitEnter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChoiceFieldSpec field = Field(c.chosen, c.allow_leave);
    Script(c.keys);
    EditChoiceField(field);
    EXPECT_EQ(field.chosen, c.result);
    EXPECT_EQ(field.exit_key, c.exit_key);
    // ScriptDone shows the edit read every queued key and no more.
    EXPECT_TRUE(machine.ScriptDone());
  }
}

TEST_F(ChoiceFieldTest, ShowsTheChoiceInEditColoursAndEndsInNormalColours) {
  // The '#' marks show whether anything is drawn past the field's width.
  tui::WriteAt(1, kRow, 7, 0, std::string(40, '#'));
  ChoiceFieldSpec field = Field(0, 0);
  Then([this] {
    EXPECT_EQ(TextAt(kColumn, kRow, kWidth), "Fixed       ") << Screen();
    EXPECT_EQ(Attr(kColumn, kRow), Colour(15, 4));
    EXPECT_EQ(Attr(kColumn + kWidth - 1, kRow), Colour(15, 4));
    EXPECT_EQ(TextAt(kColumn + kWidth, kRow, 1), "#") << "only its width";
  });
  Script(" ");
  Then([this] { EXPECT_EQ(TextAt(kColumn, kRow, kWidth), "Shrinking   ") << Screen(); });
  Script("<Enter>");
  EditChoiceField(field);
  EXPECT_EQ(TextAt(kColumn, kRow, kWidth), "Shrinking   ");
  // After Enter, the whole width switches from the edit colours to the normal colours.
  EXPECT_EQ(Attr(kColumn, kRow), Colour(0, 7));
  EXPECT_EQ(Attr(kColumn + kWidth - 1, kRow), Colour(0, 7));
  uint8_t start = 0, end = 0;
  machine.CursorShape(start, end);
  EXPECT_EQ(start, 0x20) << "the cursor is hidden on return";
}

TEST_F(ChoiceFieldTest, EscShowsTheChoiceAtEntryAgain) {
  ChoiceFieldSpec field = Field(0, 0);
  Script("<Right><Esc>");
  EditChoiceField(field);
  // Right moved the field to Shrinking, but Esc restores and redraws Fixed.
  EXPECT_EQ(TextAt(kColumn, kRow, kWidth), "Fixed       ");
}

}  // namespace
