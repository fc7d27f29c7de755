/*
 * Tests the record update form on record 2 of a three-creditor plan; records 1 and 3 must never
 * change. Each test queues keys and checkpoints on the headless machine, runs `RecordUpdateForm`
 * until its script ends, then compares the stored record, the count of alert tones and the screen.
 * Fields are told apart by which input cell carries the edit colour and by the centred status
 * line. Replace, ExpectBox and Then build the script in the order the form will read it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "entry/record_update_form.h"
#include "shell/frame.h"
#include "plan/plan.h"
#include "support/headless_test.h"
#include "support/key_script.h"
#include "tui/screen.h"

namespace {

// The input cells of all four fields start at column 52, one field per row from 11 to 14.
constexpr int kFieldColumn = 52;
constexpr int kNameRow = 11, kAprRow = 12, kBalanceRow = 13, kPaymentRow = 14;

// One status line per field, in row order, so `kStatusLines[row - kNameRow]` gives the line for
// the active field.
const char* const kStatusLines[4] = {
    "Update Creditor   <F1> Help  <F2> Whoops  <Esc> Abandon  <F7> Done",
    "Update APR        <F1> Help  <F2> Whoops  <Esc> Abandon  <F7> Done",
    "Update Balance    <F1> Help  <F2> Whoops  <Esc> Abandon  <F7> Done",
    "Update Payment    <F1> Help  <F2> Whoops  <Esc> Abandon  <F7> Done",
};

// One creditor's name, rate, balance and payment, used both to store a record and to compare it
// afterwards.
struct Values {
  std::string name;
  Money apr, balance, payment;
};

// Names are stored in a 12-cell field, so stored and expected names are padded to 12 with blanks.
std::string Padded(std::string name) {
  name.resize(12, ' ');
  return name;
}

class UpdateFormTest : public HeadlessTest {
 protected:
  // A fresh plan and frame for every test. Record 2 holds APR 18 and balance 1000, so its finance
  // charge in these tests is 15.00, the same as its stored payment.
  UpdateFormTest() {
    ThePlan() = Plan{};
    DrawProgramFrame(1);
    // Record 2 is the one the tests edit; its neighbours must never change.
    Store(1, {Padded("FIRST"), 10, 500, 20});
    Store(2, {Padded("ABC"), 18, 1000, 15});
    Store(3, {Padded("THIRD"), 5, 300, 10});
    ThePlan().CreditorCount = 3;
  }
  // Clears the shared plan so the next test cannot see these records.
  ~UpdateFormTest() override { ThePlan() = Plan{}; }

  static void Store(int record, const Values& row) {
    Creditor& c = ThePlan().Creditors[record];
    c.CreditorName = row.name;
    c.APR = row.apr;
    c.Balance = row.balance;
    c.MinimumPayment = row.payment;
  }
  static void ExpectStored(int record, const Values& row) {
    const Creditor& c = ThePlan().Creditors[record];
    EXPECT_EQ(c.CreditorName.Str(), row.name);
    EXPECT_EQ(c.APR, row.apr);
    EXPECT_EQ(c.Balance, row.balance);
    EXPECT_EQ(c.MinimumPayment, row.payment);
  }

  // The field being edited, found from the edit colours at the start of the input column.
  int ActiveRow() const {
    // Stays 0 if no field is lit; a second lit field sets it to -1, so it can never match a field
    // row.
    int found = 0;
    for (int row = kNameRow; row <= kPaymentRow; ++row) {
      if (Attr(kFieldColumn, row) == Colour(15, 4)) found = found == 0 ? row : -1;
    }
    return found;
  }
  std::string StatusLine() const { return TextAt(4, 24, 75); }
  // Locates a centred line by rounding its length up to an even number. The 66-character field
  // lines give n = 66, so they start at column 41 - 33 = 8.
  std::string CentredStatus(const char* text) const {
    const std::string line = text;
    const int n = static_cast<int>(line.size() + line.size() % 2);
    return TextAt(41 - n / 2, 24, static_cast<int>(line.size()));
  }

  // Queues each parsed key on the machine; the form reads them only when it runs.
  void Script(std::string_view keys) {
    for (const platform::KeyCode& key : key_script::Parse(keys)) machine.Key(key);
  }
  // Replaces the field's text: the cursor starts on the first cell, F6 removes the rest.
  void Replace(const std::string& text) {
    // Only correct while the cursor is on the field's first cell, as it is when a field is
    // entered.
    Press(keys::kF6);
    Type(text);
  }
  // Expects the alert box with this message and closes it.
  void ExpectBox(const std::string& message) {
    // The message is centred on column 40 on row 5; the check is queued first, then the Esc that
    // closes the box.
    Then([this, message] {
      const int left = 40 - static_cast<int>(message.size()) / 2;
      EXPECT_EQ(TextAt(left, 5, static_cast<int>(message.size())), message) << Screen();
      EXPECT_EQ(Attr(left, 5), Colour(14, 4));
    });
    Esc();
  }
  int AlertCount() const {
    const std::vector<int> tones = machine.ToneFrequencies();
    // Counts tones of that one frequency and treats every three of them as one alert.
    return static_cast<int>(std::count(tones.begin(), tones.end(), 777)) / 3;
  }

  std::string Page() {
    // Copies the whole page buffer, text and attribute bytes alike, so comparisons also catch
    // colour changes.
    return std::string(reinterpret_cast<const char*>(machine.Page()), platform::kPageBytes);
  }
};

TEST_F(UpdateFormTest, OpensWithTheStoredValues) {
  // The top 23 rows only; the status row is checked separately, since the form blanks it.
  const std::string before = Page().substr(0, 23 * 160);
  Then([this] {
    EXPECT_EQ(TextAt(14, 8, 53), " \xDA" + std::string(49, '\xC4') + "\xBF ") << Screen();
    EXPECT_EQ(TextAt(14, 15, 53), " \xC0" + std::string(49, '\xC4') + "\xD9 ");
    EXPECT_EQ(Attr(15, 8), Colour(1, 7));
    EXPECT_EQ(Attr(67, 10) & 0xF0, 0) << "the shadow";
    EXPECT_EQ(TextAt(17, 9, 47), " Record Number:  2" + std::string(29, ' '));
    EXPECT_EQ(TextAt(17, 11, 47), " Update Creditor Name............. ABC         ");
    EXPECT_EQ(TextAt(17, 12, 47), " Update Annual Percentage Rate.... 18.00       ");
    EXPECT_EQ(TextAt(17, 13, 47), " Update Current Balance........... 1000.00     ");
    EXPECT_EQ(TextAt(17, 14, 47), " Update Minimum Monthly Payment... 15.00       ");
    EXPECT_EQ(Attr(17, 11), Colour(0, 7));
    EXPECT_EQ(Attr(52, 12), Colour(0, 7));
    // The name field's 12 cells run from column 52 to column 63, so column 64 is back in the
    // window colour.
    EXPECT_EQ(Attr(63, 11), Colour(15, 4)) << "the name field is 12 cells wide";
    EXPECT_EQ(Attr(64, 11), Colour(1, 7));
    EXPECT_EQ(ActiveRow(), kNameRow);
    EXPECT_EQ(CentredStatus(kStatusLines[0]), kStatusLines[0]);
    EXPECT_EQ(Attr(8, 24), Colour(7, 0));
  });
  Esc();
  RecordUpdateForm(ThePlan(), 2);
  // After Esc, the window and its shadow must be gone and the screen underneath restored.
  EXPECT_EQ(Page().substr(0, 23 * 160), before) << Screen();
  EXPECT_EQ(StatusLine(), std::string(75, ' '));
  uint8_t start = 0, end = 0;
  machine.CursorShape(start, end);
  EXPECT_EQ(start, 0x20) << "the cursor is hidden";
  ExpectStored(2, {Padded("ABC"), 18, 1000, 15});
  EXPECT_TRUE(machine.ScriptDone());
}

// A value no form stores never runs over the window's frame.
TEST_F(UpdateFormTest, AValueWiderThanItsFieldShowsAsAsterisks) {
  // A balance of 1e12 has more digits than the 12-cell field holds, so the field is filled with
  // asterisks and the frame cell after it is still in place.
  Store(2, {Padded("ABC"), 18, 1e12, 15});
  Then([this] {
    EXPECT_EQ(TextAt(52, 13, 14), std::string(12, '*') + " \xB3") << Screen();
  });
  Esc();
  RecordUpdateForm(ThePlan(), 2);
}

TEST_F(UpdateFormTest, ExitKeysMoveBetweenTheFieldsWithWrap) {
  struct Case {
    const char* name;
    std::vector<platform::KeyCode> keys;
    int row;
  };
  const platform::KeyCode tab = platform::KeyOfCharacter(keys::kTab);
  const platform::KeyCode enter = platform::KeyOfCharacter(keys::kEnter);
  const platform::KeyCode back_tab = platform::ExtendedKey(keys::kShiftTab);
  const platform::KeyCode up = platform::ExtendedKey(keys::kUp);
  const platform::KeyCode down = platform::ExtendedKey(keys::kDown);
  // Tab, Enter and Down move to the next field, and Shift-Tab and Up to the previous one, both
  // wrapping around the four fields. From the name field, four Tabs come back to the name, and one
  // Up goes to the payment.
  const Case cases[] = {
      {"Tab", {tab}, kAprRow},
      {"Enter", {enter}, kAprRow},
      {"Down", {down}, kAprRow},
      {"Shift-Tab wraps back", {back_tab}, kPaymentRow},
      {"Up wraps back", {up}, kPaymentRow},
      {"forward to the payment", {tab, enter, down}, kPaymentRow},
      {"forward wraps to the name", {tab, tab, tab, tab}, kNameRow},
      {"back and forth", {down, down, up}, kAprRow},
      {"back from the balance", {tab, tab, back_tab}, kAprRow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keys are queued straight onto the machine; the checkpoint and Esc follow in the same script.
    for (const platform::KeyCode& key : c.keys) machine.Key(key);
    Then([this, c] {
      EXPECT_EQ(ActiveRow(), c.row) << Screen();
      EXPECT_EQ(CentredStatus(kStatusLines[c.row - kNameRow]), kStatusLines[c.row - kNameRow]);
    });
    // Esc in any field leaves the record as stored, so only moving between fields is observed.
    Esc();
    RecordUpdateForm(ThePlan(), 2);
    ExpectStored(2, {Padded("ABC"), 18, 1000, 15});
    EXPECT_EQ(AlertCount(), 0);
    EXPECT_TRUE(machine.ScriptDone());
  }
}

// Values are stored as each field is left; F7 keeps them all, Esc in any field undoes the visit.
// A field's text is replaced with F6 (delete to the end) from its first cell, then typing.
TEST_F(UpdateFormTest, F7KeepsAndEscUndoesTheVisit) {
  struct Case {
    const char* name;
    std::string stored_name;
    const char* keys;
    Values expected;
  };
  // Each key string starts in the name field. M is refused because a 12-character name fills its
  // field, and End after a padded name lands just after its last non-blank character. The edge
  // values 99.99 and 99999.99 pass, and a payment of 30 equals the finance charge on 2000 at 18
  // percent.
  const Case cases[] = {
      {"Esc in the balance undoes an accepted APR", "ABC", "<Enter><F6>20<Enter><F6>2000<Esc>",
       {Padded("ABC"), 18, 1000, 15}},
      {"Esc in the payment undoes name, APR and balance", "ABC",
       "<F6>XYZ<Tab><F6>20<Enter><F6>2000<Enter><Esc>", {Padded("ABC"), 18, 1000, 15}},
      {"F7 in the balance keeps the new APR and the balance", "ABC",
       "<Enter><F6>10<Enter><F6>1500.5<F7>", {Padded("ABC"), 10, 1500.5, 15}},
      {"a name is edited without its trailing blanks and stored padded", "ABC", "<End>D<F7>",
       {Padded("ABCD"), 18, 1000, 15}},
      {"a full name is edited whole", "ABCDEFGHIJKL", "<End>M<F7>",  // M is refused
       {"ABCDEFGHIJKL", 18, 1000, 15}},
      {"Esc skips the checks of a bad value", "ABC", "<Enter><F6>150<Esc>",
       {Padded("ABC"), 18, 1000, 15}},
      {"F2 restores the field before it is left", "ABC", "<Enter><F6>150<F2><F7>",
       {Padded("ABC"), 18, 1000, 15}},
      {"values on the edges are accepted", "ABC",
       "<Enter><F6>99.99<Enter><F6>99999.99<Enter><F6>99999.99<F7>",
       {Padded("ABC"), 99.99, 99999.99, 99999.99}},
      {"a payment equal to the finance charge is accepted", "ABC",
       "<Tab><Tab><F6>2000<Enter><F6>30<F7>", {Padded("ABC"), 18, 2000, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores record 2 before every case, so one case's F7 cannot change the next case's start.
    Store(2, {Padded(c.stored_name), 18, 1000, 15});
    Script(c.keys);
    RecordUpdateForm(ThePlan(), 2);
    ExpectStored(2, c.expected);
    // The neighbours are checked after every visit, whether it ended with F7 or Esc.
    ExpectStored(1, {Padded("FIRST"), 10, 500, 20});
    ExpectStored(3, {Padded("THIRD"), 5, 300, 10});
    EXPECT_EQ(AlertCount(), 0);
    EXPECT_TRUE(machine.ScriptDone());
  }
}

TEST_F(UpdateFormTest, EveryFailingCheckShowsItsBoxAndTheFieldStartsAgain) {
  const std::string esc = "     Press <Esc> ";
  struct Case {
    const char* name;
    Values stored;
    int field_row;               // reached with Tab from the name, or Shift-Tab when `backwards`
    std::string typed;           // replaces the field's text
    platform::KeyCode exit_key;  // any ending but Esc runs the checks
    std::vector<std::string> boxes;
    std::string shown_again;     // the field's text after the boxes
    bool backwards = false;      // past the payment, so that a bad stored APR is not checked
  };
  const platform::KeyCode enter = platform::KeyOfCharacter(keys::kEnter);
  const platform::KeyCode tab = platform::KeyOfCharacter(keys::kTab);
  const platform::KeyCode up = platform::ExtendedKey(keys::kUp);
  const platform::KeyCode f7 = platform::ExtendedKey(keys::kF7);
  const Values usual = {Padded("ABC"), 18, 1000, 15};
  // The amounts in the messages follow balance times rate over 1200: 1000 at 18 gives 15.00. A
  // balance of -5 with a payment of 100 fails two checks, giving two boxes. A rate of 200 on 90000
  // gives 15000, over 9999.99. At rate 0, the least payment is 0.01.
  const Case cases[] = {
      {"empty name", usual, kNameRow, "", tab, {" Creditor can not be blank" + esc}, "ABC"},
      {"blank name", usual, kNameRow, "   ", enter, {" Creditor can not be blank" + esc},
       "ABC"},
      {"negative APR", usual, kAprRow, "-1", up,
       {" Annual Percentage Rate can not be negative" + esc}, "18"},
      {"APR over the limit", usual, kAprRow, "100", f7,
       {" Maximum Annual Percentage allowed is 99.99" + esc}, "18"},
      {"balance below the payment", usual, kBalanceRow, "14.99", enter,
       {" Balance must be greater than or equal to $15.00" + esc}, "1000"},
      {"negative balance gives two boxes", {Padded("ABC"), 18, 1000, 100}, kBalanceRow, "-5", tab,
       {" Balance must be greater than $0.00" + esc,
        " Balance must be greater than or equal to $100.00" + esc},
       "1000"},
      {"balance over the limit", usual, kBalanceRow, "100000", enter,
       {" Maximum Balance allowed is $99,999.99" + esc}, "1000"},
      {"a stored rate from a file over the limit", {Padded("ABC"), 200, 1000, 500}, kBalanceRow,
       "90000", enter, {" Monthly interest penalty exceeds $9,999.99" + esc}, "1000", true},
      {"payment below the finance charge", usual, kPaymentRow, "14.99", enter,
       {" Payment must be greater than or equal to $15.00" + esc}, "15"},
      {"payment above the balance", usual, kPaymentRow, "1000.01", tab,
       {" Payment must be less than or equal to $1000.00" + esc}, "15"},
      {"payment at a rate of 0", {Padded("ABC"), 0, 1000, 15}, kPaymentRow, "0", enter,
       {" Payment must be greater than or equal to $0.01" + esc}, "15"},
  };
  // Alerts are counted relative to the start of each case, because the tone log keeps every
  // earlier case's tones.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(2, c.stored);
    const int alerts_before = AlertCount();
    // Shift-Tab from the name goes to the payment and then backwards. Reaching the balance this
    // way takes two presses and never leaves the APR field, so the stored rate of 200 is not
    // checked.
    if (c.backwards) {
      for (int row = kPaymentRow + 1; row > c.field_row; --row) Press(keys::kShiftTab);
    } else {
      for (int row = kNameRow; row < c.field_row; ++row) machine.Key(tab);
    }
    // Each field is entered with its cursor on the first cell, so Replace puts the typed text in
    // place of the stored value.
    Replace(c.typed);
    machine.Key(c.exit_key);
    // The boxes must come in the listed order, each closed with its own Esc before the next
    // appears.
    for (const std::string& box : c.boxes) ExpectBox(box);
    Then([this, c] {
      EXPECT_EQ(ActiveRow(), c.field_row) << "the same field is asked again" << Screen();
      EXPECT_EQ(TextAt(kFieldColumn, c.field_row, static_cast<int>(c.shown_again.size()) + 1),
                c.shown_again + " ");
    });
    // After the refused value, Esc abandons the visit, so record 2 must be exactly as it was
    // stored.
    Esc();
    RecordUpdateForm(ThePlan(), 2);
    ExpectStored(2, c.stored);
    EXPECT_EQ(AlertCount() - alerts_before, static_cast<int>(c.boxes.size()));
    EXPECT_TRUE(machine.ScriptDone());
  }
}

// A value accepted after a rejected one is stored, and the later fields' checks see it.
TEST_F(UpdateFormTest, AcceptedValuesFeedTheLaterChecks) {
  // Two Tabs from the name reach the balance field.
  machine.Key(platform::KeyOfCharacter(keys::kTab));
  machine.Key(platform::KeyOfCharacter(keys::kTab));
  Replace("10");
  Enter();
  // 10 is below the stored payment of 15, so it is refused; 20 is then accepted and stored.
  ExpectBox(" Balance must be greater than or equal to $15.00     Press <Esc> ");
  Replace("20");
  Enter();
  // The payment is now checked against the new balance and its finance charge (18 % of 20).
  Replace("20.01");
  Enter();
  ExpectBox(" Payment must be less than or equal to $20.00     Press <Esc> ");
  Replace("0");
  Enter();
  // The finance charge on 20 at 18 percent is 20 × 18 / 1200 = 0.30.
  ExpectBox(" Payment must be greater than or equal to $0.30     Press <Esc> ");
  Replace("0.3");
  Press(keys::kF7);
  // All the keys were queued above; the form now runs them, with F7 keeping the balance of 20 and
  // the payment of 0.3.
  RecordUpdateForm(ThePlan(), 2);
  ExpectStored(2, {Padded("ABC"), 18, 20, 0.3});
  EXPECT_TRUE(machine.ScriptDone());
}

// The stored payment was checked against the rate and balance it was typed with; F7 checks it
// again when either changed, and the form goes on in the payment field until it fits.
TEST_F(UpdateFormTest, F7ChecksThePaymentAgainAfterTheRateOrBalanceChanged) {
  const std::string esc = "     Press <Esc> ";
  struct Case {
    const char* name;
    const char* keys;  // ending with F7 in some field
    std::string box;
    const char* then;  // keys in the payment field after the box
    Values expected;
  };
  // The least payment is recomputed on F7. A rate of 99.99 on 1000 gives 83.325, shown as $83.33.
  // A balance of 5000 at 18 gives 75.00, and a rate of 50 on 1000 gives 41.67. Esc in the payment
  // field still undoes the whole visit.
  const Case cases[] = {
      {"a raised rate", "<Tab><F6>99.99<F7>",
       " Payment must be greater than or equal to $83.33" + esc, "<F6>90<F7>",
       {Padded("ABC"), 99.99, 1000, 90}},
      {"a raised balance, F7 in the name field", "<Tab><Tab><F6>5000<Up><Up><F7>",
       " Payment must be greater than or equal to $75.00" + esc, "<F6>75<Enter><F7>",
       {Padded("ABC"), 18, 5000, 75}},
      {"Esc in the payment field undoes the visit", "<Tab><F6>50<F7>",
       " Payment must be greater than or equal to $41.67" + esc, "<Esc>",
       {Padded("ABC"), 18, 1000, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(2, {Padded("ABC"), 18, 1000, 15});
    const int alerts_before = AlertCount();
    Script(c.keys);
    // Closes the box with Esc; the form must then be in the payment field, with that field's
    // status line.
    ExpectBox(c.box);
    Then([this] {
      EXPECT_EQ(ActiveRow(), kPaymentRow) << Screen();
      EXPECT_EQ(CentredStatus(kStatusLines[3]), kStatusLines[3]);
    });
    // The keys typed in the payment field after the box end the visit, either with a payment that
    // fits or with Esc.
    Script(c.then);
    RecordUpdateForm(ThePlan(), 2);
    ExpectStored(2, c.expected);
    EXPECT_EQ(AlertCount() - alerts_before, 1);
    EXPECT_TRUE(machine.ScriptDone());
  }
}

TEST_F(UpdateFormTest, RecordOutsideTheTableIsRefused) {
  const std::string before = Page();
  // Record 0, one past the count (4), one past the table's 30 slots, and a negative number all
  // return without drawing anything.
  for (int record : {0, 4, 31, -1}) {
    RecordUpdateForm(ThePlan(), record);
    EXPECT_EQ(Page(), before) << record;
  }
}

}  // namespace
