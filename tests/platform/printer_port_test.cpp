// The printer's destinations on the real system: files, device paths, pipes and spooler commands
// run in a scratch directory. Waits use deadlines of a fraction of a second, and every test that
// waits on a pipe or a process has a watchdog, so that a lost deadline fails instead of hanging.
#include "platform/printer_port.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/temp_directory.h"
#include "platform/platform.h"
#include "support/watchdog.h"

namespace {

using platform::PrinterPort;

constexpr unsigned kWatchdogSeconds = 20;
// Deadlines short enough for a test, long enough for a loaded machine to start a shell.
constexpr platform::PrinterDeadlines kShortDeadlines{300, 2000};

int WriteText(PrinterPort& port, const std::string& text) {
  return port.Write(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void WriteScript(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  ::chmod(path.c_str(), 0755);
}

// Printer bytes include the ones a text file would never hold.
const std::string kJob = std::string("\x0F", 1) + "line\r\n\x0C\x1B@";

TEST(PrinterPortFile, EachJobIsAppendedToAFileCreatedWhenMissing) {
  TemporaryDirectory directory;
  PrinterPort port("printed.prn");
  EXPECT_EQ(WriteText(port, kJob), platform::kIoOk);
  EXPECT_EQ(port.EndJob(), platform::kIoOk);
  EXPECT_EQ(WriteText(port, "second"), platform::kIoOk);
  EXPECT_EQ(port.EndJob(), platform::kIoOk);
  EXPECT_EQ(TemporaryDirectory::ReadText("printed.prn"),
            std::string("\x0Fline\r\n\x0C\x1B@second"));
}

TEST(PrinterPortFile, AFailedOpenIsTriedAgainAtTheNextWrite) {
  TemporaryDirectory directory;
  PrinterPort port("spool/printed.prn");
  EXPECT_NE(WriteText(port, "lost"), platform::kIoOk);
  std::filesystem::create_directory("spool");  // as a printer switched on meanwhile
  EXPECT_EQ(WriteText(port, "kept"), platform::kIoOk);
  EXPECT_EQ(port.EndJob(), platform::kIoOk);
  EXPECT_EQ(TemporaryDirectory::ReadText("spool/printed.prn"), "kept");
}

TEST(PrinterPortFile, AJobWhoseLastWriteFailedEndsWithItsError) {
  TemporaryDirectory directory;
  PrinterPort port("spool/printed.prn");
  EXPECT_NE(WriteText(port, "lost"), platform::kIoOk);
  EXPECT_NE(port.EndJob(), platform::kIoOk);
  EXPECT_EQ(port.EndJob(), platform::kIoOk);  // no job open any more
}

TEST(PrinterPortFile, APipeWhoseReaderHasGoneFailsWithoutEndingTheProgram) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  ASSERT_EQ(::mkfifo("printer.fifo", 0600), 0);
  const int reader = ::open("printer.fifo", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  PrinterPort port("printer.fifo");
  EXPECT_EQ(WriteText(port, "read"), platform::kIoOk);
  ::close(reader);
  EXPECT_EQ(WriteText(port, "lost"), platform::kIoDeviceWriteFault);
  EXPECT_EQ(port.EndJob(), platform::kIoDeviceWriteFault);
}

TEST(PrinterPortFile, AMissingDeviceFailsAndIsNeverCreated) {
  const std::string device = "/dev/thornquillet-missing-printer";
  PrinterPort port(device);
  EXPECT_EQ(WriteText(port, kJob), platform::kIoDeviceWriteFault);
  EXPECT_EQ(port.EndJob(), platform::kIoDeviceWriteFault);
  EXPECT_FALSE(std::filesystem::exists(device));
  std::error_code ignored;
  std::filesystem::remove(device, ignored);  // should it have been made after all
}

TEST(PrinterPortFile, NoRoomIsAPrinterOutOfPaperOrAFullDisk) {
  TemporaryDirectory directory;
  // /dev/full refuses every byte for lack of space; under another name it stands for a file on a
  // full disk.
  std::filesystem::create_symlink("/dev/full", "full.prn");
  const struct {
    const char* setting;
    int result;
  } cases[] = {{"/dev/full", platform::kIoPrinterOutOfPaper}, {"full.prn", platform::kIoDiskFull}};
  for (const auto& c : cases) {
    PrinterPort port(c.setting);
    EXPECT_EQ(WriteText(port, kJob), c.result) << c.setting;
    EXPECT_EQ(port.EndJob(), c.result) << c.setting;
  }
}

struct SpoolerCase {
  const char* description;
  const char* setting;
  bool printed;  // the job's end reports success
};

void PrintTo(const SpoolerCase& c, std::ostream* out) { *out << c.setting; }

class PrinterPortSpooler : public ::testing::TestWithParam<SpoolerCase> {};

TEST_P(PrinterPortSpooler, TheJobsEndReportsWhetherTheCommandTookIt) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  PrinterPort port(GetParam().setting);
  WriteText(port, kJob);  // may still be accepted by the pipe before the command ends
  EXPECT_EQ(port.EndJob() == platform::kIoOk, GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PrinterPortSpooler,
    ::testing::Values(SpoolerCase{"taken", "|cat > job.prn", true},
                      SpoolerCase{"refused", "|false", false},
                      SpoolerCase{"exit code 3", "|sh -c 'exit 3'", false},
                      SpoolerCase{"took the job, then exit code 3", "|cat > /dev/null; exit 3", false},
                      SpoolerCase{"ended by a signal", "|cat > job.prn; kill -9 $$", false},
                      SpoolerCase{"no such command", "|thornquillet-no-such-spooler", false},
                      SpoolerCase{"exit code 0 without reading", "|true", false},
                      SpoolerCase{"no command at all", "|  ", false}),
    [](const auto& info) {
      std::string name = info.param.description;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(PrinterPortSpoolerJob, EachRequestIsOneRunOfTheCommandWithTheBytesUnchanged) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  PrinterPort port("|{ cat; echo '|end'; } >> jobs.prn");
  EXPECT_EQ(port.EndJob(), platform::kIoOk);  // nothing written: no job, no run
  WriteText(port, kJob);
  WriteText(port, "more");
  EXPECT_EQ(port.EndJob(), platform::kIoOk);
  WriteText(port, "second");
  EXPECT_EQ(port.EndJob(), platform::kIoOk);
  EXPECT_EQ(TemporaryDirectory::ReadText("jobs.prn"),
            std::string("\x0Fline\r\n\x0C\x1B@more|end\nsecond|end\n"));
}

TEST(PrinterPortSpoolerJob, ASpoolerThatStopsReadingFailsTheJobWithoutEndingTheProgram) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  PrinterPort port("|true");  // ends with exit code 0, but without the job
  // More than any pipe holds, so the writes must meet the command's end.
  const std::vector<uint8_t> job(4 << 20, 'x');
  EXPECT_EQ(port.Write(job.data(), job.size()), platform::kIoDeviceWriteFault);
  EXPECT_EQ(WriteText(port, "retried"), platform::kIoDeviceWriteFault);  // the job stays failed
  EXPECT_EQ(port.EndJob(), platform::kIoDeviceWriteFault);
  // The next request is a job of its own.
  PrinterPort working("|cat > job.prn");
  EXPECT_EQ(WriteText(working, "next"), platform::kIoOk);
  EXPECT_EQ(working.EndJob(), platform::kIoOk);
  EXPECT_EQ(TemporaryDirectory::ReadText("job.prn"), "next");
}

// Sends this process's standard output and error to a file while it lives.
class CapturedOutput {
 public:
  explicit CapturedOutput(const std::string& file) {
    std::fflush(stdout);
    std::fflush(stderr);
    const int capture = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (int fd : {1, 2}) {
      saved_[fd - 1] = ::dup(fd);
      ::dup2(capture, fd);
    }
    ::close(capture);
  }
  ~CapturedOutput() {
    for (int fd : {1, 2}) {
      ::dup2(saved_[fd - 1], fd);
      ::close(saved_[fd - 1]);
    }
  }

 private:
  int saved_[2];
};

TEST(PrinterPortSpoolerJob, TheCommandsOwnOutputStaysOffTheScreen) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  {
    const CapturedOutput screen("screen");
    PrinterPort port("|echo request id is 7; echo lp: warning >&2; cat > job.prn");
    WriteText(port, kJob);
    EXPECT_EQ(port.EndJob(), platform::kIoOk);
  }
  EXPECT_EQ(TemporaryDirectory::ReadText("screen"), "");
  EXPECT_EQ(TemporaryDirectory::ReadText("job.prn"), kJob);
}

TEST(PrinterPortSpoolerJob, TheCommandStartsWithBrokenPipesAndFileLimitsEndingItAsUsual) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  // As in the planner on its terminal, which ignores both.
  const auto pipe_before = std::signal(SIGPIPE, SIG_IGN);
  const auto file_size_before = std::signal(SIGXFSZ, SIG_IGN);
  PrinterPort port("|cat > /dev/null; grep SigIgn /proc/self/status > ignored");
  WriteText(port, "x");
  ASSERT_EQ(port.EndJob(), platform::kIoOk);
  std::signal(SIGPIPE, pipe_before);
  std::signal(SIGXFSZ, file_size_before);
  const std::string ignored = TemporaryDirectory::ReadText("ignored");
  ASSERT_EQ(ignored.rfind("SigIgn:", 0), 0u) << ignored;
  const unsigned long long mask = std::stoull(ignored.substr(7), nullptr, 16);
  EXPECT_EQ(mask & (1ull << (SIGPIPE - 1)), 0u) << ignored;
  EXPECT_EQ(mask & (1ull << (SIGXFSZ - 1)), 0u) << ignored;
}

// The process id a spooler wrote to `file`; a pipe there makes the test wait until it has.
pid_t SpoolerPid(const std::string& file) {
  return static_cast<pid_t>(std::stol(TemporaryDirectory::ReadText(file)));
}

bool ProcessGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// More than any pipe holds, so that a destination that does not read stops the writes.
const std::vector<uint8_t> kLongJob(4 << 20, 'x');

// Destinations that never take the job: the open and the write give up at the deadline
// instead of waiting for ever, with the reason the user sees.
TEST(PrinterPortDeadline, ADestinationThatTakesNothingFailsAtTheDeadline) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  ASSERT_EQ(::mkfifo("no-reader.fifo", 0600), 0);
  ASSERT_EQ(::mkfifo("never-read.fifo", 0600), 0);
  const int idle_reader = ::open("never-read.fifo", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(idle_reader, 0);
  for (const char* setting : {"no-reader.fifo", "never-read.fifo", "|exec sleep 30"}) {
    PrinterPort port(setting, kShortDeadlines);
    EXPECT_EQ(port.Write(kLongJob.data(), kLongJob.size()), platform::kIoPrinterNotReady)
        << setting;
    EXPECT_EQ(port.Failure(), "the printer took nothing for 0 seconds") << setting;
    port.CancelJob();
  }
  ::close(idle_reader);
  PrinterPort spooler("|exec sleep 30", kShortDeadlines);
  EXPECT_EQ(WriteText(spooler, kJob), platform::kIoOk) << "a job small enough for the pipe";
  EXPECT_EQ(spooler.EndJob(), platform::kIoPrinterNotReady) << "is never read";
  EXPECT_EQ(spooler.Failure(), "the printer took nothing for 0 seconds");
}

// The watch is asked while the destination makes the write or the job's end wait for it to
// read; when it says stop, the wait ends with kIoPrinterStopped well before the deadline and
// the job can still be given up whole.
TEST(PrinterPortDeadline, TheWatchStopsAWaitingWriteOrJobEnd) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  ASSERT_EQ(::mkfifo("pid", 0600), 0);
  int looks = 0;
  PrinterPort port("|echo $$ > pid; sleep 30; cat > job.prn",
                   platform::PrinterDeadlines{60000, 60000}, [&] { return ++looks % 3 != 0; });
  EXPECT_EQ(port.Write(kLongJob.data(), kLongJob.size()), platform::kIoPrinterStopped);
  EXPECT_EQ(looks, 3);
  port.CancelJob();
  EXPECT_EQ(WriteText(port, kJob), platform::kIoOk) << "a job small enough for the pipe";
  const pid_t pid = SpoolerPid("pid");
  EXPECT_EQ(port.EndJob(), platform::kIoPrinterStopped);
  EXPECT_EQ(looks, 6);
  port.CancelJob();
  EXPECT_TRUE(ProcessGone(pid));
  EXPECT_FALSE(std::filesystem::exists("job.prn"));
}

// A spooler the user stopped waiting for is reaped once it has ended, however many were left
// running at once: none stays behind as a zombie.
TEST(PrinterPortDeadline, EverySpoolerLeftToFinishIsReapedOnceItEnds) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  ASSERT_EQ(::mkfifo("pid", 0600), 0);
  ASSERT_EQ(::mkfifo("gate", 0600), 0);
  // Held open for reading and writing, so that a spooler's open of the gate never waits and
  // what is written to it stays there until a spooler reads it.
  const int gate = ::open("gate", O_RDWR);
  ASSERT_GE(gate, 0);
  bool waiting = true;
  // Takes the whole job, then waits at the gate after its input has ended.
  PrinterPort port("|head -c 4 > /dev/null; echo $$ > pid; read -r line < gate",
                   platform::PrinterDeadlines{60000, 60000}, [&] { return waiting; });
  std::vector<pid_t> left;
  for (int job = 0; job < 2; ++job) {
    waiting = true;
    EXPECT_EQ(WriteText(port, "job\n"), platform::kIoOk);
    left.push_back(SpoolerPid("pid"));  // it has read the whole job
    waiting = false;
    EXPECT_EQ(port.EndJob(), platform::kIoPrinterStopped);
  }
  ASSERT_EQ(::write(gate, "\n\n", 2), 2);
  for (const pid_t pid : left) {
    siginfo_t ended{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT), 0);
  }
  waiting = true;
  EXPECT_EQ(WriteText(port, "job\n"), platform::kIoOk);
  for (const pid_t pid : left) EXPECT_TRUE(ProcessGone(pid)) << pid;
  port.CancelJob();
  ::close(gate);
}

// A cancelled spooler job is ended with its process group before the command sees the end of
// its input, so that nothing of it prints; a file is cut back to its size before the job.
TEST(PrinterPortCancel, NothingOfACancelledJobPrints) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  ASSERT_EQ(::mkfifo("pid", 0600), 0);
  PrinterPort spooler("|echo $$ > pid; while read -r line; do :; done; echo seen > end-of-input",
                      kShortDeadlines);
  EXPECT_EQ(WriteText(spooler, "a line\n"), platform::kIoOk);
  const pid_t pid = SpoolerPid("pid");
  spooler.CancelJob();
  EXPECT_TRUE(ProcessGone(pid));
  EXPECT_FALSE(std::filesystem::exists("end-of-input"));
  EXPECT_EQ(spooler.EndJob(), platform::kIoOk) << "no job is left open";

  std::ofstream("printed.prn") << "earlier job";
  PrinterPort file("printed.prn", kShortDeadlines);
  EXPECT_EQ(WriteText(file, kJob), platform::kIoOk);
  file.CancelJob();
  EXPECT_EQ(TemporaryDirectory::ReadText("printed.prn"), "earlier job");
}

// A port that goes away while its watch says stop gives the job up, rather than leaving the
// spooler running with half a job and the pipe to it open.
TEST(PrinterPortCancel, APortThatGoesAwayWhileStoppedEndsItsSpooler) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  ASSERT_EQ(::mkfifo("pid", 0600), 0);
  pid_t pid = -1;
  {
    PrinterPort port("|echo $$ > pid; exec sleep 30", kShortDeadlines, [] { return false; });
    EXPECT_EQ(WriteText(port, kJob), platform::kIoOk) << "a job small enough for the pipe";
    pid = SpoolerPid("pid");
  }
  const bool gone = ProcessGone(pid);
  EXPECT_TRUE(gone);
  if (!gone) {  // not to outlive the test
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
}

// A terminating signal ends an unfinished spooler job the same way; a job whose input has
// ended is the spooler's to finish.
TEST(PrinterPortCancel, ASignalEndsOnlyAnUnfinishedSpoolerJob) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  PrinterPort port("|cat > /dev/null; echo ended > end-of-input", kShortDeadlines);
  EXPECT_EQ(WriteText(port, kJob), platform::kIoOk);
  platform::EndUnfinishedSpoolerJob();
  EXPECT_NE(port.EndJob(), platform::kIoOk);
  EXPECT_EQ(port.Failure(), "the printer command was ended by signal 15");
  EXPECT_FALSE(std::filesystem::exists("end-of-input"));

  PrinterPort finished("|cat > job.prn", kShortDeadlines);
  EXPECT_EQ(WriteText(finished, kJob), platform::kIoOk);
  EXPECT_EQ(finished.EndJob(), platform::kIoOk);
  platform::EndUnfinishedSpoolerJob();  // nothing left to end
  EXPECT_EQ(TemporaryDirectory::ReadText("job.prn"), kJob);
}

// Why a spooler failed: the first line of its complaints, else how it ended; one that keeps
// the planner waiting past the deadline is ended and says so.
TEST(PrinterPortReason, AFailedSpoolerSaysWhy) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  const struct {
    const char* setting;
    int result;
    const char* reason;
  } cases[] = {
      {"|cat > /dev/null; echo 'lp: The printer or class does not exist.' >&2; echo more >&2; "
       "exit 1",
       platform::kIoDeviceWriteFault, "lp: The printer or class does not exist."},
      // The status line holds code page text: a UTF-8 complaint comes over as its characters.
      {"|cat > /dev/null; printf 'lp: \\303\\251tat \\342\\200\\223 \\033[1m\\n' >&2; exit 1",
       platform::kIoDeviceWriteFault, "lp: \x82tat ? ?[1m"},
      {"|cat > /dev/null; exit 3", platform::kIoDeviceWriteFault,
       "the printer command ended with exit status 3"},
      {"|true", platform::kIoDeviceWriteFault, "the printer command did not read the whole job"},
      {"|cat > /dev/null; echo $$ > pid; exec sleep 30", platform::kIoPrinterNotReady,
       "the printer command did not finish within 2 seconds"},
  };
  for (const auto& c : cases) {
    PrinterPort port(c.setting, kShortDeadlines);
    WriteText(port, kJob);
    EXPECT_EQ(port.EndJob(), c.result) << c.setting;
    EXPECT_EQ(port.Failure(), c.reason) << c.setting;
  }
  EXPECT_TRUE(ProcessGone(SpoolerPid("pid"))) << "the overstaying spooler is ended";
}

// A line that did not fit on a full disk is cut off again, so that its retry writes it whole
// after the lines before it.
TEST(PrinterPortFile, ARetriedLineFollowsTheLastWholeLine) {
  TemporaryDirectory directory;
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto file_size_before = std::signal(SIGXFSZ, SIG_IGN);
  const std::string first(60, 'a'), line = std::string(147, 'b') + "\r\n";
  PrinterPort port("printed.prn", kShortDeadlines);
  EXPECT_EQ(WriteText(port, first), platform::kIoOk);
  rlimit small = before;
  small.rlim_cur = 100;  // the line starts below the limit and cannot end below it
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  EXPECT_EQ(WriteText(port, line), platform::kIoDiskFull);
  EXPECT_EQ(port.Failure(), "printed.prn: File too large");
  EXPECT_EQ(TemporaryDirectory::ReadText("printed.prn"), first);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &before), 0);
  std::signal(SIGXFSZ, file_size_before);
  EXPECT_EQ(WriteText(port, line), platform::kIoOk);
  EXPECT_EQ(port.EndJob(), platform::kIoOk);
  EXPECT_EQ(TemporaryDirectory::ReadText("printed.prn"), first + line);
}

// The default printer: a device when there is one, else a spooler found on the search path.
struct DefaultCase {
  const char* description;
  bool device;
  std::vector<std::string> programs;  // made executable in the search folders
  std::vector<std::string> plain_files;  // there, but not programs
  const char* expected;
};

void PrintTo(const DefaultCase& c, std::ostream* out) { *out << c.description; }

class DefaultPrinter : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultPrinter, IsChosenInOrder) {
  TemporaryDirectory directory;
  std::filesystem::create_directory("bin");
  std::filesystem::create_directory("other");
  if (GetParam().device) std::ofstream("lp0");
  for (const std::string& program : GetParam().programs) WriteScript(program, "exit 0");
  for (const std::string& plain : GetParam().plain_files) std::ofstream(plain) << "lp\n";
  // The empty last entry would stand for the current directory in a shell.
  EXPECT_EQ(platform::DefaultPrinterSetting("lp0", "other:bin:"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DefaultPrinter,
    ::testing::Values(DefaultCase{"device", true, {"bin/lp", "bin/lpr"}, {}, "lp0"},
                      DefaultCase{"lp", false, {"bin/lp", "other/lpr"}, {}, "|lp -o raw"},
                      DefaultCase{"lp_later_on_the_path", false, {"bin/lp"}, {}, "|lp -o raw"},
                      DefaultCase{"lpr", false, {"bin/lpr"}, {}, "|lpr -l"},
                      DefaultCase{"lp_not_a_program", false, {"bin/lpr"}, {"other/lp"}, "|lpr -l"},
                      DefaultCase{"none", false, {}, {"bin/lpr"}, ""},
                      DefaultCase{"lp_in_the_current_directory", false, {"lp"}, {}, ""}),
    [](const auto& info) { return std::string(info.param.description); });

// Points the search path at one folder while it lives.
class SearchPath {
 public:
  explicit SearchPath(const std::string& folder) : before_(std::getenv("PATH")) {
    ::setenv("PATH", folder.c_str(), 1);
  }
  ~SearchPath() { ::setenv("PATH", before_.c_str(), 1); }

 private:
  std::string before_;
};

TEST(PrinterPortDefault, WithoutASettingTheSpoolerOnThePathGetsTheRawJob) {
  const Watchdog watchdog(kWatchdogSeconds);
  if (std::filesystem::exists(platform::kDefaultPrinterDevice)) {
    GTEST_SKIP() << "this machine has a printer device, which comes first";
  }
  TemporaryDirectory directory;
  std::filesystem::create_directory("bin");
  WriteScript("bin/lp", "echo \"$@\" > arguments; /bin/cat > job.prn");
  const SearchPath path(std::filesystem::current_path().string() + "/bin");
  PrinterPort port("");
  EXPECT_EQ(WriteText(port, kJob), platform::kIoOk);
  EXPECT_EQ(port.EndJob(), platform::kIoOk);
  EXPECT_EQ(TemporaryDirectory::ReadText("arguments"), "-o raw\n");
  EXPECT_EQ(TemporaryDirectory::ReadText("job.prn"), kJob);
}

TEST(PrinterPortDefault, WithNoPrinterAtAllEveryWriteFails) {
  if (std::filesystem::exists(platform::kDefaultPrinterDevice)) {
    GTEST_SKIP() << "this machine has a printer device";
  }
  TemporaryDirectory directory;
  const SearchPath path(std::filesystem::current_path().string());
  PrinterPort port("");
  EXPECT_EQ(WriteText(port, kJob), platform::kIoDeviceWriteFault);
  EXPECT_EQ(WriteText(port, kJob), platform::kIoDeviceWriteFault);
  EXPECT_EQ(port.EndJob(), platform::kIoDeviceWriteFault);
}

}  // namespace
