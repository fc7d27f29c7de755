/*
 * Tests that plan files go to disk and come back through the file layer. A save leaves exactly one
 * record-sized file that loads back to the same plan. Loads return distinct results for long,
 * short, mismarked, empty, missing and directory names. Each injected failure of create, write,
 * flush, close, rename, open or read leaves the old file and the caller's plan untouched. Every
 * test runs in its own TemporaryDirectory, and failures are injected through the inherited
 * machine; FailFileCall injections persist across calls, so each case clears its own.
 */
#include "files/plan_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/plan_fixtures.h"
#include "files/plan_record.h"
#include "files/temp_directory.h"
#include "support/headless_test.h"

namespace {

using plan_fixtures::SamePlan;
using plan_fixtures::SamplePlan;

// HeadlessTest supplies the machine used to inject file failures, and the directory member gives
// each test a fresh current directory.
class PlanFileTest : public HeadlessTest {
 protected:
  // The exact bytes a save of SamplePlan must produce, taken from the encoder so these tests check
  // the file layer rather than the record layout.
  static std::vector<uint8_t> ValidBytes() {
    const PlanRecord record = EncodePlanRecord(SamplePlan());
    return std::vector<uint8_t>(record.begin(), record.end());
  }
  // A plan that differs from the sample everywhere a load would change it.
  static Plan OtherPlan() {
    Plan plan;
    plan_fixtures::SetRow(plan, 1, "OTHER", 5, 10, 1);
    plan.CreditorCount = 1;
    plan.StartMonth = 4;
    // A name unlike the sample's shows whether a load touches CurrentFileName.
    plan.CurrentFileName = "OTHER";
    return plan;
  }

  // As a member it exists before each test body and is removed after it; relative names such as
  // BUDGET.TQL land in it, and Names() sees only this test's files.
  TemporaryDirectory directory_;
};

TEST_F(PlanFileTest, SavedFileIsOneRecordAndLoadsBack) {
  ASSERT_EQ(SavePlanFile("BUDGET.TQL", SamplePlan()), SaveResult::kSaved);
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"BUDGET.TQL"})
      << "no temporary file is left behind";
  const std::vector<uint8_t> bytes = TemporaryDirectory::ReadBytes("BUDGET.TQL");
  EXPECT_EQ(bytes, ValidBytes());

  Plan plan = OtherPlan();
  ASSERT_EQ(LoadPlanFile("BUDGET.TQL", plan), LoadResult::kLoaded);
  // The expectation is the sample after a round trip through the record, because saving narrows
  // values to their stored form; the load keeps the name the plan already had, OTHER.
  Plan expected = SamplePlan();
  ASSERT_TRUE(DecodePlanRecord(EncodePlanRecord(SamplePlan()), expected));
  expected.CurrentFileName = "OTHER";
  EXPECT_TRUE(SamePlan(plan, expected));
}

TEST_F(PlanFileTest, LengthAndReadFailures) {
  // Bytes past one record are ignored, so the longer file still loads; one byte short, or a first
  // marker other than 1, is not a plan file.
  std::vector<uint8_t> longer = ValidBytes();
  longer.insert(longer.end(), 300, 0xAB);
  std::vector<uint8_t> shorter = ValidBytes();
  shorter.pop_back();
  std::vector<uint8_t> wrong_marker = ValidBytes();
  wrong_marker[189] = 0;
  TemporaryDirectory::WriteBytes("LONGER.TQL", longer);
  TemporaryDirectory::WriteBytes("SHORTER.TQL", shorter);
  TemporaryDirectory::WriteBytes("MARKER.TQL", wrong_marker);
  // An empty file opens but is not a plan file, while a missing name or a directory cannot be
  // opened at all.
  TemporaryDirectory::WriteBytes("EMPTY.TQL", {});
  std::filesystem::create_directory("FOLDER.TQL");

  const struct {
    const char* name;
    LoadResult result;
  } cases[] = {
      {"LONGER.TQL", LoadResult::kLoaded},     {"SHORTER.TQL", LoadResult::kNotPlanFile},
      {"MARKER.TQL", LoadResult::kNotPlanFile}, {"EMPTY.TQL", LoadResult::kNotPlanFile},
      {"MISSING.TQL", LoadResult::kNotOpened},  {"FOLDER.TQL", LoadResult::kNotOpened},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan = OtherPlan();
    EXPECT_EQ(LoadPlanFile(c.name, plan), c.result);
    // Every failed load must leave the plan exactly as it was passed in.
    if (c.result != LoadResult::kLoaded) {
      EXPECT_TRUE(SamePlan(plan, OtherPlan()));
    }
    if (c.result == LoadResult::kLoaded) {
      // The first record of the longer file is the sample, which has 3 creditors.
      EXPECT_EQ(plan.CreditorCount, 3);
    }
  }
}

TEST_F(PlanFileTest, FailedWriteKeepsThePreviousFileIntact) {
  const std::vector<uint8_t> old_bytes = ValidBytes();
  TemporaryDirectory::WriteBytes("BUDGET.TQL", old_bytes);
  // Writes are cut off after 0 bytes, 500 bytes and one byte short of a record; any partial write
  // fails the save, replaces nothing and creates neither the new name nor a temporary.
  for (std::size_t accepted : {std::size_t{0}, std::size_t{500}, kPlanRecordSize - 1}) {
    SCOPED_TRACE(accepted);
    machine.FailFileWritesAfter(accepted, platform::kIoDiskFull);
    EXPECT_EQ(SavePlanFile("BUDGET.TQL", OtherPlan()), SaveResult::kWriteFailed);
    EXPECT_EQ(TemporaryDirectory::ReadBytes("BUDGET.TQL"), old_bytes);
    EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"BUDGET.TQL"});
    EXPECT_EQ(SavePlanFile("NEW.TQL", OtherPlan()), SaveResult::kWriteFailed);
    EXPECT_FALSE(std::filesystem::exists("NEW.TQL")) << "a failed save creates nothing";
  }
  // With exactly kPlanRecordSize bytes allowed the save succeeds, so a save needs no more room
  // than one record.
  machine.FailFileWritesAfter(kPlanRecordSize, platform::kIoDiskFull);
  EXPECT_EQ(SavePlanFile("BUDGET.TQL", OtherPlan()), SaveResult::kSaved)
      << "exactly one record's room is enough";
}

// Whichever step of a save the disk refuses, the file being replaced stays as it was, no
// temporary file is left behind and a new name is not created.
TEST_F(PlanFileTest, EveryFailingStepOfASaveKeepsThePreviousFileIntact) {
  using platform::FileCall;
  const std::vector<uint8_t> old_bytes = ValidBytes();
  TemporaryDirectory::WriteBytes("BUDGET.TQL", old_bytes);
  const struct {
    const char* step;
    FileCall call;
    int io_result;
    SaveResult result;
  } cases[] = {
      {"create", FileCall::kCreate, platform::kIoAccessDenied, SaveResult::kNotCreated},
      {"write", FileCall::kWrite, platform::kIoDiskFull, SaveResult::kWriteFailed},
      {"flush", FileCall::kFlush, platform::kIoDiskFull, SaveResult::kWriteFailed},
      {"close", FileCall::kClose, platform::kIoReadError, SaveResult::kWriteFailed},
      {"rename", FileCall::kRename, platform::kIoAccessDenied, SaveResult::kNotCreated},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    // Create and rename failures report kNotCreated, and write, flush and close failures report
    // kWriteFailed; a failed rename still leaving BUDGET.TQL intact shows the new bytes go to
    // another file first.
    machine.FailFileCall(c.call, c.io_result);
    EXPECT_EQ(SavePlanFile("BUDGET.TQL", OtherPlan()), c.result);
    EXPECT_EQ(TemporaryDirectory::ReadBytes("BUDGET.TQL"), old_bytes);
    EXPECT_EQ(SavePlanFile("NEW.TQL", OtherPlan()), c.result);
    EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"BUDGET.TQL"});
    // The injected failure holds for later calls, since both saves above fail, so it is cleared
    // before the next case.
    machine.FailFileCall(c.call, platform::kIoOk);
  }
}

TEST_F(PlanFileTest, AFailingOpenOrReadLeavesThePlanAsItWas) {
  using platform::FileCall;
  TemporaryDirectory::WriteBytes("BUDGET.TQL", ValidBytes());
  const struct {
    FileCall call;
    LoadResult result;
  } cases[] = {{FileCall::kOpen, LoadResult::kNotOpened}, {FileCall::kRead, LoadResult::kReadFailed}};
  for (const auto& c : cases) {
    // FileCall is an enum, so the trace shows its number.
    SCOPED_TRACE(static_cast<int>(c.call));
    machine.FailFileCall(c.call, platform::kIoReadError);
    Plan plan = OtherPlan();
    EXPECT_EQ(LoadPlanFile("BUDGET.TQL", plan), c.result);
    EXPECT_TRUE(SamePlan(plan, OtherPlan()));
    machine.FailFileCall(c.call, platform::kIoOk);
  }
}

TEST_F(PlanFileTest, ReadOnlyFileIsNotReplaced) {
  const std::vector<uint8_t> old_bytes = ValidBytes();
  TemporaryDirectory::WriteBytes("LOCKED.TQL", old_bytes);
  // Only read permission is left on the file; the save reports kNotCreated and neither replaces
  // the file nor leaves a temporary behind.
  std::filesystem::permissions("LOCKED.TQL", std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::group_read);
  EXPECT_EQ(SavePlanFile("LOCKED.TQL", OtherPlan()), SaveResult::kNotCreated);
  EXPECT_EQ(TemporaryDirectory::ReadBytes("LOCKED.TQL"), old_bytes);
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"LOCKED.TQL"});
}

// No file can take a directory's name: that is a failed create (asked again without a
// message), not a failed write, and the directory is left alone.
TEST_F(PlanFileTest, DirectoryOfTheNameIsNotCreated) {
  std::filesystem::create_directory("FOLDER.TQL");
  EXPECT_EQ(SavePlanFile("FOLDER.TQL", OtherPlan()), SaveResult::kNotCreated);
  EXPECT_TRUE(std::filesystem::is_directory("FOLDER.TQL"));
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"FOLDER.TQL"});
}

TEST_F(PlanFileTest, ExistingFileIsFoundWithoutRegardToCase) {
  TemporaryDirectory::WriteBytes("budget.tql", {});
  // Lookup ignores case and returns the name as spelled on disk, or an empty string when nothing
  // matches.
  EXPECT_EQ(FindExistingFile("BUDGET.TQL"), "budget.tql");
  EXPECT_EQ(FindExistingFile("OTHER.TQL"), "");
  TemporaryDirectory::WriteBytes("BUDGET.TQL", {});
  EXPECT_EQ(FindExistingFile("BUDGET.TQL"), "BUDGET.TQL") << "the exact spelling first";
  std::filesystem::create_directory("FOLDER.TQL");
  EXPECT_EQ(FindExistingFile("FOLDER.TQL"), "") << "a directory is not a plan file";
}

}  // namespace
