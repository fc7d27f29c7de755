#include "reports/reports.h"

// The reports, the viewer and the printer are not written yet; these steps keep their places
// in the start-up sequence and do nothing.
void ShowReports(uint8_t) {}
void OpenPrinterChannel() {}
void LoadPrinterSettings() {}
void ReportModuleStartup() {}
