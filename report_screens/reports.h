// The reports reached from the results screen.
#pragma once

#include <cstdint>

#include "plan/debt_plan.h"
#include "plan/payoff_run.h"
#include "plan/plan.h"

#include "reports/printer_settings.h"  // the printer's start-up steps come with the reports
#include "reports/report_selection.h"   // the selections the results screen hands over
#include "reports/report_store.h"

// One whole report request: formats the selected reports into the store, shows them in the
// report viewer and prints them when the viewer is left with Alt-P. The screen is as before
// afterwards, except the status line; the store is empty again.
void ShowReports(const Plan& plan, const Results& results, uint8_t selection,
                 ReportStore& store);
// The same for a household plan, its debts in the priority order `run` left them in, dated
// today. Its lines are viewed whole however many years it runs: working memory does not limit
// them.
void ShowReports(const DebtPlan& plan, const PayoffRun& run, uint8_t selection,
                 ReportStore& store);
