// `report --printer` and `report --pdf`: the reports as the printer gets them, with the printer
// settings the full-screen planner would use: its own bytes, or a PDF of the pages they print.
#pragma once

#include <ostream>
#include <string>

#include "cli/command_line.h"
#include "plan/debt_plan.h"
#include "plan/payoff_run.h"
#include "reports/report_date.h"

// Writes the printer's bytes to `out`, or the PDF to the file the command line names; false
// with the one line to show in `problem` when the settings or the file fail.
bool WritePrintedReport(const CommandLine& line, const DebtPlan& plan, const PayoffRun& run,
                       const ReportDate& date, std::ostream& out, std::string& problem);
