#include "platform/terminal.h"
#include "reports/printer_settings.h"
#include "shell/planner.h"

int main() { return platform::RunOnTerminal(RunPlanner, PrinterModuleStartup); }
