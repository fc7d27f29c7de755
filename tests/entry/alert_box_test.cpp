/*
 * Checks that AlertBox draws a centred, framed, shadowed box on row 5, beeps three times, ignores
 * every key but Esc, restores the screen beneath it and cuts messages that are too long. It also
 * checks FinanceCharge, one month's interest rounded to cents, with APR and balance as its only
 * inputs.
 */
#include "entry/alert_box.h"
#include "plan/finance_charge.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/entry_screen_fixture.h"
#include "tui/screen.h"

namespace {

using AlertBoxTest = EntryScreenTest;

TEST_F(AlertBoxTest, CentredRedBoxOnRowFive) {
  // Centred in 80 columns, the 43 characters run from column 19 to column 61.
  const std::string message = " Creditor can not be blank     Press <Esc> ";  // 43 characters
  Then([&] {
    EXPECT_EQ(TextAt(19, 5, 43), message) << Screen();
    EXPECT_EQ(Attr(19, 5), Colour(14, 4));
    EXPECT_EQ(Attr(61, 5), Colour(14, 4));
    // The frame row spans columns 16 to 64: a blank, a corner, 45 line cells, a corner and a
    // blank.
    EXPECT_EQ(TextAt(16, 4, 49), " \xDA" + std::string(45, '\xC4') + "\xBF ");
    EXPECT_EQ(TextAt(16, 5, 3), " \xB3 ");
    EXPECT_EQ(TextAt(62, 5, 3), " \xB3 ");
    EXPECT_EQ(Attr(17, 5), Colour(15, 4));
    EXPECT_EQ(TextAt(16, 6, 49), " \xC0" + std::string(45, '\xC4') + "\xD9 ");
    uint8_t start = 0, end = 0;
    machine.CursorShape(start, end);
    // A cursor start line of 0x20 is the value these tests read as a hidden cursor.
    EXPECT_EQ(start, 0x20) << "the cursor is hidden";
  });
  Esc();
  AlertBox(message);
}

TEST_F(AlertBoxTest, ThreeBeepsOf777HzThenOnlyEscCloses) {
  tui::WriteAt(1, 5, 10, 1, std::string(80, '='));
  tui::WriteAt(1, 6, 10, 1, std::string(80, '='));
  const std::string before = Page();
  Then([this] {
    const std::vector<platform::Tone>& tones = machine.Tones();
    ASSERT_EQ(machine.ToneFrequencies(), (std::vector<int>{777, 777, 777}));
    for (std::size_t i = 0; i < tones.size(); ++i) {
      EXPECT_EQ(tones[i].length_ms, 50);
      if (i > 0) {
        // A 50 ms tone plus a 25 ms pause gives 75 ms between the starts of successive tones.
        EXPECT_EQ(tones[i].start_ms - tones[i - 1].start_ms, 75) << "25 ms pauses";
      }
    }
  });
  // Enter, a function key, a letter and Tab are all read and ignored while the box stays up.
  Script("<Enter><F1>x<F7><Tab>");
  Then([this] { EXPECT_NE(Row(5).find("Press <Esc>"), std::string::npos) << "still open"; });
  Esc();
  AlertBox(" Balance must be greater than $0.00     Press <Esc> ");
  EXPECT_EQ(Page(), before) << "the screen under the box is back" << Screen();
  EXPECT_TRUE(machine.ScriptDone());
}

TEST_F(AlertBoxTest, LongMessagesAreCutSoTheBoxStaysOnTheScreen) {
  const std::string message(90, 'M');
  Then([this] {
    // The 90 characters are cut to 72, so the text, its frame margins and the shadow fit within 80
    // columns.
    EXPECT_EQ(TextAt(4, 5, 72), std::string(72, 'M')) << Screen();
    EXPECT_EQ(TextAt(1, 5, 3), " \xB3 ");
    EXPECT_EQ(TextAt(76, 5, 3), " \xB3 ");
    EXPECT_EQ(TextAt(1, 4, 2), " \xDA");
    EXPECT_EQ(Attr(80, 6) & 0x88, 0) << "the shadow ends in column 80";
    EXPECT_EQ(Attr(1, 3), Colour(7, 0)) << "nothing wraps onto the row above";
  });
  Esc();
  AlertBox(message);
}

// Worked: 18 / 1200 × 1000 = 15; 99.99 / 1200 × 99999.99 is just under 8332.50 and rounds up; 1 %
// on one cent rounds to 0.
TEST(FinanceChargeTest, OneMonthsInterestRoundedToCents) {
  const struct {
    Money apr, balance, charge;
  } cases[] = {{18, 1000, 15}, {0, 5000, 0}, {99.99, 99999.99, 8332.5}, {19.8, 2500, 41.25},
               {1, 0.01, 0}, {12, 100.5, 1.01}};
  for (const auto& c : cases) {
    Creditor creditor;
    creditor.APR = c.apr;
    creditor.Balance = c.balance;
    EXPECT_DOUBLE_EQ(FinanceCharge(creditor), c.charge) << c.apr << " on " << c.balance;
  }
}

}  // namespace
