// The results screen in the real planner: a plan typed through the menus, item [7], and the
// figures read back from the emulated screen.
#include <gtest/gtest.h>

#include <string>

#include "e2e/planner_fixture.h"
#include "support/worked_example.h"

namespace {

namespace xterm = e2e::xterm;

constexpr int kFigureColumn = 49;
constexpr int kFigureColour = 3;

class ResultsEndToEndTest : public e2e::PlannerTerminalTest {};

TEST_F(ResultsEndToEndTest, TypedPlanShowsBothProfilesAndTheSavings) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();

  ASSERT_NO_FATAL_FAILURE(TypeWorkedExample());

  terminal.Send("7");
  ASSERT_TRUE(WaitFor(5, 24, "<F1> Help   <F7> All   <F8> Pmt   <F9> Bal   <F10> Pri"))
      << terminal.Dump();
  EXPECT_EQ(terminal.TextAt(28, 4, 26), " Normal Financial Profile ");
  EXPECT_EQ(terminal.TextAt(25, 11, 31), " Accelerated Financial Profile ");
  // The worked example: Beta (the higher rate) first, every debt paid in month 7.
  for (const auto& line : worked_example::kResultsLines) {
    EXPECT_TRUE(Shows(20, line.row, line.label)) << line.row << terminal.Dump();
    EXPECT_EQ(terminal.TextAt(kFigureColumn, line.row, 13), line.figure) << line.row;
    EXPECT_EQ(terminal.AttributeAt(kFigureColumn + 11, line.row), kFigureColour) << line.row;
  }

  terminal.Send(xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(20, 18, "Total savings"); }))
      << terminal.Dump();
  ASSERT_NO_FATAL_FAILURE(QuitWithoutSaving());
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

}  // namespace
