#include "platform/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/platform.h"

extern char** environ;

namespace platform {
namespace {

// How often a write that waits for a busy spooler looks whether it has ended instead.
constexpr int kSpoolerCheckMs = 50;

bool IsProgram(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

bool OnSearchPath(const std::string& program, const std::string& search_path) {
  std::size_t start = 0;
  while (start <= search_path.size()) {
    std::size_t end = search_path.find(':', start);
    if (end == std::string::npos) end = search_path.size();
    const std::string folder = search_path.substr(start, end - start);
    if (IsProgram((folder.empty() ? "." : folder) + "/" + program)) return true;
    start = end + 1;
  }
  return false;
}

// Device nodes are made by the system, never by a typing mistake in the setting.
bool IsUnderDev(const std::string& path) { return path.rfind("/dev/", 0) == 0; }

bool WriteAll(int output, const uint8_t* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(output, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string DefaultPrinterSetting(const std::string& device, const std::string& search_path) {
  struct stat info {};
  if (::stat(device.c_str(), &info) == 0) return device;
  if (OnSearchPath("lp", search_path)) return "|lp -o raw";
  if (OnSearchPath("lpr", search_path)) return "|lpr -l";
  return "";
}

PrinterPort::PrinterPort(std::string setting) : setting_(std::move(setting)) {
  // A pipe or socket destination whose reader has gone must make the write fail, not end the
  // planner.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, nullptr);
}

PrinterPort::~PrinterPort() { EndJob(); }

int PrinterPort::Write(const uint8_t* bytes, std::size_t count) {
  if (!job_open_) StartJob();
  if (destination_.empty()) return job_result_ = kIoDeviceWriteFault;
  if (destination_[0] == '|') return WriteToSpooler(bytes, count);
  return WriteToPath(bytes, count);
}

int PrinterPort::EndJob() {
  if (!job_open_) return kIoOk;
  job_open_ = false;
  const bool spooled = spooler_input_ >= 0;
  if (output_ >= 0) {
    ::close(output_);  // the spooler's end of input
    output_ = -1;
  }
  if (spooled && !SpoolerTookAll() && job_result_ == kIoOk) job_result_ = kIoDeviceWriteFault;
  return job_result_;
}

bool PrinterPort::SpoolerRunning() {
  if (spooler_ < 0) return false;
  int status = 0;
  const pid_t waited = ::waitpid(spooler_, &status, WNOHANG);
  if (waited == 0) return true;
  spooler_status_ = waited > 0 ? status : -1;
  spooler_ = -1;
  return false;
}

bool PrinterPort::SpoolerTookAll() {
  if (spooler_ > 0) {
    int status = 0;
    pid_t waited;
    while ((waited = ::waitpid(spooler_, &status, 0)) < 0 && errno == EINTR) {
    }
    spooler_status_ = waited > 0 ? status : -1;
    spooler_ = -1;
  }
  int unread = 0;
  const bool counted = ::ioctl(spooler_input_, FIONREAD, &unread) == 0;
  ::close(spooler_input_);
  spooler_input_ = -1;
  return counted && unread == 0 && spooler_status_ != -1 && WIFEXITED(spooler_status_) &&
         WEXITSTATUS(spooler_status_) == 0;
}

void PrinterPort::StartJob() {
  job_open_ = true;
  job_result_ = kIoOk;
  if (setting_.empty()) {
    const char* search_path = std::getenv("PATH");
    destination_ = DefaultPrinterSetting(kDefaultPrinterDevice, search_path ? search_path : "");
  } else {
    destination_ = setting_;
  }
  // A device or file is opened by the write.
  if (!destination_.empty() && destination_[0] == '|') StartSpooler(destination_.substr(1));
}

void PrinterPort::StartSpooler(const std::string& command) {
  int pipe_ends[2];
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
    job_result_ = kIoDeviceWriteFault;
    return;
  }
  spooler_input_ = pipe_ends[0];
  output_ = pipe_ends[1];
  spooler_status_ = -1;
  // Only the planner's end waits no longer than it must: the spooler may end while it is full.
  ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);

  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], STDIN_FILENO);
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // The spooler starts with ordinary signal handling, not with the planner's ignored SIGPIPE
  // and SIGXFSZ or whatever the planner happens to block.
  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  sigset_t signals;
  ::sigemptyset(&signals);
  ::posix_spawnattr_setsigmask(&attributes, &signals);
  ::sigaddset(&signals, SIGPIPE);
  ::sigaddset(&signals, SIGXFSZ);
  ::posix_spawnattr_setsigdefault(&attributes, &signals);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::string shell = "sh", option = "-c", text = command;
  char* arguments[] = {shell.data(), option.data(), text.data(), nullptr};
  pid_t child = -1;
  const int spawned = ::posix_spawn(&child, "/bin/sh", &actions, &attributes, arguments, environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::posix_spawnattr_destroy(&attributes);
  if (spawned != 0) {
    job_result_ = kIoDeviceWriteFault;
    return;
  }
  spooler_ = child;
}

// A job the spooler stopped reading cannot be resumed: it stays failed until it ends.
int PrinterPort::WriteToSpooler(const uint8_t* bytes, std::size_t count) {
  std::size_t done = 0;
  while (job_result_ == kIoOk && done < count) {
    const ssize_t n = ::write(output_, bytes + done, count - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EAGAIN && SpoolerRunning()) {
      pollfd room{output_, POLLOUT, 0};
      ::poll(&room, 1, kSpoolerCheckMs);
    } else if (n >= 0 || errno != EINTR) {
      job_result_ = kIoDeviceWriteFault;
    }
  }
  return job_result_;
}

int PrinterPort::WriteToPath(const uint8_t* bytes, std::size_t count) {
  if (output_ < 0) {
    const int flags =
        O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | (IsUnderDev(destination_) ? 0 : O_CREAT);
    output_ = ::open(destination_.c_str(), flags, 0644);
    if (output_ < 0) return job_result_ = kIoDeviceWriteFault;
  }
  if (WriteAll(output_, bytes, count)) return job_result_ = kIoOk;
  const bool full = errno == ENOSPC || errno == EDQUOT || errno == EFBIG;
  ::close(output_);
  output_ = -1;
  if (!full) return job_result_ = kIoDeviceWriteFault;
  return job_result_ = IsUnderDev(destination_) ? kIoPrinterOutOfPaper : kIoDiskFull;
}

}  // namespace platform
