// thornquillet-printer-config: writes the printer configuration file QUILLET.CFG that the planner
// reads at start-up, and shows an existing one. Printer codes are given and shown as escaped byte
// strings: a byte as \xHH, a backslash as \\, every other character as itself.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/config_folders.h"

namespace printer_config_tool {

// Turns "\x1b@" into its two bytes; false with a reason in `problem` for a bad escape.
bool ParseCodes(std::string_view text, std::string& bytes, std::string& problem);
// The bytes as ParseCodes reads them back.
std::string EscapedCodes(std::string_view bytes);

// The whole command, given its arguments without the program name and the settings folders the
// planner searches after the current one; returns the exit code (0 done, 1 refused or failed,
// 2 wrong use).
int RunPrinterConfig(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& errors,
                     const platform::ConfigFolders& folders = platform::TheConfigFolders());

}  // namespace printer_config_tool
