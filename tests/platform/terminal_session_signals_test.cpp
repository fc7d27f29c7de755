// Which signal actions the terminal session sets while it holds the terminal, and that leaving
// puts back exactly the ones found. Each case runs in a child process of its own with a
// pseudo-terminal as its standard input and output, since the actions and the terminal belong
// to the whole process.
#include "platform/terminal/terminal_session.h"

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <string>

namespace {

void CallerHandler(int) {}

// The flags of a default or ignoring action mean nothing (the C library adds one of its own
// when it sets any action).
bool SameAction(const struct sigaction& a, const struct sigaction& b) {
  const bool handled = a.sa_handler != SIG_DFL && a.sa_handler != SIG_IGN;
  return a.sa_handler == b.sa_handler && (!handled || a.sa_flags == b.sa_flags);
}

struct sigaction ActionOf(int signal_number) {
  struct sigaction action {};
  ::sigaction(signal_number, nullptr, &action);
  return action;
}

// Runs `check` in a child whose standard input and output are a pseudo-terminal, inside a
// terminal session; the child's answer is the first signal number the check found wrong, or 0.
int FirstWrongSignal(const std::function<void()>& before,
                     const std::function<int(const struct sigaction (&)[NSIG])>& check) {
  const pid_t child = ::fork();
  if (child == 0) {
    int controller = -1, line = -1;
    if (::openpty(&controller, &line, nullptr, nullptr, nullptr) != 0) ::_exit(255);
    ::dup2(line, STDIN_FILENO);
    ::dup2(line, STDOUT_FILENO);
    before();
    struct sigaction found[NSIG];
    for (int s = 1; s < NSIG; ++s) found[s] = ActionOf(s);
    platform::TerminalProfile profile;  // nothing to send: the modes and the signals count
    std::string error;
    if (!platform::EnterTerminalSession(profile, error)) ::_exit(254);
    ::_exit(check(found));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

TEST(TerminalSessionSignals, EveryRealTimeSignalGivesTheTerminalBack) {
  const int wrong = FirstWrongSignal([] {}, [](const struct sigaction (&)[NSIG]) {
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) {
      if (ActionOf(s).sa_handler == SIG_DFL) return s;
    }
    return 0;
  });
  EXPECT_EQ(wrong, 0) << "signal " << wrong << " would end the program with the terminal raw";
}

// Started under nohup, or by a shell without job control: what the caller ignored stays ignored,
// so a hang-up or an interrupt meant for others does not end the program.
TEST(TerminalSessionSignals, ASignalIgnoredAtTheStartStaysIgnored) {
  const int wrong = FirstWrongSignal(
      [] {
        for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGRTMIN}) std::signal(s, SIG_IGN);
      },
      [](const struct sigaction (&)[NSIG]) {
        for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGRTMIN}) {
          if (ActionOf(s).sa_handler != SIG_IGN) return s;
        }
        return 0;
      });
  EXPECT_EQ(wrong, 0) << strsignal(wrong);
}

TEST(TerminalSessionSignals, LeavingPutsBackEveryActionItFound) {
  const int wrong = FirstWrongSignal(
      [] {
        struct sigaction own {};
        own.sa_handler = CallerHandler;
        own.sa_flags = SA_RESTART;
        sigemptyset(&own.sa_mask);
        for (int s : {SIGTERM, SIGUSR1, SIGWINCH, SIGCONT}) ::sigaction(s, &own, nullptr);
        std::signal(SIGHUP, SIG_IGN);
      },
      [](const struct sigaction (&found)[NSIG]) {
        platform::LeaveTerminalSession();
        for (int s = 1; s < NSIG; ++s) {
          if (!SameAction(ActionOf(s), found[s])) return s;
        }
        return 0;
      });
  EXPECT_EQ(wrong, 0) << strsignal(wrong);
}

}  // namespace
