#include "reports/printer_settings.h"

#include <algorithm>
#include <string_view>

#include "platform/platform.h"

namespace {

PrinterSettings& Settings() {
  static PrinterSettings settings = DefaultPrinterSettings();
  return settings;
}

template <std::size_t Capacity>
void DecodeText(const PrinterConfigRecord& record, std::size_t offset, ShortString<Capacity>& text) {
  const std::size_t length = std::min<std::size_t>(record[offset], Capacity);
  text = std::string_view(reinterpret_cast<const char*>(&record[offset + 1]), length);
}

template <std::size_t Capacity>
void EncodeText(const ShortString<Capacity>& text, std::size_t offset, PrinterConfigRecord& record) {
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

int LoadPrinterSettings() {
  ResetPrinterSettings();
  platform::Files& files = platform::TheFiles();
  int handle = 0;
  // A folder of that name cannot be opened as a file: the defaults, as for a missing file.
  if (!files.FileExists(kPrinterConfigFileName) ||
      files.OpenFile(kPrinterConfigFileName, handle) != platform::kIoOk) {
    return platform::kIoOk;
  }
  PrinterConfigRecord record{};
  std::size_t got = 0;
  int result = files.ReadFile(handle, record.data(), record.size(), got);
  if (result == platform::kIoOk && got < record.size()) result = platform::kIoReadError;
  const int closed = files.CloseFile(handle);
  if (result == platform::kIoOk) result = closed;
  if (result == platform::kIoOk) Settings() = DecodePrinterConfig(record);
  return result;
}

int PrinterModuleStartup(std::string& report) {
  OpenPrinterChannel();
  const int result = LoadPrinterSettings();
  if (result != platform::kIoOk) {
    report = std::string(kPrinterConfigFileName) + ": input/output error " +
             std::to_string(result) + " reading the printer settings";
  }
  return result;
}
