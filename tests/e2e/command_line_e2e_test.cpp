// The real planner run as a command, the way a shell or a script runs it: arguments in, standard
// output and error captured through pipes (or a terminal, for the colour choice), the exit code
// read back. Nothing may touch the terminal, and every run has a deadline.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/own_device.h"

namespace {

constexpr int kDeadlineMs = 10000;

struct Finished {
  int exit_code = -1;  // -1: still running at the deadline (then killed), or ended by a signal
  int signal = 0;      // the signal that ended it
  std::string out;
  std::string err;
};

// Where standard output goes: a pipe, a terminal, the device "full" in the directory (made by
// the test, see own_device.h), a pipe whose reader has already gone, or the file "out" in the
// directory.
enum class Output { kPipe, kTerminal, kFullDevice, kGoneReader, kFile };

// Runs the planner in `directory` with the arguments, extra environment settings and a file
// size limit in bytes; standard input is /dev/null.
Finished RunPlanner(const std::string& directory, const std::vector<std::string>& arguments,
                    Output output = Output::kPipe,
                    const std::vector<std::pair<std::string, std::string>>& environment = {},
                    rlim_t file_size_limit = RLIM_INFINITY) {
  int out[2], err[2];
  if (output == Output::kTerminal) {
    if (::openpty(&out[0], &out[1], nullptr, nullptr, nullptr) != 0) return {};
  } else if (::pipe(out) != 0) {
    return {};
  }
  int elsewhere = -1;  // standard output when it is not the pipe read here
  if (output == Output::kFullDevice) elsewhere = ::open((directory + "/full").c_str(), O_WRONLY);
  if (output == Output::kFile) {
    elsewhere = ::open((directory + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  if (int gone[2]; output == Output::kGoneReader && ::pipe(gone) == 0) {
    ::close(gone[0]);
    elsewhere = gone[1];
  }
  if (::pipe(err) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::setsid();  // no controlling terminal: the command must not need one
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    const int nothing = ::open("/dev/null", O_RDONLY);
    ::dup2(nothing, STDIN_FILENO);
    ::dup2(elsewhere >= 0 ? elsewhere : out[1], STDOUT_FILENO);
    const rlimit limit{file_size_limit, file_size_limit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::dup2(err[1], STDERR_FILENO);
    ::close(out[0]);
    ::close(err[0]);
    ::unsetenv("NO_COLOR");
    for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(PLANNER_PATH)};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(PLANNER_PATH, argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  if (elsewhere >= 0) ::close(elsewhere);
  Finished finished;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeadlineMs);
  std::array<pollfd, 2> streams{{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
  std::string* texts[2] = {&finished.out, &finished.err};
  int open_streams = 2;
  while (open_streams > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 ||
        ::poll(streams.data(), streams.size(), static_cast<int>(left.count())) <= 0) {
      ::kill(child, SIGKILL);
      break;
    }
    for (std::size_t i = 0; i < streams.size(); ++i) {
      if (streams[i].fd < 0 || streams[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(streams[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(n));
      } else {  // end of file, or EIO once a terminal's last writer has gone
        ::close(streams[i].fd);
        streams[i].fd = -1;
        --open_streams;
      }
    }
  }
  for (const pollfd& stream : streams) {
    if (stream.fd >= 0) ::close(stream.fd);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && open_streams == 0) finished.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) finished.signal = WTERMSIG(status);
  return finished;
}

// A plan file written byte by byte from the format: one creditor VISA, 15 % a year, balance
// 1200.00, minimum payment 999.00, Plan 1 from January, highest rate first, no pledge money.
void WriteVisaPlan(const std::string& path) {
  std::vector<uint8_t> record(1122, 0);
  record[0] = 1;
  record[1] = 1;
  record[2] = 1;
  record[189] = 1;
  const uint8_t fifteen[] = {0x84, 0, 0, 0, 0, 0x70};
  const uint8_t twelve_hundred[] = {0x8B, 0, 0, 0, 0, 0x16};
  const uint8_t nine_nine_nine[] = {0x8A, 0, 0, 0, 0xC0, 0x79};
  std::copy(std::begin(fifteen), std::end(fifteen), record.begin() + 9);
  std::copy(std::begin(twelve_hundred), std::end(twelve_hundred), record.begin() + 371);
  std::copy(std::begin(nine_nine_nine), std::end(nine_nine_nine), record.begin() + 552);
  for (int row = 0; row < 30; ++row) {
    std::fill_n(record.begin() + 732 + 13 * row + 1, 12, 0xFF);
  }
  const std::string name = "VISA";
  record[732] = static_cast<uint8_t>(name.size());
  std::copy(name.begin(), name.end(), record.begin() + 733);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(record.data()),
             static_cast<std::streamsize>(record.size()));
}

class CommandLineE2eTest : public ::testing::Test {
 protected:
  CommandLineE2eTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tq-cli-XXXXXX").string();
    directory_ = ::mkdtemp(pattern.data());
    WriteVisaPlan(directory_ + "/VISA.TQL");
  }
  ~CommandLineE2eTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  Finished Run(const std::vector<std::string>& arguments, Output output = Output::kPipe,
               const std::vector<std::pair<std::string, std::string>>& environment = {},
               rlim_t file_size_limit = RLIM_INFINITY) {
    return RunPlanner(directory_, arguments, output, environment, file_size_limit);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string directory_;
};

TEST_F(CommandLineE2eTest, ACommandWritesToItsPipesWithoutATerminalAndEnds) {
  const Finished run = Run({"compare", "VISA.TQL"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.rfind("VISA.TQL: 1 creditor owing $1,200.00, Plan 1 from January ", 0), 0u)
      << run.out;
  EXPECT_NE(run.out.find("*  Highest Annual Percentage Rate       2"), std::string::npos)
      << run.out;
  EXPECT_EQ(run.err, "");
}

TEST_F(CommandLineE2eTest, HelpAndMistakesAnswerWithTheirExitCodes) {
  struct Case {
    std::vector<std::string> arguments;
    int exit_code;
    const char* out_start;
    const char* err;
  };
  const Case cases[] = {
      {{"--help"}, 0, "Usage: thornquillet ", ""},
      {{"--version"}, 0, "thornquillet (Thornquillet(tm) Debt Liquidator) ", ""},
      {{"draw", "VISA.TQL"}, 2, "", "thornquillet: unknown command 'draw' (try 'thornquillet --help')\n"},
      {{"chart", "--pledge", "1000000", "VISA.TQL"},
       2,
       "",
       "thornquillet: --pledge takes an amount from 0 to 999999.99 dollars (99999.99 for a .TQL "
       "plan), such as 150 or 150.50\n"},
      {{"chart", "--pledge", "100000", "VISA.TQL"},
       1,
       "",
       "thornquillet: VISA.TQL: a .TQL plan takes a pledge of at most 99999.99\n"},
      {{"chart", "GONE.TQL"}, 1, "", "thornquillet: GONE.TQL: no such file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    const Finished run = Run(c.arguments);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.out.rfind(c.out_start, 0), 0u) << run.out;
    EXPECT_EQ(run.err, c.err);
  }
}

TEST_F(CommandLineE2eTest, TheChartIsInColourOnlyOnATerminalWithoutNoColor) {
  const char* const kColourCode = "\x1b[32m";
  const Finished on_terminal = Run({"chart", "VISA.TQL"}, Output::kTerminal);
  EXPECT_EQ(on_terminal.exit_code, 0) << on_terminal.err;
  EXPECT_NE(on_terminal.out.find(kColourCode), std::string::npos) << on_terminal.out;
  const Finished empty_setting = Run({"chart", "VISA.TQL"}, Output::kTerminal, {{"NO_COLOR", ""}});
  EXPECT_NE(empty_setting.out.find(kColourCode), std::string::npos);
  const Finished no_colour = Run({"chart", "VISA.TQL"}, Output::kTerminal, {{"NO_COLOR", "1"}});
  EXPECT_EQ(no_colour.exit_code, 0);
  EXPECT_NE(no_colour.out.find("With the plan"), std::string::npos) << no_colour.out;
  EXPECT_EQ(no_colour.out.find('\x1b'), std::string::npos);
  const Finished piped = Run({"chart", "VISA.TQL"});
  EXPECT_NE(piped.out.find("With the plan"), std::string::npos);
  EXPECT_EQ(piped.out.find('\x1b'), std::string::npos);
}

TEST_F(CommandLineE2eTest, OutputThatCannotBeWrittenFailsTheCommand) {
  if (!MakeOwnDevice(directory_ + "/full", OwnDevice::kFull)) GTEST_SKIP() << kNoOwnDevice;
  const Finished run = Run({"report", "all", "VISA.TQL"}, Output::kFullDevice);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "thornquillet: standard output could not be written\n");
}

// A reader that goes away early (thornquillet report all F | head -1) ends the command as it ends
// every other command of a pipeline: by the broken pipe's signal, with nothing on standard
// error.
TEST_F(CommandLineE2eTest, AReaderThatGoesAwayEndsTheCommandQuietly) {
  const Finished run = Run({"report", "all", "VISA.TQL"}, Output::kGoneReader);
  EXPECT_EQ(run.signal, SIGPIPE);
  EXPECT_EQ(run.err, "");
}

// Under ulimit -f a write past the limit fails with its reason and exit status 1; the picture
// leaves no file, not even a temporary one, and standard output into a file says it could not
// be written.
TEST_F(CommandLineE2eTest, AFileSizeLimitFailsTheWriteWithItsReason) {
  const Finished chart = Run({"chart", "--svg", "payoff.svg", "VISA.TQL"}, Output::kPipe, {}, 512);
  EXPECT_EQ(chart.signal, 0);
  EXPECT_EQ(chart.exit_code, 1);
  EXPECT_EQ(chart.err, "thornquillet: payoff.svg: file too large\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"VISA.TQL"});
  const Finished report = Run({"report", "all", "VISA.TQL"}, Output::kFile, {}, 512);
  EXPECT_EQ(report.signal, 0);
  EXPECT_EQ(report.exit_code, 1);
  EXPECT_EQ(report.err, "thornquillet: standard output could not be written\n");
}

}  // namespace
