#include "reports/printer_channel.h"

#include "platform/platform.h"

void OpenPrinterChannel() { platform::ThePrinter().OpenPrinter(); }

int PrinterChannelWrite(const uint8_t* bytes, std::size_t count) {
  return platform::ThePrinter().PrinterWrite(bytes, count);
}

int EndPrintJob() { return platform::ThePrinter().EndPrintJob(); }
