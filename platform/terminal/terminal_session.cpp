#include "platform/terminal/terminal_session.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/printer/process_group.h"

namespace platform {
namespace {

// Everything the signal handlers touch is plain static data set up before they are installed,
// and they only call functions that are safe in a handler (write, tcsetattr, sigaction, raise,
// kill, and the ending of spoolers' process groups, built for it).
constexpr std::size_t kSequenceCapacity = 512;
struct Sequence {
  char bytes[kSequenceCapacity];
  std::size_t length;
};

termios original_modes;
termios program_modes;
Sequence enter_sequence;
Sequence leave_sequence;
volatile sig_atomic_t active = 0;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t resumed = 0;
volatile sig_atomic_t continuations = 0;
int wake_pipe[2] = {-1, -1};

// Besides suspension, resumption and resizing: every signal whose default action ends the
// program (the real-time signals too), for which the terminal is given back before the signal
// does what it would have done.
constexpr int kWatchedSignals[] = {
    SIGTERM,   SIGHUP,  SIGINT,  SIGQUIT, SIGSEGV, SIGABRT, SIGBUS,    SIGFPE,  SIGILL,
    SIGUSR1,   SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGSYS, SIGTRAP, SIGPOLL,
    SIGSTKFLT, SIGPWR,  SIGTSTP, SIGCONT, SIGWINCH};
// Ignored while the program holds the terminal: a write past the file-size limit then fails
// with an error the save reports instead of ending the program. (SIGPIPE is ignored for the
// whole run by the printer port, whose pipe to a spooler is the one that can break.)
constexpr int kIgnoredSignals[] = {SIGXFSZ};

template <std::size_t N>
bool Listed(const int (&signals)[N], int signal_number) {
  return std::find(signals, signals + N, signal_number) != signals + N;
}

bool Watched(int signal_number) {
  return (signal_number >= SIGRTMIN && signal_number <= SIGRTMAX) ||
         Listed(kWatchedSignals, signal_number);
}

bool Ignored(int signal_number) { return Listed(kIgnoredSignals, signal_number); }

struct sigaction previous_actions[NSIG];

void WriteAll(const Sequence& sequence) {
  std::size_t done = 0;
  while (done < sequence.length) {
    const ssize_t n = ::write(STDOUT_FILENO, sequence.bytes + done, sequence.length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone; nothing more can be done
    done += static_cast<std::size_t>(n);
  }
}

void PutTerminalBack() {
  WriteAll(leave_sequence);
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &original_modes);
}

void TakeTerminalOver() {
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &program_modes);
  WriteAll(enter_sequence);
}

void Wake() {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(wake_pipe[1], &byte, 1);  // full pipe: already awake
}

void SetAction(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal_number, &action, nullptr);
}

void OnEndingSignal(int signal_number) {
  EndTrackedGroups();  // waits (at most about 2 s) until no spooler of ours can print
  if (active) {
    active = 0;
    PutTerminalBack();
  }
  // Delivered with its default action as soon as this handler returns.
  SetAction(signal_number, SIG_DFL);
  ::raise(signal_number);
}

void OnContinue(int) {
  const int saved_errno = errno;
  ++continuations;
  if (active) TakeTerminalOver();
  resumed = 1;
  Wake();
  errno = saved_errno;
}

// Ctrl-Z: give the terminal back, stop as the shell expects, and take it again on resumption.
void OnSuspend(int) {
  const int saved_errno = errno;
  const sig_atomic_t continuations_before = continuations;
  if (active) PutTerminalBack();
  SetAction(SIGTSTP, SIG_DFL);
  sigset_t suspend;
  sigemptyset(&suspend);
  sigaddset(&suspend, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &suspend, nullptr);
  ::raise(SIGTSTP);  // stops here until SIGCONT; an orphaned process group is not stopped
  SetAction(SIGTSTP, OnSuspend);
  if (continuations == continuations_before) {  // not stopped, so OnContinue did not run
    if (active) TakeTerminalOver();
    resumed = 1;
    Wake();
  }
  errno = saved_errno;
}

void OnResize(int) {
  const int saved_errno = errno;
  resized = 1;
  Wake();
  errno = saved_errno;
}

bool Store(const std::string& text, Sequence& sequence) {
  if (text.size() > kSequenceCapacity) return false;
  std::memcpy(sequence.bytes, text.data(), text.size());
  sequence.length = text.size();
  return true;
}

termios ProgramModes(const termios& original) {
  termios modes = original;
  modes.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  modes.c_oflag &= ~OPOST;
  modes.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN);  // ISIG stays for Ctrl-Z
  modes.c_cflag = (modes.c_cflag & ~(CSIZE | PARENB)) | CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  // The PC delivers Ctrl-C and Ctrl-\ to the program, which reads them as keys.
  modes.c_cc[VINTR] = _POSIX_VDISABLE;
  modes.c_cc[VQUIT] = _POSIX_VDISABLE;
  return modes;
}

using Handler = void (*)(int);

Handler HandlerFor(int signal_number) {
  switch (signal_number) {
    case SIGTSTP: return OnSuspend;
    case SIGCONT: return OnContinue;
    case SIGWINCH: return OnResize;
    default: return OnEndingSignal;
  }
}

// Returns the signal mask from before.
sigset_t BlockWatchedSignals() {
  sigset_t set, before;
  sigemptyset(&set);
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (Watched(signal_number)) sigaddset(&set, signal_number);
  }
  ::sigprocmask(SIG_BLOCK, &set, &before);
  return before;
}

}  // namespace

bool EnterTerminalSession(const TerminalProfile& profile, std::string& error) {
  if (::tcgetattr(STDIN_FILENO, &original_modes) != 0) {
    error = std::string("cannot read the terminal's modes: ") + std::strerror(errno);
    return false;
  }
  if (!Store(profile.enter, enter_sequence) || !Store(profile.leave, leave_sequence)) {
    error = "the terminal's set-up sequences are too long";
    return false;
  }
  if (::pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    error = std::string("cannot create a pipe: ") + std::strerror(errno);
    return false;
  }
  program_modes = ProgramModes(original_modes);
  if (::tcsetattr(STDIN_FILENO, TCSADRAIN, &program_modes) != 0) {
    error = std::string("cannot set the terminal's modes: ") + std::strerror(errno);
    ::close(wake_pipe[0]);
    ::close(wake_pipe[1]);
    return false;
  }
  resized = resumed = 0;
  active = 1;
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (!Watched(signal_number) && !Ignored(signal_number)) continue;
    ::sigaction(signal_number, nullptr, &previous_actions[signal_number]);
    if (Ignored(signal_number)) {
      SetAction(signal_number, SIG_IGN);
      continue;
    }
    // A signal the caller chose to ignore (nohup, a shell without job control) stays ignored.
    const Handler handler = HandlerFor(signal_number);
    const bool ignorable = handler == OnEndingSignal || handler == OnSuspend;
    if (ignorable && previous_actions[signal_number].sa_handler == SIG_IGN) continue;
    SetAction(signal_number, handler);
  }
  WriteAll(enter_sequence);
  return true;
}

void LeaveTerminalSession() {
  const sigset_t mask_before = BlockWatchedSignals();
  if (active) {
    active = 0;
    PutTerminalBack();
    for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
      if (Watched(signal_number) || Ignored(signal_number)) {
        ::sigaction(signal_number, &previous_actions[signal_number], nullptr);
      }
    }
    ::close(wake_pipe[0]);
    ::close(wake_pipe[1]);
    wake_pipe[0] = wake_pipe[1] = -1;
  }
  // A termination that arrived meanwhile now takes effect with the terminal already given back.
  ::sigprocmask(SIG_SETMASK, &mask_before, nullptr);
}

int TerminalWakeDescriptor() { return wake_pipe[0]; }

TerminalEvents TakeTerminalEvents() {
  char drain[64];
  while (::read(wake_pipe[0], drain, sizeof drain) > 0) {
  }
  // Each flag is cleared only after it was seen set, so a signal in between is never lost.
  TerminalEvents events;
  if (resized) {
    resized = 0;
    events.resized = true;
  }
  if (resumed) {
    resumed = 0;
    events.resumed = true;
  }
  return events;
}

}  // namespace platform
