/*
 * Tests EditTextField by driving it with scripted keys through the FieldEditorTest fixture. Each
 * test places a field at a fixed cell, queues keys with Script and checks with Then, runs the
 * editor, and then inspects the text, the exit key, the refusal beeps, the screen cells and the
 * cursor shape. The checks queued with Then run at their place in the script, so they see the
 * screen while editing is still going on. The machine's tone list, help log and insert flag
 * persist across cases, so tests compare against snapshots or reset them.
 */
#include "tui/text_field.h"

#include <gtest/gtest.h>

#include <string>

#include "tui/field_test_support.h"

namespace {

// Every field is drawn here, so the TextAt and Attr checks read the same cells.
constexpr int kColumn = 10, kRow = 5;

class TextFieldTest : public FieldEditorTest {
 protected:
  // Leaves help_context unset, so the F1 case in KeyTable logs help context 0.
  tui::TextFieldSpec Field(std::string text, int width, uint8_t allow_leave = 0) {
    auto field = FieldAt<tui::TextFieldSpec>(kColumn, kRow, width);
    field.text = std::move(text);
    field.allow_leave = allow_leave;
    return field;
  }
};

TEST_F(TextFieldTest, KeyTable) {
  struct Case {
    const char* name;
    const char* text;
    int width;
    bool insert;
    uint8_t allow_leave;
    const char* keys;
    const char* result;
    int exit_key;
    int beeps;
  };
  // Each case gives a starting text, a key script, and the expected text, exit key and beep count.
  // For example, "F6 at position 3": two Rights move the cursor from index 0 to index 2, and F6
  // cuts the text there, leaving "AB". Up reports 72, Down 80, Tab 9, Shift-Tab 15, F7 65 and Esc
  // 27.
  const Case cases[] = {
      {"overwrite replaces", "ABCDE", 12, false, 0, "xyz<Enter>", "xyzDE", 13, 0},
      {"insert puts in front", "ABCDE", 12, true, 0, "xyz<Enter>", "xyzABCDE", 13, 0},
      {"insert into a full field beeps", "ABCDEFGHIJKL", 12, true, 0, "x<Enter>", "ABCDEFGHIJKL",
       13, 1},
      {"overwrite a full field up to its last cell", "ABCDEFGHIJKL", 12, false, 0,
       "<End><Left>x<Enter>", "ABCDEFGHIJKx", 13, 0},
      {"overwrite behind the last cell beeps", "ABCDEFGHIJKL", 12, false, 0, "<End>x<Enter>",
       "ABCDEFGHIJKL", 13, 1},
      {"Esc gives back the entry text", "ABC", 12, false, 0, "xy<F6><Esc>", "ABC", 27, 0},
      {"F2 restores and editing goes on", "ABC", 12, false, 0, "x<End>yz<F2>q<Enter>", "qBC",
       13, 0},
      {"F6 at position 3 keeps two characters", "ABCDEF", 12, false, 0,
       "<Right><Right><F6><Enter>", "AB", 13, 0},
      {"F6 behind the text does nothing", "ABC", 12, false, 0, "<End><F6><Enter>", "ABC", 13,
       0},
      {"without allow leave Tab Up Down Shift-Tab do nothing", "ABC", 12, false, 0,
       "<Tab><Up><Down><ShiftTab>x<F7>", "xBC", 65, 0},
      {"allow leave other than 1 ignores Tab", "ABC", 12, false, 2, "<Tab><Enter>", "ABC", 13,
       0},
      {"Tab leaves", "ABC", 12, false, 1, "x<Tab>", "xBC", 9, 0},
      {"Shift-Tab leaves", "ABC", 12, false, 1, "<ShiftTab>", "ABC", 15, 0},
      {"Up leaves", "ABC", 12, false, 1, "<Up>", "ABC", 72, 0},
      {"Down leaves", "ABC", 12, false, 1, "<Down>", "ABC", 80, 0},
      {"F7 ends whatever allow leave says", "ABC", 12, false, 1, "<F7>", "ABC", 65, 0},
      {"empty text and Enter", "", 12, false, 0, "<Enter>", "", 13, 0},
      {"Backspace at the first column beeps", "ABC", 12, false, 0, "<BS><Enter>", "ABC", 13, 1},
      {"Backspace deletes to the left", "ABC", 12, false, 0, "<Right><Right><BS><Enter>", "AC",
       13, 0},
      {"Backspace at the end removes the last character", "ABC", 12, false, 0, "<End><BS><Enter>",
       "AB", 13, 0},
      {"Left at the first column beeps", "ABC", 12, false, 0, "<Left>x<Enter>", "xBC", 13, 1},
      {"Right behind the text beeps", "AB", 12, false, 0, "<Right><Right><Right>x<Enter>", "ABx",
       13, 1},
      {"Home goes to the start", "ABC", 12, false, 0, "<End><Home>x<Enter>", "xBC", 13, 0},
      {"Del removes the character under the cursor", "ABC", 12, false, 0, "<Right><Del><Enter>",
       "AC", 13, 0},
      {"Del behind the text does nothing", "ABC", 12, false, 0, "<End><Del><Enter>", "ABC", 13,
       0},
      {"Ins switches overwrite to insert", "ABC", 12, false, 0, "<Ins>x<Enter>", "xABC", 13, 0},
      {"Ins switches insert to overwrite", "ABC", 12, true, 0, "<Ins>x<Enter>", "xBC", 13, 0},
      {"control characters and other keys are ignored", "ABC", 12, false, 0,
       "\x01\x7F<PgDn><F3><AltP><Enter>", "ABC", 13, 0},
      {"typing behind a short text appends", "AB", 3, false, 0, "<End>c<Enter>", "ABc", 13, 0},
      {"F1 keeps the text and the place", "ABC", 12, false, 0, "<Right><F1>x<Enter>", "AxC", 13,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tones pile up across cases on the shared machine, so only the ones added by this case are
    // counted.
    const std::size_t tones_before = machine.Tones().size();
    // Set before the field is built, because the insert mode carries over from field to field
    // through the keyboard flags.
    SetInsertMode(c.insert);
    tui::TextFieldSpec field = Field(c.text, c.width, c.allow_leave);
    Script(c.keys);
    tui::EditTextField(field);
    EXPECT_EQ(field.text, c.result);
    EXPECT_EQ(field.exit_key, c.exit_key);
    EXPECT_EQ(RefusalBeepsSince(tones_before), c.beeps);
    // Pads the expected text with blanks and cuts it to the width. "AB" at width 12 becomes "AB"
    // followed by ten blanks, which shows that deleted or unused cells are cleared.
    EXPECT_EQ(TextAt(kColumn, kRow, c.width), (c.result + std::string(c.width, ' ')).substr(0, c.width))
        << Screen();
    // Fails if a case ends before using every scripted key, because a later case would otherwise
    // read the leftover keys.
    EXPECT_TRUE(machine.ScriptDone());
  }
  // Every case is logged to the same help list, so exactly one entry here proves that only F1
  // asked for help.
  EXPECT_EQ(HelpContextsShown(), std::vector<uint8_t>{0}) << "only the F1 case asked for help";
}

// A refused key waits out its tone only when nothing else is waiting: a paste into a short
// field must not hold the keys behind it for 15 ms each, and none of them may be lost.
TEST_F(TextFieldTest, RefusalToneWaitsOnlyWhenNoKeyIsWaiting) {
  // In insert mode a field whose text fills its width refuses every typed character.
  SetInsertMode(true);
  {
    SCOPED_TRACE("a refused key typed alone");
    tui::TextFieldSpec field = Field("ABC", 3);
    const std::size_t tones_before = machine.Tones().size();
    // The 200 ms pause empties the queue, so no key is waiting when 'x' is refused and its tone
    // plays out in full.
    machine.Key(platform::KeyOfCharacter('x'));
    machine.Pause(200);
    Script("<Enter>");
    tui::EditTextField(field);
    ASSERT_EQ(machine.Tones().size(), tones_before + 1);
    EXPECT_EQ(machine.Tones().back().hertz, 1100);
    EXPECT_EQ(machine.Tones().back().length_ms, 15);
  }
  {
    SCOPED_TRACE("500 characters pasted into a 12-character field");
    tui::TextFieldSpec field = Field("", 12);
    const std::size_t tones_before = machine.Tones().size();
    const long long start = machine.ElapsedMs();
    std::string paste;
    // The pasted text is a to z repeated. The first 12 fill the field as "abcdefghijkl", and the
    // other 488 are each refused.
    for (int i = 0; i < 500; ++i) paste += static_cast<char>('a' + i % 26);
    // Home and Del drop the 'a', leaving 11 characters, so the inserted Z fits and gives
    // "Zbcdefghijkl".
    Script(paste + "<Home><Del>Z<Enter>");
    tui::EditTextField(field);
    EXPECT_EQ(field.text, "Zbcdefghijkl") << "the keys after the paste all acted";
    EXPECT_EQ(RefusalBeepsSince(tones_before), 488);
    // Every refused key had another key queued behind it, so no tone held up the clock.
    EXPECT_EQ(machine.ElapsedMs() - start, 0) << "no refused key waited";
    EXPECT_TRUE(machine.ScriptDone());
  }
}

TEST_F(TextFieldTest, DrawsInEditColoursAndEndsInNormalColours) {
  // A row of '#' in normal colours shows whether the field draws beyond its width.
  tui::WriteAt(1, kRow, 7, 0, std::string(40, '#'));
  tui::TextFieldSpec field = Field("ABCDEFG", 12);
  // Two Backspaces from the end of "ABCDEFG" leave "ABCDE", with the cursor at kColumn + 5.
  Script("<End><BS><BS>");
  Then([this] {
    EXPECT_EQ(TextAt(kColumn, kRow, 12), "ABCDE       ") << "deleted characters disappear";
    for (int column = kColumn; column < kColumn + 12; ++column) {
      EXPECT_EQ(Attr(column, kRow), Colour(15, 4)) << column;
    }
    EXPECT_EQ(Attr(kColumn + 12, kRow), Colour(7, 0)) << "only width cells are the field";
    EXPECT_EQ(TextAt(kColumn + 12, kRow, 1), "#");
    EXPECT_EQ(Cursor().column, kColumn + 5);
    EXPECT_EQ(Cursor().row, kRow);
  });
  Script("<Enter>");
  tui::EditTextField(field);
  for (int column = kColumn; column < kColumn + 12; ++column) {
    EXPECT_EQ(Attr(column, kRow), Colour(0, 7)) << column;
  }
  EXPECT_EQ(Cursor().start, 0x20) << "the cursor is hidden on return";
}

TEST_F(TextFieldTest, EscShowsTheEntryTextInNormalColoursWithTheCursorAtTheStart) {
  tui::TextFieldSpec field = Field("OLD", 12);
  Script("<End>NEW<Esc>");
  tui::EditTextField(field);
  EXPECT_EQ(TextAt(kColumn, kRow, 12), "OLD         ");
  EXPECT_EQ(Attr(kColumn, kRow), Colour(0, 7));
  EXPECT_EQ(Attr(kColumn + 11, kRow), Colour(0, 7));
  EXPECT_EQ(Cursor().column, kColumn);
}

TEST_F(TextFieldTest, CursorShapeFollowsInsertModeAndCarriesOverThroughTheKeyboardFlags) {
  SetInsertMode(false);
  tui::TextFieldSpec first = Field("", 12);
  Then([this] {
    EXPECT_EQ(Cursor().start, 6);
    EXPECT_EQ(Cursor().end, 7);
  });
  Script("<Ins>");
  Then([this] {
    EXPECT_EQ(Cursor().start, 0) << "block cursor in insert mode";
    EXPECT_EQ(Cursor().end, 7);
  });
  Script("<Enter>");
  tui::EditTextField(first);
  EXPECT_TRUE(InsertFlag());

  tui::TextFieldSpec second = Field("ABC", 12);
  Then([this] { EXPECT_EQ(Cursor().start, 0) << "the next field starts in insert mode"; });
  Script("x<Enter>");
  tui::EditTextField(second);
  EXPECT_EQ(second.text, "xABC");
}

TEST_F(TextFieldTest, HelpRestoresTheCursorShapeOfTheInsertMode) {
  for (const bool insert : {false, true}) {
    SCOPED_TRACE(insert ? "insert" : "overwrite");
    SetInsertMode(insert);
    tui::TextFieldSpec field = Field("ABC", 12);
    field.help_context = 13;
    HelpContextsShown().clear();
    // Preset to another kind, so the check inside Then proves that the editor reported kText.
    LastHelpKind() = tui::FieldKind::kNumber;
    Script("<Right><F1>");
    Then([this, insert] {
      EXPECT_EQ(HelpContextsShown(), std::vector<uint8_t>{13});
      EXPECT_EQ(LastHelpKind(), tui::FieldKind::kText);
      EXPECT_EQ(Cursor().start, insert ? 0 : 6);
      EXPECT_EQ(Cursor().column, kColumn + 1);
      EXPECT_EQ(Cursor().row, kRow);
    });
    Script("<Enter>");
    tui::EditTextField(field);
  }
}

// On the monochrome cell the cursor shapes are 0 to 13 for insert and 12 to 13 for overwrite.
TEST_F(TextFieldTest, MonochromeCursorLines) {
  machine.SetVideoMode(platform::kMonochromeMode);
  SetInsertMode(true);
  tui::TextFieldSpec field = Field("", 4);
  Then([this] {
    EXPECT_EQ(Cursor().start, 0);
    EXPECT_EQ(Cursor().end, 13);
  });
  Script("<Ins>");
  Then([this] {
    EXPECT_EQ(Cursor().start, 12);
    EXPECT_EQ(Cursor().end, 13);
  });
  Script("<Enter>");
  tui::EditTextField(field);
}

}  // namespace
