/*
 * Command-line entry for the printer configuration tool: installs a batch platform backend for the
 * run, passes the arguments after the program name and returns the tool's exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "platform/machines/batch_backend.h"
#include "platform/machines/command_signals.h"
#include "tools/printer_config/printer_config.h"

int main(int argc, char** argv) {
  platform::IgnoreFileSizeLimitSignal();
  platform::BatchBackend machine;
  platform::Install(&machine);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const int exit_code = printer_config_tool::RunPrinterConfig(arguments, std::cout, std::cerr);
  platform::Install(nullptr);
  return exit_code;
}
