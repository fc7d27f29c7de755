// The machine on a real terminal: the text page is drawn on the terminal, the terminal's keys
// become keyboard key codes, the bell stands in for the speaker and the printer port chooses
// where printed bytes go.
#include <errno.h>  // program_invocation_short_name
#include <linux/kd.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/machines/local_clock.h"
#include "platform/printer/pdf_printer_file.h"
#include "platform/printer/printer_port.h"
#include "platform/printer/process_group.h"
#include "platform/terminal/terminal.h"
#include "platform/terminal/terminal_input.h"
#include "platform/terminal/terminal_profile.h"
#include "platform/terminal/terminal_session.h"
#include "platform/terminal/terminal_writer.h"

namespace platform {
namespace {

[[noreturn]] void TerminalLost() {
  EndTrackedGroups();  // no spooler may outlive us, least of all with half a job
  LeaveTerminalSession();
  std::fprintf(stderr, "%s: the terminal has gone away\n", program_invocation_short_name);
  std::_Exit(1);
}

class TerminalBackend final : public Backend {
 public:
  explicit TerminalBackend(const TerminalProfile& profile)
      : profile_(profile), writer_(!profile.colour, profile.cursor) {
    BlankPage(page_);
    ReadWindowSize();
  }

  uint8_t VideoMode() override { return profile_.colour ? kColourMode : kMonochromeMode; }
  uint8_t* Page() override { return page_; }

  bool KeyWaiting() override {
    pollfd keyboard{STDIN_FILENO, POLLIN, 0};
    if (::poll(&keyboard, 1, 0) > 0) ReadTerminal();
    input_.Decode(SteadyMs());
    return input_.HasKey();
  }

  KeyCode ReadKey() override {
    while (!KeyWaiting()) {
      Present();
      Wait(-1);
    }
    const KeyCode key = input_.PopKey();
    // Ins switches insert mode in the keyboard flags as the BIOS does.
    if (key.character == 0 && key.scan == kInsScan) insert_flag_ ^= kInsertFlag;
    return key;
  }

  void WaitForInput(int timeout_ms) override {
    Present();
    // Caps Lock and Num Lock send nothing: where their state can be read, look again soon.
    if (!KeyWaiting()) Wait(timeout_ms, console_locks_);
  }

  uint8_t KeyboardFlags() override { return insert_flag_ | LockFlags(); }

  DateTime Now() override { return LocalNow(); }

  void Delay(int milliseconds) override {
    Present();
    timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (milliseconds > 0 && ::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
  }

  // The terminal bell stands in for the speaker: one ring when a tone starts after silence.
  void Sound(int hertz) override {
    if (hertz > 0 && !sounding_) {
      Present();
      Send(profile_.ring);
    }
    sounding_ = hertz > 0;
  }
  void NoSound() override { sounding_ = false; }

  std::string ProgramPath() override {
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
  }

  void OpenPrinter() override {
    const char* variable = std::getenv(kPrinterVariable);
    const std::string setting = variable != nullptr ? variable : "";
    if (IsPdfPrinterFile(setting)) {
      pdf_printer_.emplace(setting);
    } else {
      printer_.emplace(
          setting, PrinterDeadlines{}, [this] { return !PrinterWatch() || PrinterWatch()(); },
          [this](int slice_ms) {
            if (!PrinterWatch()) return KeyWatch{-1, slice_ms};
            return KeyWatch{STDIN_FILENO, input_.SleepMs(slice_ms, SteadyMs())};
          });
    }
  }
  int PrinterWrite(const uint8_t* bytes, std::size_t count) override {
    if (pdf_printer_) {
      pdf_printer_->Write(bytes, count);
      return kIoOk;
    }
    return printer_ ? printer_->Write(bytes, count) : kIoDeviceWriteFault;
  }
  int EndPrintJob() override {
    if (pdf_printer_) return pdf_printer_->EndJob();
    return printer_ ? printer_->EndJob() : kIoOk;
  }
  void CancelPrintJob() override {
    if (pdf_printer_) pdf_printer_->CancelJob();
    if (printer_) printer_->CancelJob();
  }
  std::string PrinterFailure() override {
    if (pdf_printer_) return pdf_printer_->Failure();
    return printer_ ? printer_->Failure() : std::string("no printer found");
  }

  void ShowPage() override { Present(); }

 private:
  // Shows the page and cursor: only what changed, in one write. While the window is smaller
  // than the page a notice asks for a larger one and the program waits.
  void Present() {
    ApplyEvents(TakeTerminalEvents());
    while (!WindowLargeEnough()) WaitForLargerWindow();
    Send(writer_.Frame(page_, Cursor()));
  }

  // Sleeps until a key arrives, a signal wants attention or the timeout passes (-1: no
  // timeout); an unfinished escape sequence shortens the sleep to when it counts as complete.
  void Wait(int timeout_ms, bool looking_at_locks = false) {
    // A spooler left to finish is ended when its time is up, also while the planner idles.
    if (printer_) {
      printer_->EndOverdueSpoolers();
      const int overdue_ms = printer_->MsUntilOverdue();
      if (overdue_ms >= 0 && (timeout_ms < 0 || overdue_ms < timeout_ms)) timeout_ms = overdue_ms;
    }
    timeout_ms = input_.SleepMs(timeout_ms, SteadyMs(), looking_at_locks);
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {TerminalWakeDescriptor(), POLLIN, 0}};
    if (::poll(watched, 2, timeout_ms) <= 0) return;  // timeout, or a signal handled meanwhile
    if (watched[1].revents != 0) ApplyEvents(TakeTerminalEvents());
    if (watched[0].revents != 0) ReadTerminal();
  }

  void ReadTerminal() {
    char bytes[4096];
    const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (n > 0) {
      input_.Append(bytes, static_cast<std::size_t>(n), SteadyMs());
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      TerminalLost();  // end of input on a terminal: it hung up
    }
  }

  void ApplyEvents(const TerminalEvents& events) {
    if (events.resized) {
      ReadWindowSize();
      writer_.Invalidate();  // terminals reflow or clear differently when resized
    }
    if (events.resumed) writer_.Invalidate();
  }

  void ReadWindowSize() {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
      columns_ = size.ws_col;
      rows_ = size.ws_row;
    }
    writer_.PlaceIn(columns_, rows_);
  }

  // A terminal that reports no size (0x0) is taken to be large enough.
  bool WindowLargeEnough() const {
    return (columns_ == 0 && rows_ == 0) || (columns_ >= kColumns && rows_ >= kRows);
  }

  // Shows the notice and waits for the window to grow. Keys typed meanwhile are dropped: they
  // were typed at a screen nobody could see.
  void WaitForLargerWindow() {
    writer_.Invalidate();
    Send(SizeNotice());
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {TerminalWakeDescriptor(), POLLIN, 0}};
    if (::poll(watched, 2, -1) <= 0) return;
    if (watched[0].revents != 0) {
      ReadTerminal();
      input_.Discard();
    }
    if (watched[1].revents != 0) ApplyEvents(TakeTerminalEvents());
  }

  std::string SizeNotice() const {
    const std::string lines[] = {
        "Please enlarge this window",
        "to at least 80 columns",
        "and 25 rows (now " + std::to_string(columns_) + "x" + std::to_string(rows_) + ").",
    };
    std::string notice = "\x1B[0m\x1B[H\x1B[2J" + profile_.cursor.hide;
    for (int i = 0; i < 3; ++i) notice += "\x1B[" + std::to_string(i + 1) + ";1H" + lines[i];
    return notice;
  }

  void Send(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else if (n < 0 && errno == EAGAIN) {
        pollfd output{STDOUT_FILENO, POLLOUT, 0};
        ::poll(&output, 1, 100);
      } else if (n == 0 || errno != EINTR) {
        TerminalLost();
      }
    }
  }

  // Caps Lock and Num Lock as the Linux console knows them; other terminals do not tell.
  uint8_t LockFlags() {
    if (!console_locks_) return 0;
    char locks = 0;
    if (::ioctl(STDIN_FILENO, KDGKBLED, &locks) != 0) {
      console_locks_ = false;
      return 0;
    }
    return ((locks & K_CAPSLOCK) ? kCapsLockFlag : 0) | ((locks & K_NUMLOCK) ? kNumLockFlag : 0);
  }

  const TerminalProfile& profile_;
  CellDiffWriter writer_;
  TerminalInput input_;
  uint8_t page_[kPageBytes];
  uint8_t insert_flag_ = 0;
  bool sounding_ = false;
  bool console_locks_ = true;
  int columns_ = 0, rows_ = 0;
  std::optional<PrinterPort> printer_;
  std::optional<PdfPrinterFile> pdf_printer_;  // instead of the port, for a ".pdf" destination
};

}  // namespace

int RunOnTerminal(int (*program)(), int (*before_screen)(std::string& report)) {
  const char* name = program_invocation_short_name;
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: standard input and output must be a terminal\n", name);
    return 1;
  }
  TerminalProfile profile;
  std::string error;
  if (!LoadTerminalProfile(nullptr, profile, error)) {
    std::fprintf(stderr, "%s: %s\n", name, error.c_str());
    return 1;
  }
  TerminalBackend backend(profile);
  Install(&backend);
  std::string report;
  int exit_code = before_screen != nullptr ? before_screen(report) : 0;
  if (exit_code != 0 || !EnterTerminalSession(profile, error)) {
    Install(nullptr);
    std::fprintf(stderr, "%s: %s\n", name, exit_code != 0 ? report.c_str() : error.c_str());
    return exit_code != 0 ? exit_code : 1;
  }
  std::atexit(LeaveTerminalSession);  // also when something on the way calls exit()
  exit_code = program();
  Install(nullptr);
  LeaveTerminalSession();
  return exit_code;
}

}  // namespace platform
