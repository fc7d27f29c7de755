/*
 * Holds the two fixed texts of the command-line program: the usage text, which lists each
 * subcommand, option and exit status, and the one-line version text.
 */
#include "cli/usage.h"

#include "thornquillet_version.h"

// One string literal, joined from adjacent literals when compiled; wrapped description lines are
// padded with blanks so they stay in the column of the first line. The ranges and choices it
// states (1 to 72 months, strategies 1 to 4, pledge up to 99999.99) are only text: nothing in this
// file checks them, so a change to the command line's accepted values needs a matching change
// here.
const char* const kUsageText =
    "Usage: planner                         the full-screen planner\n"
    "       planner report KIND FILE.TQL    a report of the plan: KIND is schedule, balance,\n"
    "                                       priority or all\n"
    "       planner compare FILE.TQL        the four payoff strategies and minimum payments\n"
    "                                       only, side by side\n"
    "       planner chart FILE.TQL          the debt going down, drawn in the terminal\n"
    "       planner chart --svg OUT.svg FILE.TQL\n"
    "                                       the same as a picture for a web browser\n"
    "       planner goal MONTHS FILE.TQL    the least pledge money that pays every debt off\n"
    "                                       within MONTHS months (1 to 72)\n"
    "       planner payoff FILE.TQL         when each creditor is paid off\n"
    "\n"
    "The plan is computed as the results screen computes it and written to standard output.\n"
    "\n"
    "Options:\n"
    "  --csv             comma-separated values for a spreadsheet instead of text (report\n"
    "                    schedule, report balance, compare, chart, goal and payoff)\n"
    "  --strategy N      payoff strategy: 1 Highest Annual Percentage Rate, 2 Highest Monthly\n"
    "                    Finance Charge, 3 Quick Elimination, 4 Lowest Balance First\n"
    "  --baseline RULE   minimum payments only: shrinking (with the balance, as the screens)\n"
    "                    or fixed (the entered payment each month, as installment loans)\n"
    "  --plan N          1: pledge money from the start month on, 2: from one month later\n"
    "  --start-month M   the month the plan starts, 1 (January) to 12 (December)\n"
    "  --pledge AMOUNT   pledge money each month, 0 to 99999.99 dollars\n"
    "  --help            this text\n"
    "  --version         the version\n"
    "The settings options replace the plan file's own for this run; the file is not changed.\n"
    "\n"
    "Charts are in colour when standard output is a terminal and NO_COLOR is not set.\n"
    "Exit status: 0 done, 1 the plan file could not be used or the output not written,\n"
    "2 a mistake on the command line.\n";

// THORNQUILLET_VERSION comes from the included version header and must expand to a string literal,
// or this concatenation does not compile.
const char* const kVersionText =
    "planner (Thornquillet(tm) Debt Liquidator) " THORNQUILLET_VERSION "\n";
