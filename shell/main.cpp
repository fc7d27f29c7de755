#include "cli/commands.h"
#include "paper/pdf_pages.h"
#include "platform/printer/pdf_printer_file.h"
#include "platform/terminal/terminal.h"
#include "reports/printer_settings.h"
#include "shell/planner.h"

// With arguments the planner runs one command and never takes the terminal.
int main(int argc, char** argv) {
  if (argc > 1) return RunCommandLineProgram(argc, argv);
  // A printer destination ending in ".pdf" gets each print request drawn as a PDF.
  platform::SetPrintJobRenderer(paper::PdfOfPrintJob);
  return platform::RunOnTerminal(RunPlanner, PrinterModuleStartup);
}
