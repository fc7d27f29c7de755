// The help window cell by cell, the keys of both kinds of topic, and the screen given back.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "entry/creditor_list_view.h"
#include "help_fixture.h"
#include "tui/idle.h"
#include "tui/screen.h"

namespace {

// One page line as shown: its 66 cells and their colours, t text, H highlight mark, f the
// window's own blank (frame colours).
struct ShownLine {
  const char* text;
  // One colour code per cell, as many codes as text has cells (66).
  const char* colours;
};
using ShownPage = std::array<ShownLine, 17>;

// The one-page View / Update topic, expected cell by cell. The first and last lines are frame
// colour throughout, while the blank lines between entries are expected in text colour. On every
// line the 66th cell keeps the frame colour. A word mark such as Update is highlighted with one
// blank on each side; a key name such as <Enter> is highlighted on its own cells only.
const ShownPage kViewUpdatePage{{
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
    {"       Update   Select a record with arrow keys and press <Enter> ",
     "ttttttHHHHHHHHttttttttttttttttttttttttttttttttttttttttttttHHHHHHHf"},
    {"                                                                  ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"       Delete   Select a record with arrow keys and press <F9>    ",
     "ttttttHHHHHHHHttttttttttttttttttttttttttttttttttttttttttttHHHHtttf"},
    {"                                                                  ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"          Add   To add another record press.............. <F5>    ",
     "tttttttttHHHHHttttttttttttttttttttttttttttttttttttttttttttHHHHtttf"},
    {"                                                                  ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"  Start Month   To change the start month press.......... <F2>    ",
     "tHHHHHHHHHHHHHttttttttttttttttttttttttttttttttttttttttttttHHHHtttf"},
    {"                                                                  ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"         Plan   To change the debt liquidation plan press <F3>    ",
     "ttttttttHHHHHHttttttttttttttttttttttttttttttttttttttttttttHHHHtttf"},
    {"                                                                  ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {" Pledge Money   To change the pledge money press........  <F4>    ",
     "HHHHHHHHHHHHHHttttttttttttttttttttttttttttttttttttttttttttHHHHtttf"},
    {"                                                                  ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"    <Alt><F1>   Toggles between both help messages.               ",
     "tttHHHHHHHHHHHtttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"                                                                  ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"        <Esc>   Returns to the Main Menu.                         ",
     "tttttttHHHHHHHtttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"}
}};

// The first page of a two-page topic. Here the blank lines between paragraphs are frame colour,
// unlike on the View / Update page. In the first worked sum both 25.00 and 65.00 are highlighted
// together with blanks around them; in the second sum only 65.00 is.
const ShownPage kPledgeMoneyPage{{
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
    {"    Pledge Money is the extra amount you can apply to your debt   ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"liquidation each month.  It is added to the minimum payment of    ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"the first creditor (Priority 1).  For example:                    ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
    {"       Pledge Money     Minimum Payment      Priority 1           ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"           25.00     +       40.00      =       65.00             ",
     "tttttttttHHHHHHHHtttttttttttttttttttttttttttttHHHHHHHHtttttttttttf"},
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
    {"    The 65.00 is then sent to this creditor each month until      ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"that debt is liquidated.  All other creditors receive their       ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"minimum monthly payment.  After the 1st priority is liquidated,   ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"the money that was being sent to it becomes the Pledge Money      ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"for the next priority:                                            ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
    {"       Pledge Money     Minimum Payment      Priority 2           ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"           65.00     +       30.00      =       95.00             ",
     "tttttttttHHHHHHHHttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"}
}};

// The page that PgDn shows for a number field. The key names start at page columns 0 and 32, and
// each row that has two key names highlights both. Rows with no text are frame colour throughout.
const ShownPage kNumberFieldKeysPage{{
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
    {"<NumLock>  Key Pad On/Off       <Home>  Beginning of input field  ",
     "HHHHHHHHHtttttttttttttttttttttttHHHHHHtttttttttttttttttttttttttttf"},
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
    {"<LArrow>   Moves cursor left    <End>   End of input field        ",
     "HHHHHHHHttttttttttttttttttttttttHHHHHttttttttttttttttttttttttttttf"},
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
    {"<RArrow>   Moves cursor right   <F6>    Deletes from cursor on    ",
     "HHHHHHHHttttttttttttttttttttttttHHHHtttttttttttttttttttttttttttttf"},
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
    {"<Delete>   Deletes at cursor    <BkSp>  Deletes to the left       ",
     "HHHHHHHHttttttttttttttttttttttttHHHHHHtttttttttttttttttttttttttttf"},
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
    {"<Esc>      Ignores any changes  <F2>    Restores previous value   ",
     "HHHHHtttttttttttttttttttttttttttHHHHtttttttttttttttttttttttttttttf"},
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
    {"<Enter>    Accepts the input as is.  If the input field is blank  ",
     "HHHHHHHttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"           the value stored for that field will be zero.  (0)     ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},
    {" Notes     Only the digits 0 thru 9 are active.  The input field  ",
     "HHHHHHHttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"           may also contain (1) minus sign and (1) decimal point. ",
     "tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttf"},
    {"                                                                  ",
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"}
}};

// Compares the window against ShownPage tables, one cell and one attribute at a time.
class HelpScreenTest : public HelpTest {
 protected:
  // Any code other than t, H and T, including f, stands for the frame colour.
  uint8_t ColourOf(char code) const {
    switch (code) {
      case 't': return kText;
      case 'H': return kMark;
      case 'T': return kTitle;
      default: return kFrame;
    }
  }
  // The cells from `column` on carry these colours, one code each.
  void ExpectColours(int column, int row, const std::string& codes) const {
    // One expectation per cell, so a failure names the exact column and row.
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const int at = column + static_cast<int>(i);
      EXPECT_EQ(Attr(at, row), ColourOf(codes[i])) << "column " << at << ", row " << row;
    }
  }
  // Each of the 17 lines, on rows 5 to 21, is checked as three frame cells at columns 5 to 7, the
  // 66 page cells at columns 8 to 73, and three frame cells at 74 to 76. 8 + 66 = 74, so the page
  // fills the window with no gap.
  void ExpectPage(const ShownPage& page) const {
    for (int line = 0; line < 17; ++line) {
      const int row = 5 + line;
      EXPECT_EQ(TextAt(kFrameLeft, row, 3), " \xB3 ") << "row " << row << Screen();
      EXPECT_EQ(PageLine(line), page[line].text) << "line " << line << Screen();
      EXPECT_EQ(TextAt(kFrameRight - 2, row, 3), " \xB3 ");
      ExpectColours(kFrameLeft, row, "fff");
      ExpectColours(kPageLeft, row, page[line].colours);
      ExpectColours(kFrameRight - 2, row, "fff");
    }
  }
};

// The top line is 72 cells: a blank, a corner, 22 frame-line cells, the 22-cell title, 24
// frame-line cells, a corner and a blank (2 + 22 + 22 + 24 + 2 = 72). Only the title's 22 cells
// carry the title colour.
TEST_F(HelpScreenTest, OnePageTopicCellByCell) {
  Then([this] {
    EXPECT_EQ(TextAt(kFrameLeft, kFrameTop, 72),
              " \xDA" + std::string(22, '\xC4') + " Help - View / Update " +
                  std::string(24, '\xC4') + "\xBF ")
        << Screen();
    ExpectColours(kFrameLeft, kFrameTop, std::string(24, 'f') + std::string(22, 'T') +
                                             std::string(26, 'f'));
    ExpectPage(kViewUpdatePage);
    EXPECT_EQ(TextAt(kFrameLeft, kFrameBottom, 72),
              " \xC0" + std::string(68, '\xC4') + "\xD9 ");
    ExpectColours(kFrameLeft, kFrameBottom, std::string(72, 'f'));
  });
  // The screen is taken before the help runs; the checks above wait in the script until the help
  // is showing.
  const std::string before = Page();
  Esc();
  // The help runs now: the queued check sees the window, Esc closes it, and the whole screen,
  // attributes included, must match the one taken before.
  ShowHelp(HelpTopic::kViewUpdate);
  EXPECT_TRUE(Page() == before) << Screen();
}

// On the bottom line the indicator takes cells 70 to 73: 5 + 2 + 63 = 70, the same cells that
// PageIndicator reads. Only those four cells carry the title colour.
TEST_F(HelpScreenTest, TwoPageTopicCellByCellOnBothPages) {
  const auto expect_indicator = [this](const std::string& indicator) {
    EXPECT_EQ(TextAt(kFrameLeft, kFrameBottom, 72),
              " \xC0" + std::string(63, '\xC4') + indicator + "\xC4\xD9 ")
        << Screen();
    ExpectColours(kFrameLeft, kFrameBottom,
                  std::string(65, 'f') + std::string(4, 'T') + std::string(3, 'f'));
  };
  Then([&] {
    EXPECT_EQ(Title(), " Help - Pledge Money ");
    ExpectPage(kPledgeMoneyPage);
    expect_indicator("PgDn");
  });
  // Each check in the script sees the page left by the keys queued before it: PgDn brings the key
  // page, and PgUp brings the first page back.
  Press(keys::kPgDn);
  Then([&] {
    EXPECT_EQ(Title(), " Help - Pledge Money ");
    ExpectPage(kNumberFieldKeysPage);
    expect_indicator("PgUp");
  });
  Press(keys::kPgUp);
  Then([&] {
    ExpectPage(kPledgeMoneyPage);
    expect_indicator("PgDn");
  });
  const std::string before = Page();
  Esc();
  ShowHelp(HelpTopic::kPledgeMoney);
  EXPECT_TRUE(Page() == before) << Screen();
  // Esc was the last key queued, and nothing may remain after the help closes.
  EXPECT_TRUE(machine.ScriptDone());
}

// Four creditors, A to D, with rates 11 to 14, balances 1000 to 4000 and minimum payments 20 to
// 80. The list then has a bar to move and a second key line to show.
TEST_F(HelpScreenTest, ClosingOverTheCreditorListGivesItBackCellForCell) {
  for (int row = 1; row <= 4; ++row) {
    Creditor& c = ThePlan().Creditors[row];
    c.CreditorName = std::string(1, static_cast<char>('A' + row - 1)) + std::string(11, ' ');
    c.APR = 10 + row;
    c.Balance = 1000 * row;
    c.MinimumPayment = 20 * row;
  }
  ThePlan().CreditorCount = 4;
  std::string before;
  platform::PageCursor cursor_before;
  Script("<Down><Down><AltF1>");  // the bar on record 3 and the second key line
  // The list's screen and cursor are taken while the list waits with the bar on record 3, before
  // F1 is read.
  Then([&] {
    before = Page();
    cursor_before = machine.Cursor();
  });
  // View / Update has one page, so PgDn and Right do nothing there and the help stays open.
  Script("<F1><PgDn><Right>");
  Then([this] { EXPECT_EQ(Title(), " Help - View / Update ") << Screen(); });
  // Closing the help must restore every cell and attribute of the list, as well as the cursor's
  // column, row and start line.
  Esc();
  Then([&] {
    EXPECT_TRUE(Page() == before) << Screen();
    EXPECT_EQ(machine.Cursor().column, cursor_before.column);
    EXPECT_EQ(machine.Cursor().row, cursor_before.row);
    EXPECT_EQ(machine.Cursor().start_line, cursor_before.start_line);
  });
  // The second Esc ends the list. The list only runs now, reading the whole script in order.
  Esc();
  CreditorListView(ThePlan());
  EXPECT_TRUE(machine.ScriptDone());
}

// The order matters: each value's position indexes the indicator strings in
// KeysOfBothKindsOfTopic. kClosed's position is never read.
enum class Expect { kClosed, kOnePage, kFirstPage, kKeyPage };

struct KeyCase {
  const char* description;
  HelpTopic topic;
  const char* keys;
  Expect after;  // where the help is once the keys are read
};

// Each case opens a topic, reads its keys and checks where the help ends up. The screen must come
// back unchanged either way.
TEST_F(HelpScreenTest, KeysOfBothKindsOfTopic) {
  const char* const kKeysWithoutCharacter =
      "<Up><Down><Left><Right><PgDn><PgUp><Home><End><Del><F1><F2><F10><AltF1><ShiftTab>";
  const KeyCase cases[] = {
      {"one page: keys without a character do nothing", HelpTopic::kViewUpdate,
       kKeysWithoutCharacter, Expect::kOnePage},
      {"one page: Esc closes", HelpTopic::kViewUpdate, "<Esc>", Expect::kClosed},
      {"one page: Enter closes", HelpTopic::kOverview, "<Enter>", Expect::kClosed},
      {"one page: a letter closes", HelpTopic::kFileOptions, "<Down>q", Expect::kClosed},
      {"one page: a digit closes", HelpTopic::kPayoffStrategy, "7", Expect::kClosed},
      {"one page: a blank closes", HelpTopic::kUpdateRecord, " ", Expect::kClosed},
      {"one page: Tab closes", HelpTopic::kStartMonth, "<Tab>", Expect::kClosed},
      {"two pages: PgDn shows the keys", HelpTopic::kPledgeMoney, "<PgDn>", Expect::kKeyPage},
      {"two pages: PgDn again does nothing", HelpTopic::kCreditorName, "<PgDn><PgDn>",
       Expect::kKeyPage},
      {"two pages: PgUp on the first page does nothing", HelpTopic::kPledgeMoney, "<PgUp>",
       Expect::kFirstPage},
      {"two pages: PgUp goes back", HelpTopic::kSaveFileName, "<PgDn><PgUp>",
       Expect::kFirstPage},
      {"two pages: other keys without a character do nothing", HelpTopic::kStartingBalance,
       "<Up><Down><Left><Right><Home><End><F1><F2><Del><AltF1>", Expect::kFirstPage},
      {"two pages: ... also on the key page", HelpTopic::kStartingBalance,
       "<PgDn><Up><End><F10><ShiftTab>", Expect::kKeyPage},
      {"two pages: Esc closes the first page", HelpTopic::kAnnualPercentageRate, "<Esc>",
       Expect::kClosed},
      {"two pages: Esc closes the key page", HelpTopic::kMinimumMonthlyPayment, "<PgDn><Esc>",
       Expect::kClosed},
      {"two pages: a letter closes", HelpTopic::kCreditorName, "<PgDn>n", Expect::kClosed},
      {"two pages: Enter closes", HelpTopic::kSaveFileName, "<Enter>", Expect::kClosed},
  };
  // The screen is taken before any help is drawn. Each case therefore also checks that the
  // previous case left nothing behind.
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.description);
    const std::string before = Page();
    Script(c.keys);
    // A case that closes the help does so on its own last key, so nothing is queued after it. In
    // "<Down>q", for example, Down is ignored and q closes the help.
    if (c.after != Expect::kClosed) {
      Then([this, &c] {
        EXPECT_NE(Title(), "") << "still open" << Screen();
        const char* const indicators[] = {"", "\xC4\xC4\xC4\xC4", "PgDn", "PgUp"};
        EXPECT_EQ(PageIndicator(), indicators[static_cast<int>(c.after)]);
        if (c.after == Expect::kKeyPage) {
          EXPECT_EQ(TextAt(kPageLeft, 6, 9), c.topic == HelpTopic::kCreditorName ||
                                                     c.topic == HelpTopic::kSaveFileName
                                                 ? "<CapLock>"
                                                 : "<NumLock>")
              << Screen();
        }
      });
      // Esc is queued only for cases where the help stays open, so that ShowHelp can return.
      Esc();
    }
    ShowHelp(c.topic);
    // An empty script proves the closing key was the last one read: a key after it would have been
    // left over.
    EXPECT_TRUE(machine.ScriptDone()) << "every key was read by the help, none after it";
    EXPECT_TRUE(Page() == before) << "closed and the screen given back" << Screen();
  }
}

// The report viewer's help turns to what the monthly reports show in place of a figure.
TEST_F(HelpScreenTest, TheReportViewersSecondPageSaysWhatTheAsterisksMean) {
  // PgDn turns the View Reports topic to its second page before the checks run.
  Script("<PgDn>");
  Then([this] {
    EXPECT_EQ(PageIndicator(), "PgUp");
    EXPECT_EQ(PageLine(2).substr(0, 41), "        ***   Nothing is paid (payment sc") << Screen();
    EXPECT_EQ(Attr(kPageLeft + 8, 7), kMark) << "the three asterisks stand out";
    EXPECT_EQ(PageLine(6).substr(0, 28), "    *******   The month's fi");
    EXPECT_EQ(PageLine(9).substr(0, 42), "   $  12000   A minimum payment too large ");
  });
  Esc();
  ShowHelp(HelpTopic::kViewReports);
  EXPECT_TRUE(machine.ScriptDone());
}

// Both editor kinds are tried with every context from 0 to 255. Context 9 opens for both kinds, 4
// and 13 only for text fields, and 3, 5, 6 and 7 only for number fields. Any other pairing must
// open nothing.
TEST_F(HelpScreenTest, FieldContextsOpenOnlyTheirTopics) {
  struct Context {
    uint8_t help_context;
    const char* title;
    bool text, number;  // which editor knows the context
  };
  const Context contexts[] = {
      {3, " Help - Pledge Money ", false, true},
      {4, " Help - Creditor Name ", true, false},
      {5, " Help - Annual Percentage Rate ", false, true},
      {6, " Help - Starting Balance ", false, true},
      {7, " Help - Minimum Monthly Payment ", false, true},
      {9, " Help - Update Record ", true, true},
      {13, " Help - Save File Name ", true, false},
  };
  for (const tui::FieldKind kind : {tui::FieldKind::kText, tui::FieldKind::kNumber})
  for (int help_context = 0; help_context <= 255; ++help_context) {
    SCOPED_TRACE(kind == tui::FieldKind::kText ? "text field" : "number field");
    SCOPED_TRACE(help_context);
    // title stays null unless the table lists this context for this kind of editor. A number field
    // given context 4, for example, expects no help.
    const char* title = nullptr;
    for (const Context& c : contexts) {
      const bool known = kind == tui::FieldKind::kText ? c.text : c.number;
      if (c.help_context == help_context && known) title = c.title;
    }
    const std::string before = Page();
    // Only an expected topic gets a check and an Esc in the script; otherwise the script stays
    // empty.
    if (title != nullptr) {
      Then([this, title] { EXPECT_EQ(Title(), title) << Screen(); });
      Esc();
    }
    // A context without a topic reads no key; the empty script would say if it tried.
    EXPECT_NO_THROW(ShowFieldHelp(static_cast<uint8_t>(help_context), kind));
    EXPECT_TRUE(machine.ScriptDone());
    EXPECT_TRUE(Page() == before) << Screen();
  }
}

// Two seconds pass while a page waits. Both the clock and the newly lit lock indicator must show
// it before the next key.
TEST_F(HelpScreenTest, ClockAndIndicatorsKeepRunningWhileAPageWaits) {
  // Each kind of topic turns on its own lock at its own time, so that nothing shown by the
  // first can pass for the second.
  struct Case {
    HelpTopic topic;
    uint8_t lock;
    int indicator_column;
    const char* indicator;
    int hour;
    const char* clock_after_two_seconds;
  };
  const Case cases[] = {
      {HelpTopic::kOverview, platform::kCapsLockFlag, 71, " Caps ", 9, " 9:30:02"},
      {HelpTopic::kCreditorName, platform::kNumLockFlag, 76, " Num ", 10, "10:30:02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.topic));
    // The idle and keyboard state is reset for each case, with all locks off and the clock at
    // hh:30:00.
    tui::ResetIdleState();
    tui::KeyboardModuleStartup();
    machine.SetKeyboardFlags(0);
    machine.SetNow({2026, 3, 7, c.hour, 30, 0});
    // The check that turns the lock on is queued first, so it runs once the page is up, before the
    // two-second pause.
    Then([this, &c] { machine.SetKeyboardFlags(c.lock); });
    machine.Pause(2000);
    // Up does nothing on either kind of topic, so the help is still open when the check after it
    // reads rows 25 and 2.
    Press(keys::kUp);
    Then([this, &c] {
      const std::string indicator(c.indicator);
      EXPECT_EQ(TextAt(c.indicator_column, 25, static_cast<int>(indicator.size())), indicator)
          << Screen();
      // The clock fills 8 cells at column 70 of row 2. An hour below 10 is padded with a blank:
      // 9:30 plus two seconds shows as " 9:30:02".
      EXPECT_EQ(TextAt(70, 2, 8), c.clock_after_two_seconds);
    });
    // Esc closes the help, and ShowHelp then reads the whole script, which must end empty.
    Esc();
    ShowHelp(c.topic);
    EXPECT_TRUE(machine.ScriptDone());
  }
}

}  // namespace
