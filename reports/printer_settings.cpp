/*
 * Keeps the one set of printer settings the reports use, a function-local static that starts as
 * the defaults, and converts it to and from the 409-byte QUILLET.CFG record. Loading first resets
 * to the defaults, then takes the first existing file among the current, user and system places
 * and reads one whole record. Only then does it replace the settings, and a missing or unopenable
 * file is not an error. Start-up opens the printer channel before loading and turns a failure into
 * one line.
 */
#include "reports/printer_settings.h"

#include <algorithm>
#include <string_view>

#include "platform/files/file_problem.h"
#include "platform/platform.h"

namespace {

PrinterSettings& Settings() {
  static PrinterSettings settings = DefaultPrinterSettings();
  return settings;
}

template <std::size_t Capacity>
void DecodeText(const PrinterConfigRecord& record, std::size_t offset, ShortString<Capacity>& text) {
  // The length byte is believed only up to the field's capacity: a length byte of 200 in the
  // 10-character short-name field reads 10 bytes.
  const std::size_t length = std::min<std::size_t>(record[offset], Capacity);
  text = std::string_view(reinterpret_cast<const char*>(&record[offset + 1]), length);
}

template <std::size_t Capacity>
void EncodeText(const ShortString<Capacity>& text, std::size_t offset, PrinterConfigRecord& record) {
  // The length byte comes first and the text follows it; the zero-filled record leaves the rest of
  // the field zero.
  record[offset] = static_cast<uint8_t>(text.Length());
  std::copy(text.View().begin(), text.View().end(), record.begin() + static_cast<long>(offset) + 1);
}

}  // namespace

PrinterSettings DefaultPrinterSettings() {
  PrinterSettings settings;
  settings.PrinterShortName = "Default";
  settings.PrinterName = "Epson FX";
  settings.PrinterResetCodes = "\x1B@";
  settings.PrinterSetupCodes = "\x0F";
  return settings;
}

PrinterSettings DecodePrinterConfig(const PrinterConfigRecord& record) {
  PrinterSettings settings;
  DecodeText(record, printer_config::kShortNameOffset, settings.PrinterShortName);
  DecodeText(record, printer_config::kNameOffset, settings.PrinterName);
  DecodeText(record, printer_config::kResetCodesOffset, settings.PrinterResetCodes);
  DecodeText(record, printer_config::kSetupCodesOffset, settings.PrinterSetupCodes);
  return settings;
}

PrinterConfigRecord EncodePrinterConfig(const PrinterSettings& settings) {
  PrinterConfigRecord record{};
  EncodeText(settings.PrinterShortName, printer_config::kShortNameOffset, record);
  EncodeText(settings.PrinterName, printer_config::kNameOffset, record);
  EncodeText(settings.PrinterResetCodes, printer_config::kResetCodesOffset, record);
  EncodeText(settings.PrinterSetupCodes, printer_config::kSetupCodesOffset, record);
  return record;
}

const PrinterSettings& ThePrinterSettings() { return Settings(); }

void ResetPrinterSettings() { Settings() = DefaultPrinterSettings(); }

std::vector<std::string> PrinterConfigPlaces(const platform::ConfigFolders& folders) {
  std::vector<std::string> places = {kPrinterConfigFileName};
  // An empty user folder is skipped, so it never turns into a path at the root.
  if (!folders.user.empty()) places.push_back(folders.user + "/" + kPrinterConfigFileName);
  places.push_back(folders.system + "/" + kPrinterConfigFileName);
  return places;
}

std::string PrinterConfigInEffect(const platform::ConfigFolders& folders) {
  for (const std::string& place : PrinterConfigPlaces(folders)) {
    if (platform::TheFiles().FileExists(place)) return place;
  }
  return std::string();
}

int LoadPrinterSettings(const platform::ConfigFolders& folders, std::string& file) {
  ResetPrinterSettings();
  platform::Files& files = platform::TheFiles();
  file = PrinterConfigInEffect(folders);
  int handle = 0;
  // No file, or one that will not open, leaves the defaults and counts as success.
  if (file.empty() || files.OpenFile(file, handle) != platform::kIoOk) return platform::kIoOk;
  PrinterConfigRecord record{};
  std::size_t got = 0;
  int result = files.ReadFile(handle, record.data(), record.size(), got);
  // A read that succeeds but returns fewer bytes than a record is still an error.
  if (result == platform::kIoOk && got < record.size()) result = platform::kIoReadError;
  const int closed = files.CloseFile(handle);
  // A read error outranks a close error, and the handle is closed either way.
  if (result == platform::kIoOk) result = closed;
  // The settings change only after a clean read and close, so a failed load keeps the defaults set
  // at the start.
  if (result == platform::kIoOk) Settings() = DecodePrinterConfig(record);
  return result;
}

int LoadPrinterSettings() {
  std::string file;
  return LoadPrinterSettings(platform::TheConfigFolders(), file);
}

int LoadPrinterSettingsOrSayWhy(std::string& problem) {
  std::string file;
  const int result = LoadPrinterSettings(platform::TheConfigFolders(), file);
  if (result != platform::kIoOk) {
    problem = platform::ShownName(file) + ": input/output error " + std::to_string(result) +
              " reading the printer settings";
  }
  return result;
}

int PrinterModuleStartup(std::string& report) {
  OpenPrinterChannel();
  return LoadPrinterSettingsOrSayWhy(report);
}
