// The printer's own byte stream kept in memory instead of sent: for a file, a pipe to a spooler
// of the user's choice, or a PDF of the printed pages.
#pragma once

#include <cstdint>
#include <string>

#include "plan/plan.h"
#include "reports/printer_settings.h"
#include "reports/report_date.h"

// Exactly the bytes Alt-P sends to the printer for the selected reports, codes included.
std::string PrinterStreamOf(const Plan& plan, const Results& results, const ReportDate& date,
                            uint8_t selection, const PrinterSettings& settings);
