// What the kernel tells about a running program: its state, the CPU time it has used and how
// often it went to sleep of its own accord. Read from /proc, so the program needs no help of its
// own.
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace e2e {

// The state letter of a process in /proc: 'T' when stopped, 'Z' when it has ended but not been
// waited for, '?' when it is gone.
inline char ProcessState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t end_of_name = line.rfind(')');
  return end_of_name == std::string::npos || end_of_name + 2 >= line.size() ? '?'
                                                                            : line[end_of_name + 2];
}

inline bool ProcessEnded(pid_t pid) {
  const char state = ProcessState(pid);
  return state == 'Z' || state == 'X' || state == '?';
}

// CPU time the process has used, in nanoseconds (scheduler statistics, not clock ticks); -1 when
// the process is gone.
inline long long CpuNanoseconds(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long on_cpu_ns = -1;
  schedstat >> on_cpu_ns;
  return on_cpu_ns;
}

// How often the process has gone to sleep of its own accord: its wake-ups.
inline long long VoluntarySwitches(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stoll(line.substr(24));
  }
  return -1;
}

// Waits up to `timeout_ms` for the process to end, noting the CPU time it has used at every look
// in `cpu_last`. Watches the process itself: the terminal's own waits stop at the session
// leader's end, which a hang-up brings before the program's.
inline bool WaitForProcessEnd(pid_t pid, int timeout_ms, long long& cpu_last) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    if (ProcessEnded(pid)) return true;
    cpu_last = std::max(cpu_last, CpuNanoseconds(pid));
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace e2e
