/*
 * Thin wrappers that pass each printer-channel call straight to the platform printer, plus the key
 * check the printer polls while it waits. When watching is on, the printer gets NoEscapeTyped,
 * which keeps the idle display running, shows the page and drains typed keys, answering false at
 * the first Esc.
 */
#include "reports/printer_channel.h"

#include "platform/platform.h"
#include "tui/idle.h"

namespace {

constexpr uint8_t kEscape = 27;

// Keys other than Esc would act on a screen that is not listening: they are dropped.
bool NoEscapeTyped() {
  tui::IdleUpdate();
  platform::TheDisplay().ShowPage();
  platform::Keyboard& keyboard = platform::TheKeyboard();
  // Reads waiting keys so none is left to act later; it stops at the first Esc and leaves any keys
  // after it unread.
  while (keyboard.KeyWaiting()) {
    if (keyboard.ReadKey().character == kEscape) return false;
  }
  return true;
}

}  // namespace

void OpenPrinterChannel() { platform::ThePrinter().OpenPrinter(); }

int PrinterChannelWrite(const uint8_t* bytes, std::size_t count) {
  return platform::ThePrinter().PrinterWrite(bytes, count);
}

int EndPrintJob() { return platform::ThePrinter().EndPrintJob(); }

void CancelPrintJob() { platform::ThePrinter().CancelPrintJob(); }

std::string PrinterChannelFailure() { return platform::ThePrinter().PrinterFailure(); }

void WatchKeysWhilePrinting(bool watching) {
  // Passing nullptr ends the watch.
  platform::ThePrinter().WatchPrinter(watching ? NoEscapeTyped : nullptr);
}
