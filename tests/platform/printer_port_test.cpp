// The printer's destinations on the real system: files, device paths, pipes and spooler commands
// run in a scratch directory. Waits use deadlines of a fraction of a second, and every test that
// waits on a pipe or a process has a watchdog, so that a lost deadline fails instead of hanging.
#include "platform/printer/printer_port.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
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
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "files/temp_directory.h"
#include "platform/platform.h"
#include "platform/printer/process_group.h"
#include "support/own_device.h"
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

// A device that refuses every byte for lack of space is a printer out of paper, under any name;
// a file that cannot grow is a full disk (see ARetriedLineFollowsTheLastWholeLine). The device
// is the test's own, never the system's /dev/full.
TEST(PrinterPortFile, ADeviceWithoutRoomIsAPrinterOutOfPaper) {
  TemporaryDirectory directory;
  if (!MakeOwnDevice("full", OwnDevice::kFull)) GTEST_SKIP() << kNoOwnDevice;
  std::filesystem::create_symlink("full", "printer.prn");
  for (const char* setting : {"full", "printer.prn"}) {
    PrinterPort port(setting);
    EXPECT_EQ(WriteText(port, kJob), platform::kIoPrinterOutOfPaper) << setting;
    EXPECT_EQ(port.Failure(), "the printer is out of paper") << setting;
    EXPECT_EQ(port.EndJob(), platform::kIoPrinterOutOfPaper) << setting;
  }
  struct stat info {};
  ASSERT_EQ(::lstat("full", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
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

// Gone, or a zombie: a process that ended but whose new parent (init, which may take its time)
// has not yet reaped it can do nothing any more.
bool ProcessGone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const std::size_t name_end = line.rfind(')');
  return name_end != std::string::npos && name_end + 2 < line.size() &&
         (line[name_end + 2] == 'Z' || line[name_end + 2] == 'X');
}

// Waits, without a fixed sleep, until the process is gone; the watchdog ends a test whose
// process never goes.
void AwaitGone(pid_t pid) {
  while (!ProcessGone(pid)) ::poll(nullptr, 0, 5);
}

// The patience of one wait, on a clock of the test's own: progress starts the limit again, and
// the user is heard at once, not only once the limit is over.
TEST(PrinterPatience, ProgressStartsTheLimitAgainAndTheUserIsHeardAtOnce) {
  long long now = 0;
  bool go_on = true;
  const std::function<bool()> watch = [&] { return go_on; };
  platform::PrinterPatience patience([&] { return now; }, watch, 1000);
  now = 900;
  EXPECT_EQ(patience.Verdict(), platform::kIoOk);
  patience.Progress();
  now = 1800;
  EXPECT_EQ(patience.Verdict(), platform::kIoOk) << "the progress at 900 counts";
  EXPECT_EQ(patience.SliceMs(), 100);
  now = 1900;
  EXPECT_EQ(patience.SliceMs(), 0);
  EXPECT_EQ(patience.Verdict(), platform::kIoPrinterNotReady);
  now = 0;
  go_on = false;
  const platform::PrinterPatience stopped([&] { return now; }, watch, 1000);
  EXPECT_EQ(stopped.Verdict(), platform::kIoPrinterStopped);
}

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

// A write that fails at the deadline after the spooler took part of it is repeated with the
// same bytes; only what the spooler has not taken goes out again.
TEST(PrinterPortDeadline, ARepeatedWriteSendsOnlyWhatTheSpoolerHasNotTaken) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  ASSERT_EQ(::mkfifo("gate", 0600), 0);
  const int gate = ::open("gate", O_RDWR);
  PrinterPort port("|read -r line < gate; cat > job.prn", kShortDeadlines);
  std::string job(256 * 1024, ' ');
  for (std::size_t i = 0; i < job.size(); ++i) job[i] = static_cast<char>('a' + i % 26);
  EXPECT_EQ(WriteText(port, job), platform::kIoPrinterNotReady) << "the pipe took a part";
  ASSERT_EQ(::write(gate, "\n", 1), 1);
  EXPECT_EQ(WriteText(port, job), platform::kIoOk);
  EXPECT_EQ(port.EndJob(), platform::kIoOk);
  EXPECT_EQ(TemporaryDirectory::ReadText("job.prn"), job);
  ::close(gate);
}

// A spooler that reads slowly but steadily makes progress: its job's end is waited for however
// long the whole takes.
TEST(PrinterPortDeadline, ASpoolerThatKeepsReadingIsWaitedFor) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  PrinterPort port("|while dd bs=1024 count=1 status=none | grep -q .; do sleep 0.02; done",
                   platform::PrinterDeadlines{500, 2000});
  std::string job;
  while (job.size() < 48 * 1024) job += std::string(99, 'x') + "\n";
  EXPECT_EQ(WriteText(port, job), platform::kIoOk) << "the pipe holds it all";
  EXPECT_EQ(port.EndJob(), platform::kIoOk);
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
// ended is the spooler's to finish, and what it left running is none of the planner's business.
TEST(PrinterPortCancel, ASignalEndsOnlyAnUnfinishedSpoolerJob) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  PrinterPort port("|cat > /dev/null; echo ended > end-of-input", kShortDeadlines);
  EXPECT_EQ(WriteText(port, kJob), platform::kIoOk);
  platform::EndTrackedGroups();
  EXPECT_NE(port.EndJob(), platform::kIoOk);
  EXPECT_EQ(port.Failure(), "the printer command was ended by signal 15");
  EXPECT_FALSE(std::filesystem::exists("end-of-input"));

  ASSERT_EQ(::mkfifo("gate", 0600), 0);
  const int gate = ::open("gate", O_RDWR);
  // Its own process ends with the job; a background process of its group lives on.
  PrinterPort finished("|cat > job.prn; (read -r line < gate; echo done > after) &",
                       kShortDeadlines);
  EXPECT_EQ(WriteText(finished, kJob), platform::kIoOk);
  EXPECT_EQ(finished.EndJob(), platform::kIoOk);
  platform::EndTrackedGroups();  // nothing left to end
  ASSERT_EQ(::write(gate, "\n", 1), 1);
  while (TemporaryDirectory::ReadText("after") != "done\n") ::poll(nullptr, 0, 5);
  EXPECT_EQ(TemporaryDirectory::ReadText("job.prn"), kJob);
  ::close(gate);
}

// Spoolers whose shell dies on SIGTERM but whose group lives on, holding the job's input: a
// process that ignores SIGTERM, and a child the shell handed its input to before it ended.
// Each is let go on once the job is given up; it must be gone by then, or it would print the
// half job it holds.
const char* const kSurvivingSpoolers[] = {
    "|echo $$ > pid; sh -c 'trap \"\" TERM; echo $$ > survivor; "
    "while [ ! -e go ]; do sleep 0.01; done; cat > job.prn'; echo",
    "|echo $$ > pid; exec 3<&0; sh -c 'echo $$ > survivor; "
    "while [ ! -e go ]; do sleep 0.01; done; cat > job.prn' <&3 & exit 0",
};

// Half a job, so that the spooler still waits for more.
const std::string kHalfJob = "the first of two lines\r\n";

pid_t SurvivorOnceReady() {
  while (TemporaryDirectory::ReadText("survivor").empty()) ::poll(nullptr, 0, 5);
  return SpoolerPid("survivor");
}

void LetGoAndExpectNothingPrinted(pid_t survivor) {
  std::ofstream("go");
  AwaitGone(survivor);
  EXPECT_FALSE(std::filesystem::exists("job.prn"));
}

TEST(PrinterPortCancel, NoProcessOfTheSpoolersGroupOutlivesACancelledJob) {
  const Watchdog watchdog(kWatchdogSeconds);
  for (const char* setting : kSurvivingSpoolers) {
    SCOPED_TRACE(setting);
    TemporaryDirectory directory;
    ASSERT_EQ(::mkfifo("pid", 0600), 0);
    PrinterPort port(setting, kShortDeadlines);
    EXPECT_EQ(WriteText(port, kHalfJob), platform::kIoOk);
    SpoolerPid("pid");
    const pid_t survivor = SurvivorOnceReady();
    port.CancelJob();  // what Esc and Abort do
    EXPECT_TRUE(ProcessGone(survivor)) << "before the job's input is closed";
    LetGoAndExpectNothingPrinted(survivor);
  }
}

// Every process of the group hears SIGTERM first and may end in its own way; the port is
// ready for the next request, which is one run of the command however many writes it takes.
TEST(PrinterPortCancel, TheWholeGroupHearsSigtermAndTheNextRequestIsAJobOfItsOwn) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  ASSERT_EQ(::mkfifo("pid", 0600), 0);
  PrinterPort port(
      "|echo run >> runs; [ -e pid ] || exec cat >> job.prn; "
      "sh -c 'trap \"echo heard > noted; exit 1\" TERM; echo $$ > pid; "
      "while :; do sleep 0.01; done' & wait",
      kShortDeadlines);
  EXPECT_EQ(WriteText(port, kHalfJob), platform::kIoOk);
  SpoolerPid("pid");
  port.CancelJob();
  EXPECT_EQ(TemporaryDirectory::ReadText("noted"), "heard\n") << "ended by SIGTERM, not killed";
  std::filesystem::remove("pid");
  EXPECT_EQ(WriteText(port, "one "), platform::kIoOk);
  EXPECT_EQ(WriteText(port, "request"), platform::kIoOk);
  EXPECT_EQ(port.EndJob(), platform::kIoOk);
  EXPECT_EQ(TemporaryDirectory::ReadText("job.prn"), "one request");
  EXPECT_EQ(TemporaryDirectory::ReadText("runs"), "run\nrun\n");
}

// The planner's handlers of terminating signals end the groups before the planner ends, and
// with it the job's input.
TEST(PrinterPortCancel, NoProcessOfTheSpoolersGroupOutlivesAPlannerEndedBySignal) {
  const Watchdog watchdog(kWatchdogSeconds);
  for (const char* setting : kSurvivingSpoolers) {
    SCOPED_TRACE(setting);
    TemporaryDirectory directory;
    ASSERT_EQ(::mkfifo("pid", 0600), 0);
    const pid_t planner = ::fork();
    if (planner == 0) {
      PrinterPort port(setting, kShortDeadlines);
      WriteText(port, kHalfJob);
      SpoolerPid("pid");
      SurvivorOnceReady();
      platform::EndTrackedGroups();  // as the signal handler does
      ::_exit(0);                    // and the end of the planner closes the input
    }
    int status = 0;
    ASSERT_EQ(::waitpid(planner, &status, 0), planner);
    LetGoAndExpectNothingPrinted(SpoolerPid("survivor"));
  }
}

// A spooler that has the whole job but is not waited for (Esc in its last seconds) gets the
// rest of its deadline, is ended once that is over, and at the latest when the port goes, or
// when the planner ends on a signal.
TEST(PrinterPortCancel, ASpoolerLeftToFinishIsEndedWhenItsTimeIsUpOrThePlannerEnds) {
  const Watchdog watchdog(kWatchdogSeconds);
  TemporaryDirectory directory;
  bool waiting = true;
  const auto hung_spooler = [&](PrinterPort& port) {
    waiting = true;
    EXPECT_EQ(WriteText(port, kJob), platform::kIoOk);
    const pid_t pid = SpoolerPid("pid");  // it has read the whole job
    waiting = false;                      // Esc while it finishes
    EXPECT_EQ(port.EndJob(), platform::kIoPrinterStopped);
    return pid;
  };
  ASSERT_EQ(::mkfifo("pid", 0600), 0);
  const std::string hung = "|head -c " + std::to_string(kJob.size()) +
                           " > /dev/null; echo $$ > pid; exec sleep 30";
  const char* const kHung = hung.c_str();
  {
    PrinterPort port(kHung, platform::PrinterDeadlines{300, 500}, [&] { return waiting; });
    const pid_t spooler = hung_spooler(port);
    EXPECT_GE(port.MsUntilOverdue(), 0);
    port.EndOverdueSpoolers();
    EXPECT_FALSE(ProcessGone(spooler)) << "its time is not up yet";
    while (!ProcessGone(spooler)) {
      ::poll(nullptr, 0, port.MsUntilOverdue());
      port.EndOverdueSpoolers();
    }
    EXPECT_EQ(port.MsUntilOverdue(), -1);
  }
  pid_t spooler = -1;
  {
    PrinterPort port(kHung, kShortDeadlines, [&] { return waiting; });
    spooler = hung_spooler(port);
  }
  EXPECT_TRUE(ProcessGone(spooler)) << "once the port has gone";
  PrinterPort port(kHung, kShortDeadlines, [&] { return waiting; });
  spooler = hung_spooler(port);
  platform::EndTrackedGroups();
  EXPECT_TRUE(ProcessGone(spooler)) << "once the planner ends on a signal";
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
      // A blank line is no complaint: the first words are.
      {"|cat > /dev/null; printf '\\r\\n\\nlp: out of paper\\n' >&2; exit 1",
       platform::kIoDeviceWriteFault, "lp: out of paper"},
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
