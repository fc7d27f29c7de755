#include "platform/printer/process_group.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

// Only calls that are safe in a signal handler from here on: no allocation, no stdio.

long long MonotonicMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void PauseMs(int milliseconds) {
  const timespec pause{0, milliseconds * 1000000L};
  ::nanosleep(&pause, nullptr);
}

// A directory entry as getdents64 returns it (the C library's readdir allocates).
struct DirectoryEntry {
  unsigned long long inode;
  long long next;
  unsigned short length;
  unsigned char type;
  char name[1];
};

// Whether /proc/NAME/stat shows a running (not a zombie) process of the group.
bool RunsInGroup(int proc, const char* name, pid_t group) {
  char path[32];
  int at = 0;
  for (const char* c = name; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9' || at > 20) return false;  // not a process
    path[at++] = *c;
  }
  for (const char* c = "/stat"; *c != '\0'; ++c) path[at++] = *c;
  path[at] = '\0';
  const int stat_file = ::openat(proc, path, O_RDONLY | O_CLOEXEC);
  if (stat_file < 0) return false;  // gone meanwhile
  char text[512];
  const ssize_t length = ::read(stat_file, text, sizeof text - 1);
  ::close(stat_file);
  if (length <= 0) return false;
  // "pid (name) state ppid pgrp ...": the name may hold anything but ends at the last ')'.
  ssize_t field = length - 1;
  while (field > 0 && text[field] != ')') --field;
  if (field + 2 >= length) return false;
  const char state = text[field + 2];
  ssize_t i = field + 3;
  for (int blanks = 0; i < length && blanks < 2; ++i) blanks += text[i] == ' ';  // past ppid
  long long process_group = 0;
  for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
    process_group = process_group * 10 + (text[i] - '0');
  }
  return process_group == group && state != 'Z' && state != 'X';
}

}  // namespace

bool GroupAlive(pid_t group) {
  if (::kill(-group, 0) != 0) return errno == EPERM;  // EPERM: there, but not ours to signal
  // Some process has the group, perhaps only zombies: look for one that is not.
  const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (proc < 0) return true;
  alignas(8) char entries[4096];
  bool alive = false;
  for (long n; !alive && (n = ::syscall(SYS_getdents64, proc, entries, sizeof entries)) > 0;) {
    for (long at = 0; at < n && !alive;) {
      const auto* entry = reinterpret_cast<const DirectoryEntry*>(entries + at);
      at += entry->length;
      alive = RunsInGroup(proc, entry->name, group);
    }
  }
  ::close(proc);
  return alive;
}

void EndProcessGroups(const pid_t* groups, int count) {
  for (int i = 0; i < count; ++i) {
    ::kill(-groups[i], SIGTERM);
    ::kill(-groups[i], SIGCONT);
  }
  const long long start = MonotonicMs();
  bool killed = false;
  for (;;) {
    bool any_alive = false;
    for (int i = 0; i < count && !any_alive; ++i) any_alive = GroupAlive(groups[i]);
    if (!any_alive) return;
    const long long waited = MonotonicMs() - start;
    if (!killed && waited >= kGroupGraceMs) {
      for (int i = 0; i < count; ++i) ::kill(-groups[i], SIGKILL);
      killed = true;
    }
    if (waited >= 2 * kGroupGraceMs) return;  // killed: nothing of it can act any more
    PauseMs(5);
  }
}

namespace {

volatile sig_atomic_t tracked[kMostTrackedGroups];

}  // namespace

bool TrackGroup(pid_t group) {
  static const int at_exit = std::atexit(EndTrackedGroups);
  (void)at_exit;
  for (volatile sig_atomic_t& place : tracked) {
    if (place == 0) {
      place = group;
      return true;
    }
  }
  return false;
}

void ForgetGroup(pid_t group) {
  for (volatile sig_atomic_t& place : tracked) {
    if (place == group) place = 0;
  }
}

// Forgotten only once ended: a signal that arrives meanwhile (a hang-up while the program ends
// because its terminal has gone) must find them still there, and wait for them too.
void EndTrackedGroups() {
  pid_t groups[kMostTrackedGroups];
  int count = 0;
  for (const volatile sig_atomic_t& place : tracked) {
    if (place != 0) groups[count++] = place;
  }
  EndProcessGroups(groups, count);
  for (int i = 0; i < count; ++i) ForgetGroup(groups[i]);
}

}  // namespace platform
