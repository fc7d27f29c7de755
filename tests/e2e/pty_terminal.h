// End-to-end harness: runs a built program in a pseudo-terminal the way a shell runs a job,
// feeds everything it writes into libvterm (a real terminal emulator), and lets a test read the
// emulated screen back in the program's own terms (code page 437 characters, text-mode
// attributes), type keys as xterm sends them, resize the window and send signals. Every wait
// has a deadline.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace e2e {

// Keys as xterm sends them.
namespace xterm {
inline constexpr char kEnter[] = "\r";
inline constexpr char kEsc[] = "\x1B";
inline constexpr char kTab[] = "\t";
inline constexpr char kShiftTab[] = "\x1B[Z";
inline constexpr char kBackspace[] = "\x7F";
inline constexpr char kUp[] = "\x1B[A";
inline constexpr char kDown[] = "\x1B[B";
inline constexpr char kRight[] = "\x1B[C";
inline constexpr char kLeft[] = "\x1B[D";
inline constexpr char kHome[] = "\x1B[H";
inline constexpr char kEnd[] = "\x1B[F";
inline constexpr char kPgUp[] = "\x1B[5~";
inline constexpr char kPgDn[] = "\x1B[6~";
inline constexpr char kIns[] = "\x1B[2~";
inline constexpr char kDel[] = "\x1B[3~";
inline constexpr char kF1[] = "\x1BOP";
inline constexpr char kF2[] = "\x1BOQ";
inline constexpr char kF3[] = "\x1BOR";
inline constexpr char kF4[] = "\x1BOS";
inline constexpr char kF5[] = "\x1B[15~";
inline constexpr char kF6[] = "\x1B[17~";
inline constexpr char kF7[] = "\x1B[18~";
inline constexpr char kF8[] = "\x1B[19~";
inline constexpr char kF9[] = "\x1B[20~";
inline constexpr char kF10[] = "\x1B[21~";
inline constexpr char kAltP[] = "\x1Bp";
inline constexpr char kAltF1[] = "\x1B[1;3P";
inline constexpr char kCtrlZ[] = "\x1A";
}  // namespace xterm

// A cell's colours in the emulator as a text-mode attribute (foreground + 16 * background,
// + 128 when blinking), or kDefaultColours where the terminal's own colours show.
constexpr int kDefaultColours = -1;

struct CellLook {
  int attribute = kDefaultColours;
  bool bold = false, underline = false, reverse = false, blink = false;
};

constexpr int kDefaultTimeoutMs = 5000;

class PtyTerminal {
 public:
  explicit PtyTerminal(int columns = 80, int rows = 25);
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // Puts text on the screen before the program starts, as a shell would have printed it
  // (UTF-8, lines ended with "\r\n").
  void ShowBefore(std::string_view text);
  // Starts the program with TERM set to `term`, in its own process group in the foreground of
  // the terminal, under a small stand-in for a shell that reports how it ended.
  bool Start(const std::string& path, const std::string& term = "xterm-256color");
  // Makes Start run the program as nohup does, hang-ups ignored, so that only its reads can tell
  // it that the terminal has gone.
  void IgnoreHangUps() { ignore_hang_ups_ = true; }
  // Sets a variable for the program Start runs. NO_COLOR is otherwise unset there, so that the
  // tester's own setting cannot change what the program shows.
  void SetEnvironment(const std::string& name, const std::string& value) {
    environment_.emplace_back(name, value);
  }

  void Send(std::string_view bytes);
  void Resize(int columns, int rows);
  // Resizes as the terminals do that blank their screen then: only a program that redraws when
  // told of the new size shows again.
  void ResizeBlanking(int columns, int rows);
  // Closes the terminal's side, as closing a terminal window does: the kernel hangs up the line.
  // Nothing can be sent or read afterwards; WaitForExit still tells how the program ended.
  void HangUp();
  // Sends a signal to the program (the terminal's foreground job).
  void Signal(int signal_number);

  // Reads the program's output until the condition holds; false when the deadline passes or
  // the program ends first without it holding.
  bool WaitUntil(const std::function<bool()>& condition, int timeout_ms = kDefaultTimeoutMs);
  // Waits for the program to end: its exit code, 128 + the signal's number when a signal ended
  // it, -1 when it is still running at the deadline.
  int WaitForExit(int timeout_ms = kDefaultTimeoutMs);

  // The emulated screen; positions are 1-based.
  std::string TextAt(int column, int row, int length) const;  // code page 437 bytes
  std::string RowText(int row) const;
  std::vector<std::string> Rows() const;
  int AttributeAt(int column, int row) const;
  CellLook LookAt(int column, int row) const;
  bool CursorVisible() const { return cursor_visible_; }
  bool AlternateScreen() const { return alternate_screen_; }
  void CursorPosition(int& column, int& row) const;
  std::string Dump() const;  // the screen as text, for failure messages

  // Everything the program has written to the terminal so far.
  std::size_t BytesReceived() const { return received_.size(); }
  const std::string& Received() const { return received_; }
  // The terminal's line settings (canonical mode, echo, ...) as they are now, and as they were
  // before the program started.
  termios LineModes() const;
  const termios& LineModesBefore() const { return modes_before_; }
  // The process id of the program once it runs in the foreground; 0 before.
  pid_t ProgramPid() const;

 private:
  void Pump(int timeout_ms);  // reads what is there (waiting up to the timeout) into the emulator
  bool Exited();
  friend struct EmulatorCallbacks;

  int columns_, rows_;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int master_ = -1;
  pid_t shell_ = 0;  // the stand-in shell; the program is its child
  int exit_status_ = -1;
  termios modes_before_{};
  std::string received_;
  bool cursor_visible_ = true;
  bool alternate_screen_ = false;
  bool ignore_hang_ups_ = false;
  std::vector<std::pair<std::string, std::string>> environment_;
};

// Whether two sets of line settings agree on everything a program may change.
bool SameLineModes(const termios& a, const termios& b);
// Whether the bytes set a foreground or background colour (SGR 30 to 49 or 90 to 107).
bool SetsAColour(std::string_view bytes);

}  // namespace e2e
