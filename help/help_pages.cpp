/*
 * Holds the text of every help topic as constant pages of numbered lines, each line listing the
 * substrings to highlight, and looks those pages up for the help window. A line's number is its
 * row below the window's first row, so a number left out is a row that stays blank. A one-page
 * topic pairs a page with no second page. A field topic pairs its first page with the editing keys
 * of its field kind. The field pages are built by Joined during this file's start-up, before
 * kTopics stores their addresses, and MarkSpans turns a line's marks into offsets for painting.
 */
#include "help/help_pages.h"

#include <initializer_list>

namespace {

// Appends the parts' lines in argument order without renumbering them, so the parts must use rows
// that do not overlap: kCreditorName's own rows 1 to 4 are followed by kCorrectingAnEntry's rows 7
// to 15, leaving rows 5 and 6 blank.
HelpPageText Joined(std::initializer_list<HelpPageText> parts) {
  // Starts empty, so a call with no parts gives a page with no lines.
  HelpPageText lines;
  // Lines are copied, not referred to, so a shared part such as kCorrectingAnEntry can appear in
  // several pages.
  for (const HelpPageText& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// ---- One-page topics -------------------------------------------------------------------------

const HelpPageText kOverview{
    {1, "    Thornquillet helps you liquidate all of your debts.  All of", {}},
    {2, "your debts are prioritized.  When the 1st priority is paid off,", {}},
    {3, "the minimum payment that was going to that creditor is added to", {}},
    {4, "the next priority.  This chain reaction continues until all of", {}},
    {5, "your debts are eliminated.  Pledge Money speeds up the process.", {}},
    {7, "    Use the <Arrow> keys to select an option and press <Enter>.  ",
     {"<Arrow>", "<Enter>"}},
    {9, "    The bottom line of the screen gives a mini help message.", {}},
    {11, "    <F1> from anywhere brings up a Help Screen.                  ", {"<F1>"}},
    {13, "    Pressing <Esc> does not end the program.  It leads you back", {"<Esc>"}},
    {14, "to the Main Menu without losing any of your data.", {}},
};

// The keys listed here, <Enter>, <Arrow>, <Esc> and <F2>, are each marked on the row that mentions
// them, and a key named twice on one row is listed twice in that row's marks.
const HelpPageText kStartMonth{
    {1, "    The Start Month is the month you put your debt liquidation", {}},
    {2, "plan into action.  The first time you use this option, it", {}},
    {3, "defaults to one month past the system date.  After you choose", {}},
    {4, "a month and press <Enter>, that month remains the default until", {"<Enter>"}},
    {5, "you change it.", {}},
    {7, "    Use the <Arrow> keys to highlight the month you want.  Press", {"<Arrow>"}},
    {8, "<Enter> to accept it.  The <Arrow> keys wrap around.", {"<Enter>", "<Arrow>"}},
    {10, "    <Esc> abandons any change and returns you to the Main", {"<Esc>"}},
    {11, "Menu.", {}},
    {13, "    <F2> highlights the previously selected month, the one in", {"<F2>"}},
    {14, "force when you opened this option.", {}},
};

// The marks include the spaces around " Plan1: " and " Note: ", so the highlight covers that
// padding; the mark must match the text exactly or MarkSpans skips it.
const HelpPageText kDebtLiquidationPlan{
    {1, " Plan1:  Starts using the Pledge Money in the same month as the", {" Plan1: "}},
    {2, "         Start Month.  It is faster than Plan2, but not by", {}},
    {3, "         much.", {}},
    {5, " Plan2:  Starts using the Pledge Money one month after the", {" Plan2: "}},
    {6, "         Start Month.  This gives you an extra month to", {}},
    {7, "         adjust your budget for the added expense of the", {}},
    {8, "         Pledge Money.", {}},
    {10, "  Note:  If you have no Pledge Money, it makes no difference", {" Note: "}},
    {11, "         which plan you select.", {}},
};

// The rows with empty text are still written: WritePage pads every line to the full width, so
// these rows are drawn as blank lines in the text colours.
const HelpPageText kViewUpdate{
    {1, "       Update   Select a record with arrow keys and press <Enter>",
     {" Update ", "<Enter>"}},
    {2, "", {}},
    {3, "       Delete   Select a record with arrow keys and press <F9>   ", {" Delete ", "<F9>"}},
    {4, "", {}},
    {5, "          Add   To add another record press.............. <F5>   ", {" Add ", "<F5>"}},
    {6, "", {}},
    {7, "  Start Month   To change the start month press.......... <F2>   ",
     {" Start Month ", "<F2>"}},
    {8, "", {}},
    {9, "         Plan   To change the debt liquidation plan press <F3>   ", {" Plan ", "<F3>"}},
    {10, "", {}},
    {11, " Pledge Money   To change the pledge money press........  <F4>   ",
     {" Pledge Money ", "<F4>"}},
    {12, "", {}},
    {13, "    <Alt><F1>   Toggles between both help messages.              ", {" <Alt><F1> "}},
    {14, "", {}},
    {15, "        <Esc>   Returns to the Main Menu.                        ", {" <Esc> "}},
};

// Starts at row 0 and uses only even rows, so the nine entries fill rows 0 to 16 with a blank row
// between each pair.
const HelpPageText kUpdateRecord{
    {0, "    Update the highlighted field with the correct information.   ", {}},
    {2, "      <Enter>  Advances to the next entry.                       ", {"<Enter>"}},
    {4, "        <Tab>  Advances to the next entry.                       ", {"<Tab>"}},
    {6, " <Shift><Tab>  Positions you at the previous entry.              ", {"<Shift><Tab>"}},
    {8, " <Down Arrow>  Advances to the next entry.                       ", {"<Down Arrow>"}},
    {10, "   <Up Arrow>  Positions you at the previous entry.              ", {"<Up Arrow>"}},
    {12, "         <F2>  Whoops!  Restores the previous value of the entry.", {"<F2>"}},
    {14, "        <Esc>  Abandons any changes and returns to View/Edit.    ", {"<Esc>"}},
    {16, "         <F7>  Stores the information and returns to View/Edit.  ", {"<F7>"}},
};

// On rows 4, 7 and 11 the key is listed before the report name because MarkSpans searches each
// mark only after the end of the previous one; listing them the other way round would skip the
// key.
const HelpPageText kPrintingReports{
    {1, "Thornquillet provides you with 3 different reports.  To send 1 or ", {}},
    {2, "all of these reports to the screen press one of these keys:       ", {}},
    {4, " <F8>  Monthly Payment Schedule - This report lists the payments  ",
     {"<F8>", "Monthly Payment Schedule"}},
    {5, "       that each creditor is to receive according to your plan.   ", {}},
    {7, " <F9>  Monthly Balance Report   - This report lists the balances  ",
     {"<F9>", "Monthly Balance Report"}},
    {8, "       owed to each creditor.  Each balance reflects the balance  ", {}},
    {9, "       after the monthly payment has been made.                   ", {}},
    {11, "<F10>  Payoff Priority Report   - This report is a summary of your",
     {"<F10>", "Payoff Priority Report"}},
    {12, "       financial picture.  It includes the payoff priority of each", {}},
    {13, "       creditor.                                                  ", {}},
    {15, " <F7>  Creates all 3 of the reports.                              ", {"<F7>"}},
    {16, " <F5>  Strategies side by side     <F6>  Payoff dates             ", {"<F5>", "<F6>"}},
};

// The rows from 10 to 12 continue the <Enter> entry under its text column, so only row 10 carries
// a mark.
const HelpPageText kStrategiesSideBySide{
    {1, "    The plan as it stands, worked out under each payoff strategy", {}},
    {2, "and with minimum payments only: the months until debt free and", {}},
    {3, "its month, the interest, the money paid, the savings and the", {}},
    {4, "order in which the debts are paid off (> where it goes on).", {}},
    {6, "    *   The least money paid; of those, the fewest months.", {" * "}},
    {7, "    \x10   The plan's own strategy.", {" \x10 "}},
    {9, "  <Up><Down>   Move the bar to another strategy.", {"<Up><Down>"}},
    {10, "     <Enter>   Makes it the plan's strategy and works the", {"<Enter>"}},
    {11, "               results out again.  A .TQL plan leaves Lowest", {}},
    {12, "               Balance First to the commands.", {}},
    {13, "<PgUp><PgDn>   Turn the notes when they do not all fit.", {"<PgUp><PgDn>"}},
    {15, "       <Esc>   Closes the window and keeps the strategy.", {"<Esc>"}},
};

// Rows 5, 6 and the even rows between the key entries are left out and stay blank.
const HelpPageText kPayoffDates{
    {1, "    Each creditor in order of payoff priority: the months until", {}},
    {2, "its last payment, the month and year of that payment, the", {}},
    {3, "interest it costs, and the months minimum payments alone would", {}},
    {4, "take for it.  Under the table: the month the plan is debt free.", {}},
    {7, "  <Up><Down>   Scroll one line", {"<Up><Down>"}},
    {9, "<PgUp><PgDn>   Scroll one window", {"<PgUp><PgDn>"}},
    {11, "<Home><End>    The first or the last creditors", {"<Home><End>"}},
    {13, "       <Esc>   Closes the window", {"<Esc>"}},
};

// This is the first page of the View Reports topic; kTopics pairs it with kReportFigures, which
// opens on PgDn.
const HelpPageText kViewReports{
    {1, " Arrow Keys    Scrolls 1 Column or Row in the specified direction", {" Arrow Keys "}},
    {3, "<PgUp><PgDn>   Scrolls one full screen in the specified direction", {"<PgUp><PgDn>"}},
    {5, "      <Home>   Scrolls to the left margin                         ", {"<Home>"}},
    {7, "       <End>   Scrolls to the right margin                        ", {"<End>"}},
    {9, "       <Tab>   Scrolls right 10 columns                           ", {"<Tab>"}},
    {11, "<Shift><Tab>   Scrolls left  10 columns                           ", {"<Shift><Tab>"}},
    {13, "    <Alt><P>   Sends the report(s) to the printer                 ", {"<Alt><P>"}},
    {15, "       <Esc>   Returns to the Report Selection Screen            ", {"<Esc>"}},
};

// The report viewer's second page: what the monthly reports show where a figure would not do.
const HelpPageText kReportFigures{
    {0, "    What the monthly reports show in place of a figure:", {}},
    {2, "        ***   Nothing is paid (payment schedule) or owed", {"***"}},
    {3, "              (balance report) that month: before the plan", {}},
    {4, "              starts, or after the debt is paid off.", {}},
    {6, "    *******   The month's figure is too large for its 7", {"*******"}},
    {7, "              columns: more than 9,999,999 dollars.", {}},
    {9, "   $  12000   A minimum payment too large for its column with", {"$  12000"}},
    {10, "              cents is shown in whole dollars: 10,000.00 or", {}},
    {11, "              more in the payment schedule, 1,000.00 or more", {}},
    {12, "              in the balance report.", {}},
    {14, "    The month figures are whole dollars; the priority report", {}},
    {15, "and the results screen show the cents.", {}},
};

// Row 0 is the first row of the window, so this page starts one row higher than most one-page
// topics, which begin at row 1.
const HelpPageText kFileOptions{
    {0, "    Select the option you want by pressing the first letter of   ", {}},
    {1, "that option.  Press <Esc> to abandon any file operation and      ", {"<Esc>"}},
    {2, "return to the main menu.                                         ", {}},
    {4, "(S)ave  Saves the creditor information to a data file.  If file  ", {"(S)ave"}},
    {5, "        name matches the file name in the upper left corner of   ", {}},
    {6, "        the screen it will be replaced without asking you to     ", {}},
    {7, "        verify an overwrite.                                     ", {}},
    {9, "(L)oad  Loads a data file into memory.  The creditor information ", {"(L)oad"}},
    {10, "        that is currently in memory will be replaced.            ", {}},
    {12, "(N)ew   Clears what is currently in memory and lets you enter new", {"(N)ew"}},
    {13, "        creditor information.  Select this option if you want to ", {}},
    {14, "        start over or enter a new set of data.                   ", {}},
    {16, "<Esc>   Abandons any file operation and returns to the Main Menu.", {"<Esc>"}},
};

// This page has no field context in ShowFieldHelp; it is reached only through its own HelpTopic
// entry.
const HelpPageText kHouseholdFileOptions{
    {1, "    A household plan is kept in a .toml file, plain text that any", {}},
    {2, "editor can change too: up to 100 debts over up to 600 months,", {}},
    {3, "amounts in the millions, promotions and one-time payments.", {}},
    {5, "(S)ave       Saves the plan to its file.  Your comments and", {"(S)ave"}},
    {6, "             layout in the file are kept; only what changed is", {}},
    {7, "             written.", {}},
    {9, "(H) Save As  Saves the plan under a new name (.toml is added).", {"(H)"}},
    {10, "             In a plan of 30 creditors, H makes it a household", {}},
    {11, "             plan, which holds more.", {}},
    {13, "(L)oad      Loads a .TQL or a .toml plan file.", {"(L)oad"}},
    {14, "(N)ew       Clears the plan and starts a new household plan.", {"(N)ew"}},
    {16, "<Esc>       Returns to the Main Menu.", {"<Esc>"}},
};

// Each word of a strategy's name is its own mark, so the words are highlighted one by one and the
// spaces between them keep the text colours.
const HelpPageText kPayoffStrategy{
    {1, "Thornquillet allows you the flexibility to select between three  ", {}},
    {2, "payoff strategies.  The Pledge Money and the extra money from", {}},
    {3, "paid-up accounts are allocated differently by each strategy.", {}},
    {5, "Try all three.  Then select the one that best suits your needs.  ", {}},
    {7, "Highest Annual Percentage Rate:  Extra money is distributed to   ",
     {"Highest", "Annual", "Percentage", "Rate:"}},
    {8, "debts with the highest annual percentage rate.                   ", {}},
    {10, "Highest Monthly Finance Charge:  Extra money is distributed to   ",
     {"Highest", "Monthly", "Finance", "Charge:"}},
    {11, "debts with the most monthly finance charge.                      ", {}},
    {13, "Quick Elimination:  Extra money is distributed to the debts that ",
     {"Quick", "Elimination:"}},
    {14, "can be paid off the quickest.                                    ", {}},
};

// ---- First pages of the field topics -------------------------------------------------------

const HelpPageText kPledgeMoney{
    {1, "    Pledge Money is the extra amount you can apply to your debt", {}},
    {2, "liquidation each month.  It is added to the minimum payment of", {}},
    {3, "the first creditor (Priority 1).  For example:", {}},
    {5, "       Pledge Money     Minimum Payment      Priority 1          ", {}},
    {6, "           25.00     +       40.00      =       65.00            ",
     {"  25.00 ", "  65.00 "}},
    {8, "    The 65.00 is then sent to this creditor each month until", {}},
    {9, "that debt is liquidated.  All other creditors receive their", {}},
    {10, "minimum monthly payment.  After the 1st priority is liquidated,", {}},
    {11, "the money that was being sent to it becomes the Pledge Money", {}},
    {12, "for the next priority:", {}},
    {14, "       Pledge Money     Minimum Payment      Priority 2          ", {}},
    {15, "           65.00     +       30.00      =       95.00            ", {"  65.00 "}},
};

// How to put right a creditor value typed wrongly: shared by the entry form's four fields.
const HelpPageText kCorrectingAnEntry{
    {7, "    If you notice a typing error before you press <Enter>, just", {"<Enter>"}},
    {8, "correct it.  If you notice the error after you have pressed", {}},
    {9, "<Enter>, you have 2 choices:", {"<Enter>"}},
    {11, "    1.  Press <Esc>, which clears the form.  Then select the", {"<Esc>"}},
    {12, "        option again and continue entering creditor information", {}},
    {13, "        from where you left off.", {}},
    {15, "    2.  Select the  View/Edit  Option from the Main Menu.        ", {" View/Edit "}},
};

// Built when this file's statics are set up. It relies on kCorrectingAnEntry being defined earlier
// in the same file, since statics in one file are initialized in order. Moving that page below
// this one would join a page that is not yet constructed.
const HelpPageText kCreditorName = Joined({{
    {1, "    You may enter up to 30 creditors.  Each Creditor Name can", {}},
    {2, "contain up to 12 characters.  Type in the name and press", {}},
    {3, "<Enter>.  <Enter> accepts the input as is.  A name made up of", {"<Enter>", "<Enter>"}},
    {4, "nothing but blanks is invalid and gives you an error message.", {}},
}, kCorrectingAnEntry});

// Same form as kCreditorName: rows 1 to 5 of its own, then the shared rows from 7.
const HelpPageText kAnnualPercentageRate = Joined({{
    {1, "    You may enter up to 30 Annual Percentage Rates.  Each rate", {}},
    {2, "can contain 2 decimal places.  Type in the rate and press", {}},
    {3, "<Enter>.  <Enter> accepts the input as is.  A rate that is", {"<Enter>", "<Enter>"}},
    {4, "negative or greater than 99.99 is invalid and gives you an", {}},
    {5, "error message.", {}},
}, kCorrectingAnEntry});

// Row 3 lists "<Enter>" twice because the text holds it twice; the second search starts after the
// first match.
const HelpPageText kStartingBalance = Joined({{
    {1, "    You may enter up to 30 Starting Balances, each with 2", {}},
    {2, "decimal places.  Type in the balance and press", {}},
    {3, "<Enter>.  <Enter> accepts the input as is.  A balance less than", {"<Enter>", "<Enter>"}},
    {4, "0 or greater than 99,999.99 is invalid and creates an error", {}},
    {5, "message.", {}},
}, kCorrectingAnEntry});

// The last of the four field pages that share kCorrectingAnEntry; all four are paired with a key
// page in kTopics.
const HelpPageText kMinimumMonthlyPayment = Joined({{
    {1, "    You may enter up to 30 Minimum Monthly Payments, each with", {}},
    {2, "2 decimal places.  Type in the payment and press", {}},
    {3, "<Enter>.  <Enter> accepts the input as is.  A payment less than", {"<Enter>", "<Enter>"}},
    {4, "the interest owed for 1 month or greater than the balance due", {}},
    {5, "is invalid and gives you an error message.", {}},
}, kCorrectingAnEntry});

// Marks may be plain words: on row 2 "default", "Save", "File", "Name" and "blank" are found left
// to right, each search starting after the previous match.
const HelpPageText kSaveFileName{
    {1, "    The name of the current file in memory is offered as the", {"current", "file"}},
    {2, "default Save File Name.  A blank name means that there is no",
     {"default", "Save", "File", "Name", "blank"}},
    {3, "file in memory yet, and you must type in a name.", {}},
    {5, "    Pressing <Enter> without changing the name asks you to",
     {"<Enter>", "without", "changing"}},
    {6, "verify that you want to overwrite this file.  Pressing \"Y\"", {}},
    {7, "overwrites it.", {}},
    {9, "    If you change the name and press <Enter>, and a file of that", {"change", "<Enter>"}},
    {10, "name already exists, you are asked to verify.  Pressing \"Y\"", {}},
    {11, "overwrites the file on the disk.", {}},
    {13, "    <Esc> abandons any file operation and returns you to the", {"<Esc>"}},
    {14, "Main Menu.", {}},
};

// ---- Second pages: the editing keys of the two kinds of field ------------------------------

const HelpPageText kTextFieldKeys{
    {1, "<CapLock>  CapsLock On/Off      <Insert>  Toggles Insert On/Off  ",
     {"<CapLock>", "<Insert>"}},
    {3, "<NumLock>  Key Pad On/Off       <Home>    Beginning of input field",
     {"<NumLock>", "<Home>"}},
    {5, "<LArrow>   Moves cursor left    <End>     End of input field     ", {"<LArrow>", "<End>"}},
    {7, "<RArrow>   Moves cursor right   <F6>      Deletes from cursor on ", {"<RArrow>", "<F6>"}},
    {9, "<Delete>   Deletes at cursor    <BkSp>    Deletes to the left    ",
     {"<Delete>", "<BkSp>"}},
    {11, "<Esc>      Ignores any changes  <F2>      Restores previous value", {"<Esc>", "<F2>"}},
    {13, "<Enter>    Accepts the input as is.  If the input field is blank ", {"<Enter>"}},
    {14, "           the value stored for that field will be blanks if that", {}},
    {15, "           is a valid entry.                                     ", {}},
};

// The second page of the number field topics. PgDn shows it from a number field's help, and PgUp
// goes back to the first page.
const HelpPageText kNumberFieldKeys{
    {1, "<NumLock>  Key Pad On/Off       <Home>  Beginning of input field ",
     {"<NumLock>", "<Home>"}},
    {3, "<LArrow>   Moves cursor left    <End>   End of input field       ", {"<LArrow>", "<End>"}},
    {5, "<RArrow>   Moves cursor right   <F6>    Deletes from cursor on   ", {"<RArrow>", "<F6>"}},
    {7, "<Delete>   Deletes at cursor    <BkSp>  Deletes to the left      ",
     {"<Delete>", "<BkSp>"}},
    {9, "<Esc>      Ignores any changes  <F2>    Restores previous value  ", {"<Esc>", "<F2>"}},
    {11, "<Enter>    Accepts the input as is.  If the input field is blank ", {"<Enter>"}},
    {12, "           the value stored for that field will be zero.  (0)    ", {}},
    {14, " Notes     Only the digits 0 thru 9 are active.  The input field ", {" Notes "}},
    {15, "           may also contain (1) minus sign and (1) decimal point.", {}},
};

// ---- The topics ----------------------------------------------------------------------------

const std::vector<HelpTopicText> kTopics{
    {HelpTopic::kOverview, " Help - Overview ", &kOverview, nullptr},
    {HelpTopic::kStartMonth, " Help - Start Month ", &kStartMonth, nullptr},
    {HelpTopic::kDebtLiquidationPlan, " Help - Debt Liquidation Plan ",
     &kDebtLiquidationPlan, nullptr},
    {HelpTopic::kPledgeMoney, " Help - Pledge Money ", &kPledgeMoney, &kNumberFieldKeys},
    {HelpTopic::kCreditorName, " Help - Creditor Name ", &kCreditorName, &kTextFieldKeys},
    {HelpTopic::kAnnualPercentageRate, " Help - Annual Percentage Rate ",
     &kAnnualPercentageRate, &kNumberFieldKeys},
    {HelpTopic::kStartingBalance, " Help - Starting Balance ",
     &kStartingBalance, &kNumberFieldKeys},
    {HelpTopic::kMinimumMonthlyPayment, " Help - Minimum Monthly Payment ",
     &kMinimumMonthlyPayment, &kNumberFieldKeys},
    {HelpTopic::kViewUpdate, " Help - View / Update ", &kViewUpdate, nullptr},
    {HelpTopic::kUpdateRecord, " Help - Update Record ", &kUpdateRecord, nullptr},
    {HelpTopic::kPrintingReports, " Help - Printing Reports ", &kPrintingReports, nullptr},
    {HelpTopic::kViewReports, " Help - View Reports ", &kViewReports, &kReportFigures},
    {HelpTopic::kFileOptions, " Help - File Options ", &kFileOptions, nullptr},
    {HelpTopic::kSaveFileName, " Help - Save File Name ", &kSaveFileName, &kTextFieldKeys},
    {HelpTopic::kPayoffStrategy, " Help - Payoff Strategy", &kPayoffStrategy, nullptr},
    {HelpTopic::kStrategiesSideBySide, " Help - Strategies Side by Side ",
     &kStrategiesSideBySide, nullptr},
    {HelpTopic::kPayoffDates, " Help - Payoff Dates ", &kPayoffDates, nullptr},
    {HelpTopic::kHouseholdFileOptions, " Help - Household Plan Files ", &kHouseholdFileOptions,
     nullptr},
};

}  // namespace

// The same vector TopicText indexes, in HelpTopic order, for callers that go through every topic.
const std::vector<HelpTopicText>& AllTopicTexts() { return kTopics; }

// Has no bounds check: the enum value is used directly as a vector index, so every HelpTopic value
// must have its own row in kTopics at that position.
const HelpTopicText& TopicText(HelpTopic topic) {
  return kTopics[static_cast<std::size_t>(topic)];  // the table keeps the order of HelpTopic
}

// Finds each mark in order, starting each search after the end of the previous match. Row 3 of
// kCreditorName, "<Enter>.  <Enter> accepts", gives {0, 7}, then a search from 7 gives {10, 7}.
std::vector<MarkSpan> MarkSpans(const HelpLine& line) {
  std::vector<MarkSpan> spans;
  std::size_t from = 0;
  for (std::string_view mark : line.marks) {
    // find searches from `from`, so identical marks land on successive occurrences instead of all
    // on the first one.
    const std::size_t offset = line.text.find(mark, from);
    // A mark missing from the rest of the line is skipped and does not move `from`, so the marks
    // after it are still searched from the same place.
    if (offset == std::string_view::npos) continue;
    spans.push_back({offset, mark.size()});
    // Moves past the whole match, so marks that overlap never produce overlapping spans.
    from = offset + mark.size();
  }
  // The spans come out in text order and can be fewer than the marks, one for each mark found.
  return spans;
}
