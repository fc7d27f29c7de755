// A deadline for a test that waits on real processes or pipes: when a fault makes it wait for
// ever, the test program ends with a message instead of hanging until the test run's timeout.
#pragma once

#include <signal.h>
#include <unistd.h>

class Watchdog {
 public:
  explicit Watchdog(unsigned seconds) {
    struct sigaction action {};
    action.sa_handler = OnDeadline;
    ::sigaction(SIGALRM, &action, &before_);
    ::alarm(seconds);
  }
  ~Watchdog() {
    ::alarm(0);
    ::sigaction(SIGALRM, &before_, nullptr);
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  static void OnDeadline(int) {
    static const char kMessage[] = "\nwatchdog: the test was still waiting at its deadline\n";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    ::_exit(1);
  }

  struct sigaction before_ {};
};
