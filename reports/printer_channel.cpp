#include "reports/printer_channel.h"

#include "platform/platform.h"

void OpenPrinterChannel() { platform::Machine().OpenPrinter(); }

int PrinterChannelWrite(const uint8_t* bytes, std::size_t count) {
  return platform::Machine().PrinterWrite(bytes, count);
}

int EndPrintJob() { return platform::Machine().EndPrintJob(); }
