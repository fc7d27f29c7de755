#include "cli/commands.h"
#include "platform/terminal.h"
#include "reports/printer_settings.h"
#include "shell/planner.h"

// With arguments the planner runs one command and never takes the terminal.
int main(int argc, char** argv) {
  if (argc > 1) return RunCommandLineProgram(argc, argv);
  return platform::RunOnTerminal(RunPlanner, PrinterModuleStartup);
}
