#include "platform/printer/printer_port.h"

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

#include "platform/text/code_page_text.h"
#include "platform/machines/local_clock.h"
#include "platform/platform.h"
#include "platform/printer/process_group.h"

extern char** environ;

namespace platform {
namespace {

// The most spoolers left to finish on their own at once; a further one ends the oldest.
constexpr std::size_t kMostLeftRunning = 8;
// The most of a spooler's complaint kept: one status line's worth and then some.
constexpr std::size_t kComplaintLength = 200;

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

std::string ErrorText(const std::string& what) { return what + ": " + std::strerror(errno); }

// Ends a spooler that was left to finish, reaps its shell and forgets it.
void EndLeftRunning(pid_t group) {
  EndProcessGroups(&group, 1);
  ::waitpid(group, nullptr, WNOHANG);
  ForgetGroup(group);
}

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
                         std::function<bool()> watch, KeyboardWake keys)
    : setting_(std::move(setting)),
      deadlines_(deadlines),
      watch_(std::move(watch)),
      keys_(std::move(keys)) {
  // A pipe or socket destination whose reader has gone must make the write fail, not end the
  // planner.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, nullptr);
}

// A job the watch will not let end is given up: the port's ends of the pipe go with it. No
// spooler outlives the port: those left to finish are ended too, all at once.
PrinterPort::~PrinterPort() {
  if (EndJob() == kIoPrinterStopped) CancelJob();
  std::vector<pid_t> groups;
  for (const LeftRunning& left : left_running_) groups.push_back(left.group);
  EndProcessGroups(groups.data(), static_cast<int>(groups.size()));
  for (const pid_t group : groups) {
    ForgetGroup(group);
    ::waitpid(group, nullptr, WNOHANG);
  }
}

// Waits for the destination (`output` ready to take bytes, -1 for none), a complaint, a key or
// the slice, without being ended by a signal.
void PrinterPort::WaitOn(int output, int slice_ms) {
  const KeyWatch keys = keys_ ? keys_(slice_ms) : KeyWatch{-1, slice_ms};
  pollfd watched[3] = {
      {output, POLLOUT, 0}, {complaints_, POLLIN, 0}, {keys.descriptor, POLLIN, 0}};
  ::poll(watched, 3, keys.slice_ms);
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
  if (spooled) {
    const int read = job_result_ == kIoOk ? AwaitSpoolerReading() : job_result_;
    if (read == kIoPrinterStopped) return read;  // still open, for CancelJob
    // A failed job must not print what it got, nor one it reads later after a retry.
    if (read != kIoOk) StopSpooler();
  }
  job_open_ = false;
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

// The whole group, whatever became of its shell: a process of it that lives on holds the
// input, and would take its end for the end of a whole job.
void PrinterPort::StopSpooler() {
  if (group_ <= 0) return;
  EndProcessGroups(&group_, 1);
  SpoolerRunning();  // reaps the shell, a zombie by now
  ForgetGroup(group_);
  group_ = -1;
}

void PrinterPort::EndOverdueSpoolers() {
  const long long now = SteadyMs();
  for (auto left = left_running_.begin(); left != left_running_.end();) {
    const bool ended = ::waitpid(left->group, nullptr, WNOHANG) != 0;
    if (!ended && now < left->end_by_ms) {
      ++left;
      continue;
    }
    if (ended) {
      ForgetGroup(left->group);
    } else {
      EndLeftRunning(left->group);
    }
    left = left_running_.erase(left);
  }
}

int PrinterPort::MsUntilOverdue() const {
  long long soonest = -1;
  for (const LeftRunning& left : left_running_) {
    const long long due = std::max(left.end_by_ms - SteadyMs(), 0LL);
    if (soonest < 0 || due < soonest) soonest = due;
  }
  return static_cast<int>(std::min<long long>(soonest, 1 << 30));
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
    WaitOn(-1, patience.SliceMs());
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
  const long long end_by_ms = SteadyMs() + deadlines_.spooler_exit_ms;
  const PrinterPatience patience(SteadyMs, watch_, deadlines_.spooler_exit_ms);
  while (SpoolerRunning()) {
    WaitOn(-1, patience.SliceMs());
    ReadComplaints();
    const int verdict = patience.Verdict();
    if (verdict == kIoPrinterStopped) {  // still ended once its time is up
      left_running_.push_back({group_, end_by_ms});
      spooler_ = group_ = -1;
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
  // Ended on its own with the whole job: what it left running is the job's business.
  ForgetGroup(group_);
  group_ = -1;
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
  EndOverdueSpoolers();
  if (left_running_.size() >= kMostLeftRunning) {
    EndLeftRunning(left_running_.front().group);
    left_running_.erase(left_running_.begin());
  }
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
  spooler_ = group_ = child;
  TrackGroup(child);  // room is kept for it: see kMostLeftRunning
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
    WaitOn(-1, patience.SliceMs());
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
      WaitOn(output_, patience.SliceMs());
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
    // A device without room is a printer out of paper, whatever its name; a file, a full disk.
    struct stat info {};
    if (::fstat(output_, &info) == 0 && S_ISCHR(info.st_mode)) {
      return Fail(kIoPrinterOutOfPaper, "the printer is out of paper");
    }
    return Fail(kIoDiskFull, ErrorText(destination_));
  }
  return job_result_ = kIoOk;
}

}  // namespace platform
