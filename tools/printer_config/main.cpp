#include <iostream>
#include <string>
#include <vector>

#include "tools/printer_config/printer_config.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return printer_config_tool::RunPrinterConfig(arguments, platform::TheConfigFolders(), std::cout,
                                               std::cerr);
}
