// A printer configuration file that cannot be read in full stops the planner before it takes
// the terminal: one line on standard error, exit code 100, and not one byte more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/planner_fixture.h"
#include "files/temp_directory.h"

namespace {

// The directory is a base so that it is made before the terminal exists.
struct InTemporaryDirectory {
  TemporaryDirectory directory;  // the planner starts in it
};

class PrinterStartupEndToEndTest : private InTemporaryDirectory,
                                   public e2e::PlannerTerminalTest {};

TEST_F(PrinterStartupEndToEndTest, AShortConfigurationFileStopsThePlannerAndLeavesTheTerminalAlone) {
  TemporaryDirectory::WriteBytes("QUILLET.CFG", std::vector<uint8_t>(408, 0));
  ASSERT_TRUE(StartPlanner());
  ASSERT_EQ(terminal.WaitForExit(), 100) << terminal.Dump();

  const std::string report = "thornquillet: QUILLET.CFG: input/output error 100 reading the printer settings";
  EXPECT_EQ(terminal.BytesReceived(), report.size() + 2) << "the line and its end, nothing else";
  std::vector<std::string> expected = before;
  expected[2] = report + std::string(80 - report.size(), ' ');
  EXPECT_EQ(terminal.Rows(), expected) << terminal.Dump();
  EXPECT_FALSE(terminal.AlternateScreen());
  EXPECT_TRUE(e2e::SameLineModes(terminal.LineModes(), terminal.LineModesBefore()));
}

TEST_F(PrinterStartupEndToEndTest, AWholeRecordLetsThePlannerStart) {
  TemporaryDirectory::WriteBytes("QUILLET.CFG", std::vector<uint8_t>(409, 0));
  ASSERT_TRUE(StartPlanner());
  EXPECT_TRUE(ReachMainMenu()) << terminal.Dump();
}

}  // namespace
