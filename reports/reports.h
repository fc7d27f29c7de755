// The reports reached from the results screen.
#pragma once

#include <cstdint>

// Report selections handed over by the results screen.
constexpr uint8_t kPaymentScheduleReport = 0;
constexpr uint8_t kBalanceReport = 1;
constexpr uint8_t kPriorityReport = 2;
constexpr uint8_t kAllReports = 3;

// Formats the selected reports and shows them in the report viewer.
void ShowReports(uint8_t selection);

// Start-up steps: the printer channel and its settings, and an empty report store.
void OpenPrinterChannel();
void LoadPrinterSettings();
void ReportModuleStartup();
