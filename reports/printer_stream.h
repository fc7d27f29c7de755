// The printer's own byte stream kept in memory instead of sent: for a file, a pipe to a spooler
// of the user's choice, or a PDF of the printed pages.
#pragma once

#include <cstdint>
#include <string>

#include "plan/debt_plan.h"
#include "plan/payoff_run.h"
#include "reports/printer_settings.h"
#include "reports/report_date.h"

// Exactly the bytes Alt-P sends to the printer for the selected reports, codes included.
std::string PrinterStreamOf(const DebtPlan& plan, const PayoffRun& run, const ReportDate& date,
                            uint8_t selection, const PrinterSettings& settings);
