#include "e2e/pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>  // login_tty
#include <vterm.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>

// The glyph table is header-only, so the harness reads the screen back without the platform
// library.
#include "../../platform/terminal/terminal_glyphs.h"

namespace e2e {
namespace {

long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Text-mode colour numbers count blue as 1 and red as 4, the emulator's palette the other way.
int TextModeColour(int ansi_index) {
  const int low = ansi_index & 7;
  return (ansi_index & 8) | (low & 2) | ((low & 1) << 2) | ((low & 4) >> 2);
}

// In the child, which leads a new session on the pseudo-terminal: like a shell,
// start the program as a job in its own foreground process group, then report how it ended as
// this process's exit status. Being a separate process group with a parent in the same
// session is what lets Ctrl-Z really stop the program.
[[noreturn]] void RunAsForegroundJob(
    const std::string& path, const std::string& term, bool ignore_hang_ups,
    const std::vector<std::pair<std::string, std::string>>& environment) {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE}) {
    signal(signal_number, SIG_DFL);
  }
  if (ignore_hang_ups) signal(SIGHUP, SIG_IGN);  // for this stand-in and, through exec, the program
  const rlimit no_core_files{0, 0};  // a test that ends the program with SIGSEGV leaves no core
  setrlimit(RLIMIT_CORE, &no_core_files);
  setenv("TERM", term.c_str(), 1);
  unsetenv("COLUMNS");
  unsetenv("LINES");
  unsetenv("NO_COLOR");
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    signal(SIGTTOU, SIG_IGN);  // taking the foreground from the background is otherwise stopped
    tcsetpgrp(STDIN_FILENO, getpid());
    signal(SIGTTOU, SIG_DFL);
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (job < 0) _exit(126);
  setpgid(job, job);
  for (int signal_number : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU})
    signal(signal_number, SIG_IGN);
  int status = 0;
  while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
  }
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

}  // namespace

struct EmulatorCallbacks {
  static int SetTermProp(VTermProp prop, VTermValue* value, void* user) {
    PtyTerminal& terminal = *static_cast<PtyTerminal*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) terminal.cursor_visible_ = value->boolean != 0;
    if (prop == VTERM_PROP_ALTSCREEN) terminal.alternate_screen_ = value->boolean != 0;
    return 1;
  }
  // Answers the emulator gives (to status queries) go back to the program, as a terminal's do.
  static void Output(const char* bytes, std::size_t length, void* user) {
    PtyTerminal& terminal = *static_cast<PtyTerminal*>(user);
    if (terminal.master_ >= 0) terminal.Send(std::string_view(bytes, length));
  }
  static constexpr VTermScreenCallbacks kScreen = {nullptr, nullptr, nullptr, SetTermProp,
                                                   nullptr, nullptr, nullptr, nullptr};
};

PtyTerminal::PtyTerminal(int columns, int rows) : columns_(columns), rows_(rows) {
  vterm_ = vterm_new(rows, columns);
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  vterm_screen_set_callbacks(screen_, &EmulatorCallbacks::kScreen, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
  vterm_output_set_callback(vterm_, EmulatorCallbacks::Output, this);
}

PtyTerminal::~PtyTerminal() {
  if (shell_ > 0 && !Exited()) {
    const pid_t program = ProgramPid();
    if (program > 0) kill(program, SIGKILL);
    kill(shell_, SIGKILL);
    waitpid(shell_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  vterm_free(vterm_);
}

void PtyTerminal::ShowBefore(std::string_view text) {
  vterm_input_write(vterm_, text.data(), text.size());
}

bool PtyTerminal::Start(const std::string& path, const std::string& term) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns_);
  size.ws_row = static_cast<unsigned short>(rows_);
  int slave = -1;
  if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) return false;
  // Read before the program exists, so that it cannot have changed them yet: a program that
  // leaves the terminal raw must never be compared with its own raw settings.
  tcgetattr(slave, &modes_before_);
  shell_ = fork();
  if (shell_ == 0) {
    close(master_);
    if (login_tty(slave) != 0) _exit(125);  // the pseudo-terminal as controlling terminal
    RunAsForegroundJob(path, term, ignore_hang_ups_, environment_);
  }
  close(slave);
  if (shell_ < 0) return false;
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  return true;
}

void PtyTerminal::Send(std::string_view bytes) {
  if (master_ < 0) return;
  const long long deadline = NowMs() + kDefaultTimeoutMs;
  while (!bytes.empty() && NowMs() < deadline) {
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      Pump(10);  // the program is not reading yet; let its output drain meanwhile
    } else {
      return;  // the program has gone
    }
  }
}

void PtyTerminal::Resize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  vterm_set_size(vterm_, rows, columns);
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(master_, TIOCSWINSZ, &size);  // the kernel tells the foreground job with SIGWINCH
}

void PtyTerminal::ResizeBlanking(int columns, int rows) {
  ShowBefore("\x1B[H\x1B[2J");
  Resize(columns, rows);
}

void PtyTerminal::HangUp() {
  if (master_ >= 0) close(master_);
  master_ = -1;
}

pid_t PtyTerminal::ProgramPid() const {
  const pid_t foreground = tcgetpgrp(master_);
  return foreground > 0 && foreground != shell_ ? foreground : 0;
}

void PtyTerminal::Signal(int signal_number) {
  WaitUntil([this] { return ProgramPid() != 0; }, kDefaultTimeoutMs);
  const pid_t program = ProgramPid();
  if (program > 0) kill(program, signal_number);
}

void PtyTerminal::Pump(int timeout_ms) {
  pollfd output{master_, POLLIN, 0};  // after a hang-up (no descriptor) this only waits
  if (poll(&output, 1, timeout_ms) <= 0) return;
  char bytes[8192];
  // Bounded, so that a program that never stops writing cannot keep a wait past its deadline.
  for (int chunk = 0; chunk < 64; ++chunk) {
    const ssize_t n = read(master_, bytes, sizeof bytes);
    if (n <= 0) return;  // nothing more for now, or the program's side is closed
    received_.append(bytes, static_cast<std::size_t>(n));
    vterm_input_write(vterm_, bytes, static_cast<std::size_t>(n));
  }
}

bool PtyTerminal::Exited() {
  if (exit_status_ >= 0) return true;
  int status = 0;
  if (waitpid(shell_, &status, WNOHANG) != shell_) return false;
  exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return true;
}

bool PtyTerminal::WaitUntil(const std::function<bool()>& condition, int timeout_ms) {
  const long long deadline = NowMs() + timeout_ms;
  for (;;) {
    if (condition()) return true;
    const long long left = deadline - NowMs();
    if (left <= 0) return false;
    if (Exited()) {
      Pump(0);
      return condition();
    }
    Pump(static_cast<int>(std::min<long long>(left, 20)));
  }
}

int PtyTerminal::WaitForExit(int timeout_ms) {
  const long long deadline = NowMs() + timeout_ms;
  while (!Exited()) {
    if (NowMs() >= deadline) return -1;
    Pump(20);
  }
  Pump(0);  // what it wrote last
  return exit_status_;
}

termios PtyTerminal::LineModes() const {
  termios modes{};
  tcgetattr(master_, &modes);
  return modes;
}

std::string PtyTerminal::TextAt(int column, int row, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1 + i}, &cell);
    const char32_t shown = cell.chars[0] == 0 ? U' ' : cell.chars[0];
    const uint8_t character = platform::CodePage437Of(shown);
    text += character == 0 ? '?' : static_cast<char>(character);
  }
  return text;
}

std::string PtyTerminal::RowText(int row) const { return TextAt(1, row, columns_); }

std::vector<std::string> PtyTerminal::Rows() const {
  std::vector<std::string> rows;
  for (int row = 1; row <= rows_; ++row) rows.push_back(RowText(row));
  return rows;
}

CellLook PtyTerminal::LookAt(int column, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  CellLook look;
  look.bold = cell.attrs.bold;
  look.underline = cell.attrs.underline != 0;
  look.reverse = cell.attrs.reverse;
  look.blink = cell.attrs.blink;
  const bool indexed = VTERM_COLOR_IS_INDEXED(&cell.fg) && VTERM_COLOR_IS_INDEXED(&cell.bg);
  if (indexed && !VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) && !VTERM_COLOR_IS_DEFAULT_BG(&cell.bg)) {
    look.attribute = TextModeColour(cell.fg.indexed.idx) +
                     16 * TextModeColour(cell.bg.indexed.idx) + (look.blink ? 128 : 0);
  }
  return look;
}

int PtyTerminal::AttributeAt(int column, int row) const { return LookAt(column, row).attribute; }

void PtyTerminal::CursorPosition(int& column, int& row) const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  column = position.col + 1;
  row = position.row + 1;
}

std::string PtyTerminal::Dump() const {
  std::string out = "\n";
  for (int row = 1; row <= rows_; ++row) {
    for (int column = 1; column <= columns_; ++column) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
      platform::AppendUtf8(out, cell.chars[0] == 0 ? U' ' : cell.chars[0]);
    }
    out += "|\n";
  }
  int column = 0, row = 0;
  CursorPosition(column, row);
  out += "cursor at column " + std::to_string(column) + " row " + std::to_string(row) +
         (cursor_visible_ ? ", visible" : ", hidden") +
         (alternate_screen_ ? "; alternate screen\n" : "; normal screen\n");
  return out;
}

bool SameLineModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

bool SetsAColour(std::string_view bytes) {
  for (std::size_t at = bytes.find("\x1B["); at != std::string_view::npos;
       at = bytes.find("\x1B[", at + 1)) {
    const std::size_t end = bytes.find_first_not_of("0123456789;:", at + 2);
    if (end == std::string_view::npos || bytes[end] != 'm') continue;
    int number = 0;
    for (std::size_t i = at + 2; i <= end; ++i) {
      if (i < end && bytes[i] >= '0' && bytes[i] <= '9') {
        number = number * 10 + (bytes[i] - '0');
        continue;
      }
      if ((number >= 30 && number <= 49) || (number >= 90 && number <= 107)) return true;
      number = 0;
    }
  }
  return false;
}

}  // namespace e2e
