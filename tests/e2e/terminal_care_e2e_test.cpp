// The planner gives the terminal back on every way out, stops and resumes cleanly, waits for a
// window that is too small, refuses surroundings it cannot work in, and runs as the monochrome
// display on a terminal without colours.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

#include "e2e/planner_fixture.h"
#include "e2e/process_figures.h"

namespace {

using e2e::Colour;
using e2e::ProcessState;

// Each instance reaches the menu, sends its one signal from outside and expects the process to die
// of that signal, with the terminal restored afterwards.
class EndingSignalTest : public e2e::PlannerTerminalTest,
                         public ::testing::WithParamInterface<int> {};

TEST_P(EndingSignalTest, EndsTheProgramWithTheTerminalGivenBack) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  terminal.Signal(GetParam());
  // The expected code follows the shell convention of 128 plus the signal number for a death by
  // signal, e.g. 143 for SIGTERM (15); a program that caught the signal and then exited normally
  // would report a different code.
  EXPECT_EQ(terminal.WaitForExit(), 128 + GetParam()) << "the signal still ends the program";
  ExpectTerminalGivenBack();
}

// SIGSEGV and SIGABRT sent from outside take the same way out as a crash would; the signals
// from SIGUSR1 on are ones a program rarely expects and which once left the terminal raw.
INSTANTIATE_TEST_SUITE_P(FromOutside, EndingSignalTest,
                         ::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGABRT,
                                           SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
                                           SIGSYS, SIGTRAP, SIGRTMIN, SIGRTMAX),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // SIGRTMIN and SIGRTMAX are named by hand; every other value takes its
                           // name from sigabbrev_np without the SIG prefix, e.g. TERM, so each
                           // instance gets a unique suffix such as
                           // FromOutside/EndingSignalTest.EndsTheProgramWithTheTerminalGivenBack/TERM.
                           if (info.param == SIGRTMIN) return std::string("RTMIN");
                           if (info.param == SIGRTMAX) return std::string("RTMAX");
                           return std::string(sigabbrev_np(info.param));
                         });

class TerminalCareTest : public e2e::PlannerTerminalTest {};

TEST_F(TerminalCareTest, CtrlZGivesTheTerminalBackAndResumingRedrawsTheScreen) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  const pid_t program = terminal.ProgramPid();
  terminal.Send(e2e::xterm::kCtrlZ);
  // 'T' marks a stopped process, so the screen checks below run only once the program has really
  // stopped.
  ASSERT_TRUE(terminal.WaitUntil([&] { return ProcessState(program) == 'T'; }));
  // While the job is stopped, the terminal must look as it did before the start: the earlier rows,
  // a visible cursor, the main screen and the old line modes.
  ASSERT_TRUE(terminal.WaitUntil([&] { return ScreenAsBefore() && terminal.CursorVisible(); }))
      << terminal.Dump();
  EXPECT_FALSE(terminal.AlternateScreen());
  EXPECT_TRUE(e2e::SameLineModes(terminal.LineModes(), terminal.LineModesBefore()));

  terminal.Signal(SIGCONT);  // what the shell's fg does once the job has the terminal again
  // After SIGCONT the program redraws by itself, with the alternate screen, a hidden cursor and
  // its own line modes, and nothing is typed first.
  ASSERT_TRUE(terminal.WaitUntil([&] { return MenuShown() && BarOn(1); })) << terminal.Dump();
  EXPECT_TRUE(terminal.AlternateScreen());
  EXPECT_FALSE(terminal.CursorVisible());
  EXPECT_FALSE(e2e::SameLineModes(terminal.LineModes(), terminal.LineModesBefore()))
      << "keys are read one by one again";
  // The bar moving to item 2 shows that keys are acted on again after the resume, not just that
  // the picture came back.
  terminal.Send(e2e::xterm::kDown);
  EXPECT_TRUE(terminal.WaitUntil([&] { return BarOn(2); })) << terminal.Dump();
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  ExpectTerminalGivenBack();
}

class SmallWindowTest : public e2e::PlannerTerminalTest {
 protected:
  // 60x20 is below the 80x25 the notice asks for, so the planner has to wait instead of drawing
  // its page.
  SmallWindowTest() : PlannerTerminalTest(60, 20) {}
};

TEST_F(SmallWindowTest, ANoticeAsksForALargerWindowAndTheProgramGoesOnWhenItGrows) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(terminal.WaitUntil([&] {
    return Shows(1, 1, "Please enlarge this window") && Shows(1, 3, "and 25 rows (now 60x20).");
  })) << terminal.Dump();
  terminal.Send("9");  // typed at a screen nobody can see: dropped, not a quit
  // After growing to 80x25, reaching the menu with the bar on item 1 shows that the earlier "9"
  // was dropped; had it been read as a quit, the process would have ended.
  terminal.Resize(80, 25);
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  EXPECT_TRUE(BarOn(1));
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

TEST_F(TerminalCareTest, AnUnknownTerminalIsRefusedWithoutTouchingIt) {
  // The environment names a terminal with no description, so the planner exits with 1 before
  // drawing anything.
  ASSERT_TRUE(StartPlanner("no-such-terminal"));
  EXPECT_EQ(terminal.WaitForExit(), 1);
  EXPECT_TRUE(Shows(1, 3, "thornquillet: no description of the terminal \"no-such-terminal\""))
      << terminal.Dump();
  // Neither the alternate screen nor the line modes changed, so the refusal comes before the
  // program sets up the terminal.
  EXPECT_FALSE(terminal.AlternateScreen());
  EXPECT_TRUE(e2e::SameLineModes(terminal.LineModes(), terminal.LineModesBefore()));
}

TEST_F(TerminalCareTest, ATerminalWithoutColoursRunsTheMonochromeDisplay) {
  // vt100 is a terminal without colours, so the planner shows its colour scheme through bold and
  // reverse video.
  ASSERT_TRUE(StartPlanner("vt100"));
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  // The frame's corner sits in its usual cell, so the layout matches the colour display even
  // though colours are not used.
  EXPECT_EQ(terminal.TextAt(2, 1, 1), "\xDA");
  EXPECT_EQ(terminal.AttributeAt(2, 1), e2e::kDefaultColours) << "no colours are sent";
  EXPECT_FALSE(terminal.LookAt(2, 1).bold) << "red on black is normal text";
  EXPECT_TRUE(terminal.LookAt(4, 2).bold) << "white on black is bright text";
  EXPECT_FALSE(terminal.LookAt(13, 24).bold) << "the description line";
  EXPECT_TRUE(terminal.LookAt(20, 9).reverse) << "the menu bar, yellow on magenta, stands out";
  EXPECT_FALSE(terminal.LookAt(20, 10).reverse) << "the other items, white on blue";
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  // Without an alternate screen the program clears what it drew before it ends, so row 1 is all
  // blanks and the cursor is shown again.
  EXPECT_TRUE(terminal.CursorVisible());
  EXPECT_EQ(terminal.RowText(1), std::string(80, ' '))
      << "without an alternate screen it is left blank";
}

// NO_COLOR turns a colour terminal into the monochrome display, from the title screen on.
TEST_F(TerminalCareTest, NoColourRunsTheMonochromeDisplayOnAColourTerminal) {
  // Set before the start, so the variable reaches the child's environment from its first screen.
  terminal.SetEnvironment("NO_COLOR", "1");
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  EXPECT_TRUE(terminal.LookAt(20, 9).reverse) << "the menu bar stands out in reverse video";
  EXPECT_FALSE(terminal.LookAt(20, 10).reverse) << "the other items";
  terminal.Send(e2e::xterm::kDown);
  EXPECT_TRUE(terminal.WaitUntil([&] { return terminal.LookAt(20, 10).reverse; }))
      << "the bar follows the arrow key" << terminal.Dump();
  EXPECT_FALSE(terminal.LookAt(20, 9).reverse);
  // All 2000 cells are checked; ASSERT stops at the first coloured cell instead of reporting every
  // one.
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(terminal.AttributeAt(column, row), e2e::kDefaultColours)
          << "column " << column << " row " << row;
    }
  }
  // The final cells could hide a colour that was sent and then drawn over, so the whole byte
  // stream received is searched as well.
  EXPECT_FALSE(e2e::SetsAColour(terminal.Received())) << "no colour was ever sent";
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  ExpectTerminalGivenBack();
}

// Runs the planner with standard input and output that are not a terminal; its exit code and
// what it wrote on each, or -1 when it did not end in time.
struct Outcome {
  // Stays -1 when the pipes cannot be opened, when the run times out, and when the child ends by a
  // signal.
  int exit_code = -1;
  std::string out, err;
};

Outcome RunWithoutTerminal() {
  int out_pipe[2], err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return {};
  const pid_t child = fork();
  // In the child, standard input comes from /dev/null and output and errors go to the pipes, so
  // none of the three is a terminal.
  if (child == 0) {
    const int null_input = open("/dev/null", O_RDONLY);
    dup2(null_input, STDIN_FILENO);
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    execl(PLANNER_PATH, PLANNER_PATH, static_cast<char*>(nullptr));
    // Reached only when execl fails; _exit skips the parent's exit handlers and buffered output
    // that the fork copied.
    _exit(127);
  }
  // The parent closes its write ends; if it kept them open, read would never return 0 and the loop
  // could end only by timeout.
  close(out_pipe[1]);
  close(err_pipe[1]);
  Outcome outcome;
  pollfd pipes[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* texts[2] = {&outcome.out, &outcome.err};
  int open_pipes = 2;
  // Each poll call waits up to kDefaultTimeoutMs afresh, so this limits each quiet stretch, not
  // the whole run; a return of 0 (timeout) or -1 ends the loop.
  while (open_pipes > 0 && poll(pipes, 2, e2e::kDefaultTimeoutMs) > 0) {
    for (int i = 0; i < 2; ++i) {
      // A closed pipe has fd -1, which poll also skips.
      if (pipes[i].fd < 0 || pipes[i].revents == 0) continue;
      char bytes[512];
      const ssize_t n = read(pipes[i].fd, bytes, sizeof bytes);
      if (n > 0) {
        texts[i]->append(bytes, static_cast<std::size_t>(n));
      } else {
        close(pipes[i].fd);
        pipes[i].fd = -1;
        --open_pipes;
      }
    }
  }
  // A timed-out child is killed so that waitpid below cannot block.
  if (open_pipes > 0) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // The code is set only when both pipes reached their end and the child exited normally, e.g.
  // exit(1) gives 1.
  if (open_pipes == 0 && WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
  for (const pollfd& p : pipes) {
    if (p.fd >= 0) close(p.fd);
  }
  return outcome;
}

TEST(NoTerminalTest, OneClearLineAndAFailingExitWithoutWritingAnythingElse) {
  const Outcome outcome = RunWithoutTerminal();
  EXPECT_EQ(outcome.exit_code, 1);
  // The exact text is expected, including the trailing newline, with nothing else on standard
  // error.
  EXPECT_EQ(outcome.err, "thornquillet: standard input and output must be a terminal\n");
  EXPECT_EQ(outcome.out, "") << "no control sequences on a pipe";
}

}  // namespace
