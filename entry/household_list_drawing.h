// What the household plan's list of debts draws on the program frame: its key lines, the panel
// of the plan's settings, the column headings and one row per debt, and the highlight bar.
#pragma once

#include "plan/debt_plan.h"

constexpr int kFirstDebtRow = 8;
constexpr int kDebtRows = 15;  // rows 8 to 22
constexpr int kDebtRowColumn = 3, kDebtRowWidth = 76;  // the bar covers the whole row

void ShowHouseholdKeyLine(bool second);

// The table's lines, the settings (plan, start month with its year, months, pledge money and
// the count of one-time payments) and the headings.
void DrawHouseholdPanel(const DebtPlan& plan);
// The debts from `first` on, one to a row; rows below the last debt are blank.
void DrawDebtRows(const DebtPlan& plan, int first);

// Row `row` (0 first) under the bar or not: in colour, or in reverse video on a monochrome
// screen.
void PaintDebtRow(int row, bool under_bar);
