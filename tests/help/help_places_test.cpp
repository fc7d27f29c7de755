// F1 in every place that has help, reached through the real screens: the topic that opens,
// where its page starts and how many pages it has; and the screen carries on afterwards.
#include <gtest/gtest.h>

#include <string>

#include "entry/record_update_form.h"
#include "help_fixture.h"
#include "reports/report_sink.h"
#include "shell/main_menu.h"
#include "support/menu_screens.h"

namespace {

// Wraps the update form on record 1 so that it fits the Place table's screen pointer, which takes
// no arguments.
void UpdateFirstRecord() { RecordUpdateForm(ThePlan(), 1); }

// One row of the table: the screen to start, the keys that bring the cursor to the place, and what
// the help must show once F1 is read there.
struct Place {
  const char* where;
  void (*screen)();
  const char* keys_to_place;  // typed before F1
  const char* keys_to_end;    // typed once the help has closed, to finish the screen
  const char* title;
  int first_line;          // the first line shown, on row 5 + first_line
  const char* first_text;  // how that line begins
  // 2 expects "PgDn" on the frame's bottom line; any other count expects four cells of frame line
  // there.
  int pages;
};

// The planner's checkpoint is taken after the creditor is set up, so the main menu treats the plan
// as unchanged.
class HelpPlacesTest : public HelpTest {
 protected:
  HelpPlacesTest() {
    LastMenuItem = 1;
    // One creditor, so that the list, the update form, the results and the save name are
    // reachable.
    Creditor& c = ThePlan().Creditors[1];
    // The name is padded with blanks to twelve characters, the same width the creditor-list test
    // gives its names.
    c.CreditorName = "BANK CARD   ";
    c.APR = 18;
    c.Balance = 1000;
    c.MinimumPayment = 50;
    // The loop checks after every place that the count is still 1, so a field abandoned with Esc
    // must not have added a record.
    ThePlan().CreditorCount = 1;
    ThePlan().PledgeMoney = 100;
    ThePlanCheckpoint().Take(ThePlan());  // as loaded: the main menu quits without a question
  }
};

// The whole script for a place is queued first: the keys to the place, F1, a check, Esc, and the
// keys that end the screen. Only after that does the screen run and read the keys.
TEST_F(HelpPlacesTest, F1OpensTheTopicOfItsPlaceAndTheScreenCarriesOn) {
  const Place places[] = {
      {"main menu", MainMenu, "", "9", " Help - Overview ", 1, "    Thornquillet helps", 1},
      {"start month grid", menu_screens::StartMonth, "", "<Esc>", " Help - Start Month ", 1,
       "    The Start Month is", 1},
      {"plan chooser", menu_screens::LiquidationPlan, "", "<Esc>",
       " Help - Debt Liquidation Plan ", 1, " Plan1:  Starts", 1},
      {"pledge money field", menu_screens::PledgeMoney, "", "<Esc>", " Help - Pledge Money ", 1,
       "    Pledge Money is the extra", 2},
      {"name field of the entry form", menu_screens::EntryForm, "", "<Esc>",
       " Help - Creditor Name ", 1, "    You may enter up to 30 creditors.", 2},
      {"rate field of the entry form", menu_screens::EntryForm, "VISA<Enter>", "<Esc>",
       " Help - Annual Percentage Rate ", 1, "    You may enter up to 30 Annual", 2},
      {"balance field of the entry form", menu_screens::EntryForm, "VISA<Enter>12<Enter>", "<Esc>",
       " Help - Starting Balance ", 1, "    You may enter up to 30 Starting", 2},
      {"payment field of the entry form", menu_screens::EntryForm, "VISA<Enter>12<Enter>900<Enter>",
       "<Esc>", " Help - Minimum Monthly Payment ", 1, "    You may enter up to 30 Minimum", 2},
      {"creditor list", menu_screens::ListView, "", "<Esc>", " Help - View / Update ", 1,
       "       Update   Select a record", 1},
      {"name field of the update form", UpdateFirstRecord, "", "<Esc>",
       " Help - Update Record ", 0, "    Update the highlighted field", 1},
      {"balance field of the update form", UpdateFirstRecord, "<Tab><Tab>", "<Esc>",
       " Help - Update Record ", 0, "    Update the highlighted field", 1},
      {"results screen", menu_screens::ResultsScreen, "", "<Esc>", " Help - Printing Reports ", 1,
       "Thornquillet provides you", 1},
      {"strategies side by side", menu_screens::ResultsScreen, "<F5>", "<Esc><Esc>",
       " Help - Strategies Side by Side ", 1, "    The plan as it stands", 1},
      {"payoff dates", menu_screens::ResultsScreen, "<F6>", "<Esc><Esc>", " Help - Payoff Dates ",
       1, "    Each creditor in order", 1},
      {"report viewer", menu_screens::ResultsScreen, "<F8>", "<Esc><Esc>",
       " Help - View Reports ", 1, " Arrow Keys    Scrolls", 2},
      {"file options", menu_screens::Files, "", "<Esc>", " Help - File Options ", 0,
       "    Select the option you want", 1},
      {"save name field", menu_screens::Files, "S", "<Esc>", " Help - Save File Name ", 1,
       "    The name of the current file", 2},
      {"strategy chooser", menu_screens::Strategy, "", "<Esc>", " Help - Payoff Strategy", 1,
       "Thornquillet allows you", 1},
  };
  // Every place shares one machine and one plan. Each iteration has to leave the script empty and
  // the count at 1, or the next place starts wrong.
  for (const Place& place : places) {
    SCOPED_TRACE(place.where);
    // For example, "VISA<Enter>12<Enter>" fills the name and rate fields of the entry form, so the
    // F1 that follows lands on the balance field.
    Script(place.keys_to_place);
    Script("<F1>");
    // The check sits in the script between F1 and Esc. It therefore looks at the help window while
    // the help waits for its closing key.
    Then([this, &place] {
      EXPECT_EQ(Title(), place.title) << Screen();
      const std::string first(place.first_text);
      EXPECT_EQ(PageLine(place.first_line).substr(0, first.size()), first) << Screen();
      if (place.first_line > 0) {
        EXPECT_EQ(PageLine(place.first_line - 1), std::string(kPageWidth, ' '));
      }
      EXPECT_EQ(PageIndicator(), place.pages == 2 ? "PgDn" : "\xC4\xC4\xC4\xC4");
    });
    // Esc closes the help. The keys after it then end the screen: on the results screen,
    // "<Esc><Esc>" leaves the opened view first and then the screen itself.
    Script("<Esc>");
    Script(place.keys_to_end);
    // The screen runs only now and reads every key queued above, in order.
    place.screen();
    // Keys left unread mean the screen returned before the finishing keys, or the help closed on a
    // key other than Esc.
    EXPECT_TRUE(machine.ScriptDone()) << "the screen ended before its keys were used";
    EXPECT_EQ(ThePlan().CreditorCount, 1) << "nothing typed was stored";
  }
}

}  // namespace
