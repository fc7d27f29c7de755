#include "platform/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/code_page_text.h"
#include "platform/local_clock.h"
#include "platform/platform.h"

extern char** environ;

namespace platform {
namespace {

// How long a cancelled spooler has to end on SIGTERM while its input stays open, before it is
// killed outright: closing the input first would hand it a complete-looking job.
constexpr int kSpoolerStopMs = 1000;
// The most of a spooler's complaint kept: one status line's worth and then some.
constexpr std::size_t kComplaintLength = 200;

// The process group of a spooler still taking a job; 0 when there is none.
volatile sig_atomic_t unfinished_spooler_group = 0;

bool IsProgram(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// An empty entry stands for the current directory in a shell, but a printer command found
// there would be whatever the directory holds, so only named folders are looked in.
bool OnSearchPath(const std::string& program, const std::string& search_path) {
  std::size_t start = 0;
  while (start <= search_path.size()) {
    std::size_t end = search_path.find(':', start);
    if (end == std::string::npos) end = search_path.size();
    const std::string folder = search_path.substr(start, end - start);
    if (!folder.empty() && IsProgram(folder + "/" + program)) return true;
    start = end + 1;
  }
  return false;
}

// Device nodes are made by the system, never by a typing mistake in the setting.
bool IsUnderDev(const std::string& path) { return path.rfind("/dev/", 0) == 0; }

// Waits for one of the descriptors or the slice, without being ended by a signal.
void WaitOn(int output, int complaints, int slice_ms) {
  pollfd watched[2] = {{output, POLLOUT, 0}, {complaints, POLLIN, 0}};
  ::poll(watched, 2, slice_ms);
}

std::string ErrorText(const std::string& what) { return what + ": " + std::strerror(errno); }

// Best effort: a file that cannot be cut keeps the bytes, where the user finds them.
void CutBack(int file, long long size) {
  [[maybe_unused]] const int cut = ::ftruncate(file, static_cast<off_t>(size));
}

}  // namespace

std::string DefaultPrinterSetting(const std::string& device, const std::string& search_path) {
  struct stat info {};
  if (::stat(device.c_str(), &info) == 0) return device;
  if (OnSearchPath("lp", search_path)) return "|lp -o raw";
  if (OnSearchPath("lpr", search_path)) return "|lpr -l";
  return "";
}

PrinterPort::PrinterPort(std::string setting, PrinterDeadlines deadlines,
                         std::function<bool()> watch)
    : setting_(std::move(setting)), deadlines_(deadlines), watch_(std::move(watch)) {
  // A pipe or socket destination whose reader has gone must make the write fail, not end the
  // planner.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, nullptr);
}

// A job the watch will not let end is given up: the port's ends of the pipe go with it.
PrinterPort::~PrinterPort() {
  if (EndJob() == kIoPrinterStopped) CancelJob();
}

int PrinterPort::Fail(int io_result, std::string why) {
  failure_ = std::move(why);
  return job_result_ = io_result;
}

int PrinterPort::Write(const uint8_t* bytes, std::size_t count) {
  if (!job_open_) StartJob();
  if (destination_.empty()) return Fail(kIoDeviceWriteFault, "no printer found");
  if (taken_of_failed_ > 0 && taken_of_failed_ < count) {
    bytes += taken_of_failed_;
    count -= taken_of_failed_;
  }
  taken_of_failed_ = 0;
  if (destination_[0] == '|') return WriteToSpooler(bytes, count);
  return WriteToPath(bytes, count);
}

int PrinterPort::EndJob() {
  if (!job_open_) return kIoOk;
  const bool spooled = spooler_input_ >= 0;
  if (spooled && job_result_ == kIoOk) {
    const int read = AwaitSpoolerReading();
    if (read == kIoPrinterStopped) return read;  // still open, for CancelJob
    if (read != kIoOk) StopSpooler();  // a job it reads later would print after a retry
  }
  job_open_ = false;
  // From here the spooler has the whole job, which no signal to the planner may cut.
  unfinished_spooler_group = 0;
  if (output_ >= 0) {
    ::close(output_);  // the spooler's end of input
    output_ = -1;
  }
  if (!spooled) return job_result_;
  const bool ended = AwaitSpooler();
  if (ended && !SpoolerTookAll() && job_result_ == kIoOk) {
    Fail(kIoDeviceWriteFault, SpoolerFailure());
  }
  CloseSpoolerEnds();
  return job_result_;
}

void PrinterPort::CloseSpoolerEnds() {
  for (int* end : {&output_, &spooler_input_, &complaints_}) {
    if (*end >= 0) ::close(*end);
    *end = -1;
  }
}

void PrinterPort::CancelJob() {
  if (!job_open_) return;
  job_open_ = false;
  StopSpooler();
  // A file closed by a failed write is opened again just to cut it.
  if (job_start_ >= 0 && output_ < 0) {
    output_ = ::open(destination_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  }
  if (job_start_ >= 0 && output_ >= 0) CutBack(output_, job_start_);
  CloseSpoolerEnds();
  job_start_ = -1;
  failure_.clear();
}

void PrinterPort::StopSpooler() {
  unfinished_spooler_group = 0;
  if (!SpoolerRunning()) return;
  ::kill(-spooler_, SIGTERM);
  const long long give_up = SteadyMs() + kSpoolerStopMs;
  while (SpoolerRunning() && SteadyMs() < give_up) ::poll(nullptr, 0, 10);
  if (!SpoolerRunning()) return;
  ::kill(-spooler_, SIGKILL);
  int status = 0;
  while (::waitpid(spooler_, &status, 0) < 0 && errno == EINTR) {
  }
  spooler_ = -1;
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

int PrinterPort::Unread() const {
  int unread = 0;
  return ::ioctl(spooler_input_, FIONREAD, &unread) == 0 ? unread : -1;
}

// Until the spooler has read the whole job it has not seen a complete one, so Esc can still
// give the job up; it must keep reading within the no-progress deadline.
int PrinterPort::AwaitSpoolerReading() {
  PrinterPatience patience(SteadyMs, watch_, deadlines_.no_progress_ms);
  for (int unread = Unread(); unread > 0 && SpoolerRunning();) {
    WaitOn(-1, complaints_, patience.SliceMs());
    ReadComplaints();
    const int left = Unread();
    if (left < unread) patience.Progress();
    unread = left;
    const int verdict = patience.Verdict();
    if (verdict == kIoPrinterStopped) return verdict;
    if (verdict != kIoOk) return Fail(verdict, NoProgressText(deadlines_));
  }
  return kIoOk;
}

// Keys stay alive meanwhile. Esc leaves the spooler to finish a job it already has whole; one
// that overstays the deadline is ended, so that a retried job is not printed twice.
bool PrinterPort::AwaitSpooler() {
  const PrinterPatience patience(SteadyMs, watch_, deadlines_.spooler_exit_ms);
  while (SpoolerRunning()) {
    WaitOn(-1, complaints_, patience.SliceMs());
    ReadComplaints();
    const int verdict = patience.Verdict();
    if (verdict == kIoPrinterStopped) {
      left_running_.push_back(spooler_);
      spooler_ = -1;
      job_result_ = kIoPrinterStopped;
      return false;
    }
    if (verdict == kIoPrinterNotReady) {
      StopSpooler();
      Fail(kIoPrinterNotReady, SpoolerTooSlowText(deadlines_));
      return false;
    }
  }
  ReadComplaints();
  return true;
}

bool PrinterPort::SpoolerTookAll() {
  return Unread() == 0 && spooler_status_ != -1 && WIFEXITED(spooler_status_) &&
         WEXITSTATUS(spooler_status_) == 0;
}

// The command's own words first; without them, how it ended.
std::string PrinterPort::SpoolerFailure() const {
  if (!complaint_.empty()) return CodePageTextOf(complaint_);
  if (spooler_status_ != -1 && WIFSIGNALED(spooler_status_)) {
    return "the printer command was ended by signal " + std::to_string(WTERMSIG(spooler_status_));
  }
  if (spooler_status_ != -1 && WIFEXITED(spooler_status_) && WEXITSTATUS(spooler_status_) != 0) {
    return "the printer command ended with exit status " +
           std::to_string(WEXITSTATUS(spooler_status_));
  }
  return "the printer command did not read the whole job";
}

void PrinterPort::ReadComplaints() {
  if (complaints_ < 0) return;
  char bytes[512];
  ssize_t n;
  while ((n = ::read(complaints_, bytes, sizeof bytes)) > 0) {
    for (ssize_t i = 0; i < n && !complaint_whole_; ++i) {
      if (bytes[i] == '\n') {
        complaint_whole_ = !complaint_.empty();
      } else if (complaint_.size() < kComplaintLength && bytes[i] != '\r') {
        complaint_ += bytes[i];
      }
    }
  }
  if (n == 0) {  // closed: nothing more to wait for there
    ::close(complaints_);
    complaints_ = -1;
  }
}

void PrinterPort::StartJob() {
  const auto ended = [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; };
  left_running_.erase(std::remove_if(left_running_.begin(), left_running_.end(), ended),
                      left_running_.end());
  job_open_ = true;
  job_result_ = kIoOk;
  failure_.clear();
  job_start_ = -1;
  taken_of_failed_ = 0;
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
  int input[2], errors[2];
  if (::pipe2(input, O_CLOEXEC) != 0) {
    Fail(kIoDeviceWriteFault, ErrorText("cannot make a pipe"));
    return;
  }
  if (::pipe2(errors, O_CLOEXEC) != 0) {
    ::close(input[0]);
    ::close(input[1]);
    Fail(kIoDeviceWriteFault, ErrorText("cannot make a pipe"));
    return;
  }
  spooler_input_ = input[0];
  output_ = input[1];
  complaints_ = errors[0];
  complaint_.clear();
  complaint_whole_ = false;
  spooler_status_ = -1;
  // Only the planner's ends wait no longer than they must: the spooler may end while its input
  // is full, or say nothing.
  for (int end : {output_, complaints_}) ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);

  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
  // The spooler starts with ordinary signal handling, not with the planner's ignored SIGPIPE
  // and SIGXFSZ or whatever the planner happens to block, in a process group of its own so that
  // a cancelled job ends everything the command started.
  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  sigset_t signals;
  ::sigemptyset(&signals);
  ::posix_spawnattr_setsigmask(&attributes, &signals);
  ::sigaddset(&signals, SIGPIPE);
  ::sigaddset(&signals, SIGXFSZ);
  ::posix_spawnattr_setsigdefault(&attributes, &signals);
  ::posix_spawnattr_setpgroup(&attributes, 0);
  ::posix_spawnattr_setflags(
      &attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  std::string shell = "sh", option = "-c", text = command;
  char* arguments[] = {shell.data(), option.data(), text.data(), nullptr};
  pid_t child = -1;
  const int spawned = ::posix_spawn(&child, "/bin/sh", &actions, &attributes, arguments, environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::posix_spawnattr_destroy(&attributes);
  ::close(errors[1]);
  if (spawned != 0) {
    errno = spawned;
    Fail(kIoDeviceWriteFault, ErrorText("cannot start /bin/sh"));
    return;
  }
  spooler_ = child;
  unfinished_spooler_group = child;
}

// A job the spooler stopped reading cannot be resumed: it stays failed until it ends.
int PrinterPort::WriteToSpooler(const uint8_t* bytes, std::size_t count) {
  if (job_result_ != kIoOk && job_result_ != kIoPrinterNotReady) return job_result_;
  job_result_ = kIoOk;
  return WriteOut(bytes, count);
}

int PrinterPort::WriteToPath(const uint8_t* bytes, std::size_t count) {
  if (output_ < 0 && OpenPath() != kIoOk) return job_result_;
  struct stat info {};
  const bool plain_file = ::fstat(output_, &info) == 0 && S_ISREG(info.st_mode);
  if (plain_file && job_start_ < 0) job_start_ = info.st_size;
  if (WriteOut(bytes, count) == kIoOk) return kIoOk;
  // A repeated write must not follow half of itself.
  if (plain_file) {
    CutBack(output_, info.st_size);
    taken_of_failed_ = 0;
  }
  if (job_result_ == kIoPrinterStopped) return job_result_;
  ::close(output_);
  output_ = -1;
  return job_result_;
}

// Without waiting: a pipe without a reader, or a device that is not ready, is tried again
// until the deadline.
int PrinterPort::OpenPath() {
  const int flags = O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK |
                    (IsUnderDev(destination_) ? 0 : O_CREAT);
  const PrinterPatience patience(SteadyMs, watch_, deadlines_.no_progress_ms);
  for (;;) {
    output_ = ::open(destination_.c_str(), flags, 0644);
    if (output_ >= 0) return job_result_ = kIoOk;
    if (errno != ENXIO && errno != EAGAIN && errno != EBUSY && errno != EINTR) {
      return Fail(kIoDeviceWriteFault, ErrorText(destination_));
    }
    ::poll(nullptr, 0, patience.SliceMs());
    const int verdict = patience.Verdict();
    if (verdict == kIoPrinterStopped) return job_result_ = verdict;
    if (verdict != kIoOk) return Fail(verdict, NoProgressText(deadlines_));
  }
}

// Waits for room while the destination takes bytes; gives up when it has taken nothing for
// the deadline, when the user stops the job, or when a spooler has ended.
int PrinterPort::WriteOut(const uint8_t* bytes, std::size_t count) {
  PrinterPatience patience(SteadyMs, watch_, deadlines_.no_progress_ms);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(output_, bytes + done, count - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      patience.Progress();
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN && (spooler_input_ < 0 || SpoolerRunning())) {
      WaitOn(output_, complaints_, patience.SliceMs());
      ReadComplaints();
      const int verdict = patience.Verdict();
      if (verdict == kIoOk) continue;
      taken_of_failed_ = done;
      if (verdict == kIoPrinterStopped) return job_result_ = verdict;
      return Fail(verdict, NoProgressText(deadlines_));
    }
    taken_of_failed_ = done;
    if (n == 0) errno = EIO;
    if (spooler_input_ >= 0) {
      SpoolerRunning();
      ReadComplaints();
      return Fail(kIoDeviceWriteFault, SpoolerFailure());
    }
    const bool full = errno == ENOSPC || errno == EDQUOT || errno == EFBIG;
    if (!full) return Fail(kIoDeviceWriteFault, ErrorText(destination_));
    if (IsUnderDev(destination_)) return Fail(kIoPrinterOutOfPaper, "the printer is out of paper");
    return Fail(kIoDiskFull, ErrorText(destination_));
  }
  return job_result_ = kIoOk;
}

void EndUnfinishedSpoolerJob() {
  const pid_t group = unfinished_spooler_group;
  if (group > 0) ::kill(-group, SIGTERM);
}

}  // namespace platform
