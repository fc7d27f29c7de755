// The printer codes sent before and after every printed report, their configuration file
// QUILLET.CFG, and the printer's start-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plan/short_string.h"
#include "platform/files/config_folders.h"
#include "reports/printer_channel.h"  // the printer's start-up steps come together

constexpr int kPrinterShortNameLength = 10;
constexpr int kPrinterNameLength = 80;
constexpr int kPrinterCodesLength = 136;

struct PrinterSettings {
  ShortString<kPrinterShortNameLength> PrinterShortName;  // kept with the settings, shown nowhere
  ShortString<kPrinterNameLength> PrinterName;            // likewise
  ShortString<kPrinterCodesLength> PrinterResetCodes;     // after each report's last form feed
  ShortString<kPrinterCodesLength> PrinterSetupCodes;     // before each report
};

// An Epson FX compatible printer: condensed print for the 132 columns, initialisation after.
PrinterSettings DefaultPrinterSettings();

// QUILLET.CFG: records of 409 bytes, of which only the first counts. Each text is a length
// byte and its bytes in a field of fixed size; the rest of the record is reserved.
constexpr const char* kPrinterConfigFileName = "QUILLET.CFG";
constexpr std::size_t kPrinterConfigRecordSize = 409;
using PrinterConfigRecord = std::array<uint8_t, kPrinterConfigRecordSize>;
namespace printer_config {
constexpr std::size_t kShortNameOffset = 43;
constexpr std::size_t kNameOffset = 54;
constexpr std::size_t kResetCodesOffset = 135;
constexpr std::size_t kSetupCodesOffset = 272;
}  // namespace printer_config

// A length byte larger than its field is taken as the field's capacity.
PrinterSettings DecodePrinterConfig(const PrinterConfigRecord& record);
// The reserved bytes and the unused rest of each field are zero.
PrinterConfigRecord EncodePrinterConfig(const PrinterSettings& settings);

// The settings in use: the defaults until LoadPrinterSettings has read the file.
const PrinterSettings& ThePrinterSettings();
void ResetPrinterSettings();

// Where the planner looks for QUILLET.CFG, in order: the current directory, the user's settings
// folder (when known), the system's.
std::vector<std::string> PrinterConfigPlaces(const platform::ConfigFolders& folders);
// The QUILLET.CFG that counts: the current directory's, else the one in the user's settings
// folder, else the system's; empty when there is none. Only an ordinary file counts (a folder of
// that name does not).
std::string PrinterConfigInEffect(const platform::ConfigFolders& folders);

// Fills the settings from the QUILLET.CFG in effect, or with the defaults when there is none or
// it cannot be opened; `file` names the one read. A file that opens but whose first record
// cannot be read in full (shorter than 409 bytes) gives its input/output error (100 for a short
// file) and leaves the defaults; the planner must not start then.
int LoadPrinterSettings(const platform::ConfigFolders& folders, std::string& file);
int LoadPrinterSettings();  // from the folders of the environment
// The same; when it fails, `problem` says in one line which file could not be read and why.
int LoadPrinterSettingsOrSayWhy(std::string& problem);

// The printer's part of the planner's start-up, run before anything is shown: the channel and
// the settings. Non-zero stops the planner with that exit code; `report` then says why in one
// line.
int PrinterModuleStartup(std::string& report);
