// Saving over an existing plan file keeps what the user set up around it: its permission bits,
// its symbolic link, its other names; a failed write leaves it whole; a leftover temporary file
// does not stand in the way. Loading reads only ordinary files and never waits.
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/file_failure.h"
#include "files/plan_file.h"
#include "files/plan_fixtures.h"
#include "files/plan_record.h"
#include "files/temp_directory.h"
#include "support/headless_test.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> BytesOf(const Plan& plan) {
  const PlanRecord record = EncodePlanRecord(plan);
  return std::vector<uint8_t>(record.begin(), record.end());
}

Plan NewPlan() {
  Plan plan;
  plan_fixtures::SetRow(plan, 1, "NEW", 7, 700, 70);
  plan.CreditorCount = 1;
  return plan;
}

unsigned ModeOf(const std::string& name) {
  struct stat info {};
  return ::stat(name.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Runs with a file-size limit, the signal of a write past it ignored as the planner ignores it.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    signal_before_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_before_);
  }

 private:
  rlimit before_{};
  void (*signal_before_)(int) = nullptr;
};

class PlanFileReplaceTest : public HeadlessTest {
 protected:
  TemporaryDirectory directory_;
};

TEST_F(PlanFileReplaceTest, SavingOverAnExistingFile) {
  const std::vector<uint8_t> old_bytes = BytesOf(plan_fixtures::SamplePlan());
  const std::vector<uint8_t> new_bytes = BytesOf(NewPlan());
  struct Case {
    const char* name;
    std::function<void()> arrange;  // BUDGET.TQL holds the old plan before it
    SaveResult result;
    int reason;                      // of a failed save
    unsigned mode;                   // of BUDGET.TQL afterwards
    bool new_contents;               // under every name of the file
    std::vector<std::string> names;  // in the directory afterwards, hidden ones included
  };
  const std::vector<std::string> alone = {"BUDGET.TQL"};
  const Case cases[] = {
      {"a private plan stays private", [] { fs::permissions("BUDGET.TQL", fs::perms(0600)); },
       SaveResult::kSaved, 0, 0600, true, alone},
      {"unusual permission bits are kept",
       [] { fs::permissions("BUDGET.TQL", fs::perms(0640)); }, SaveResult::kSaved, 0, 0640, true,
       alone},
      {"a symbolic link stays a link and its target gets the plan",
       [] {
         fs::create_directory("plans");
         fs::rename("BUDGET.TQL", "plans/REAL.TQL");
         fs::permissions("plans/REAL.TQL", fs::perms(0600));
         fs::create_symlink("plans/REAL.TQL", "BUDGET.TQL");
       },
       SaveResult::kSaved, 0, 0600, true, {"BUDGET.TQL", "plans"}},
      {"a second name sees the new plan too",
       [] {
         fs::permissions("BUDGET.TQL", fs::perms(0600));
         fs::create_hard_link("BUDGET.TQL", "COPY.TQL");
       },
       SaveResult::kSaved, 0, 0600, true, {"BUDGET.TQL", "COPY.TQL"}},
      {"a full disk keeps the old plan",
       [this] {
         fs::permissions("BUDGET.TQL", fs::perms(0600));
         machine.FailFileWritesAfter(100, platform::kIoDiskFull);
       },
       SaveResult::kWriteFailed, platform::kIoDiskFull, 0600, false, alone},
      {"a link planted at a predictable temporary name is neither written through nor removed",
       [] {
         fs::permissions("BUDGET.TQL", fs::perms(0600));
         fs::create_symlink("STRAY.TQL", ".BUDGET.TQL.new");
       },
       SaveResult::kSaved, 0, 0600, true, {".BUDGET.TQL.new", "BUDGET.TQL"}},
      {"a directory in the way is named as the reason",
       [] {
         fs::remove("BUDGET.TQL");
         fs::create_directory("BUDGET.TQL");
       },
       SaveResult::kNotCreated, platform::kIoIsDirectory, 0755, false, alone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    TemporaryDirectory::WriteBytes("BUDGET.TQL", old_bytes);
    const mode_t umask_before = ::umask(022);
    c.arrange();
    int reason = platform::kIoOk;
    EXPECT_EQ(SavePlanFile("BUDGET.TQL", NewPlan(), &reason), c.result);
    ::umask(umask_before);
    machine.FailFileWritesAfter(SIZE_MAX, platform::kIoOk);
    if (c.result != SaveResult::kSaved) {
      EXPECT_EQ(reason, c.reason);
    }
    EXPECT_EQ(TemporaryDirectory::Names(), c.names);
    if (c.reason == platform::kIoIsDirectory) continue;
    EXPECT_EQ(ModeOf("BUDGET.TQL"), c.mode);
    const std::vector<uint8_t>& expected = c.new_contents ? new_bytes : old_bytes;
    for (const std::string& name : c.names) {
      if (name == "plans") {
        EXPECT_EQ(TemporaryDirectory::ReadBytes("plans/REAL.TQL"), expected);
        EXPECT_EQ(fs::read_symlink("BUDGET.TQL"), "plans/REAL.TQL");
        EXPECT_EQ(TemporaryDirectory::Names(), c.names);
        EXPECT_EQ(fs::directory_iterator("plans")->path().filename(), "REAL.TQL")
            << "no temporary file is left beside the target";
      } else if (name[0] != '.') {
        EXPECT_EQ(TemporaryDirectory::ReadBytes(name), expected) << name;
      }
    }
  }
}

// The second name's file is written in place only after the record is safe on the disk. When
// that write cannot start, every name stays as it was; once it has cut the file, the old record
// is gone from every name, so the name saved under gets the whole new record rather than the
// part the write left. Either way the save fails and no temporary file is left.
TEST_F(PlanFileReplaceTest, AFailedWriteInPlaceLeavesNoNameSavedUnderHalfWritten) {
  using platform::FileCall;
  const std::vector<uint8_t> old_bytes = BytesOf(plan_fixtures::SamplePlan());
  std::vector<uint8_t> part_of_new = BytesOf(NewPlan());
  part_of_new.resize(100);
  const struct {
    const char* description;
    std::function<void(platform::HeadlessBackend&)> fault;
    int reason;
    std::vector<uint8_t> saved_under;  // what BUDGET.TQL holds afterwards
    unsigned links;
  } cases[] = {
      {"the file cannot be opened for writing",
       [](platform::HeadlessBackend& m) {
         m.FailFileCall(FileCall::kRewrite, platform::kIoAccessDenied);
       },
       platform::kIoAccessDenied, old_bytes, 2},
      {"the disk fills half-way",
       [](platform::HeadlessBackend& m) {
         m.FailFileWritesAfter(kPlanRecordSize + 100, platform::kIoDiskFull);
       },
       platform::kIoDiskFull, BytesOf(NewPlan()), 1},
      {"the disk fills half-way and the new record cannot take the name",
       [](platform::HeadlessBackend& m) {
         m.FailFileWritesAfter(kPlanRecordSize + 100, platform::kIoDiskFull);
         m.FailFileCall(FileCall::kRename, platform::kIoAccessDenied);
       },
       platform::kIoDiskFull, part_of_new, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    for (const auto& name : TemporaryDirectory::Names()) fs::remove(name);
    TemporaryDirectory::WriteBytes("BUDGET.TQL", old_bytes);
    fs::create_hard_link("BUDGET.TQL", "COPY.TQL");
    c.fault(machine);
    int reason = platform::kIoOk;
    EXPECT_EQ(SavePlanFile("BUDGET.TQL", NewPlan(), &reason), SaveResult::kWriteFailed);
    machine.FailFileWritesAfter(SIZE_MAX, platform::kIoOk);
    for (const FileCall call : {FileCall::kRewrite, FileCall::kRename}) {
      machine.FailFileCall(call, platform::kIoOk);
    }
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(TemporaryDirectory::Names(), (std::vector<std::string>{"BUDGET.TQL", "COPY.TQL"}));
    EXPECT_EQ(TemporaryDirectory::ReadBytes("BUDGET.TQL"), c.saved_under);
    EXPECT_EQ(fs::hard_link_count("BUDGET.TQL"), c.links);
  }
}

// A pipe without a writer in a plan file's place: opening it for reading would wait for ever.
// The load runs in a child process so that a wait shows as a failure instead of a hang.
TEST_F(PlanFileReplaceTest, APipeWithoutAWriterIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo("PIPE.TQL", 0600), 0);
  int done[2];
  ASSERT_EQ(::pipe(done), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    Plan plan;
    const char result = LoadPlanFile("PIPE.TQL", plan) == LoadResult::kNotOpened ? 'y' : 'n';
    [[maybe_unused]] const ssize_t n = ::write(done[1], &result, 1);
    ::_exit(0);
  }
  ::close(done[1]);
  pollfd answer{done[0], POLLIN, 0};
  const bool answered = ::poll(&answer, 1, 5000) == 1;
  char result = 0;
  if (answered) {
    EXPECT_EQ(::read(done[0], &result, 1), 1);
  } else {
    ::kill(child, SIGKILL);
  }
  ::waitpid(child, nullptr, 0);
  ::close(done[0]);
  EXPECT_TRUE(answered) << "the open waited for a writer";
  EXPECT_EQ(result, 'y');
}

// Only a privileged user can give a file away; the save then keeps its owner and group too.
TEST_F(PlanFileReplaceTest, OwnerAndGroupAreKeptWhereTheSystemAllows) {
  TemporaryDirectory::WriteBytes("BUDGET.TQL", BytesOf(plan_fixtures::SamplePlan()));
  if (::chown("BUDGET.TQL", 1234, 5678) != 0) GTEST_SKIP() << "files cannot be given away here";
  ASSERT_EQ(SavePlanFile("BUDGET.TQL", NewPlan()), SaveResult::kSaved);
  struct stat info {};
  ASSERT_EQ(::stat("BUDGET.TQL", &info), 0);
  EXPECT_EQ(info.st_uid, 1234u);
  EXPECT_EQ(info.st_gid, 5678u);
}

TEST_F(PlanFileReplaceTest, AWriteBeyondTheFileSizeLimitFailsAndKeepsTheOldPlan) {
  const std::vector<uint8_t> old_bytes = BytesOf(plan_fixtures::SamplePlan());
  TemporaryDirectory::WriteBytes("BUDGET.TQL", old_bytes);
  int reason = platform::kIoOk;
  {
    const FileSizeLimit limit(512);
    EXPECT_EQ(SavePlanFile("BUDGET.TQL", NewPlan(), &reason), SaveResult::kWriteFailed);
  }
  EXPECT_EQ(reason, platform::kIoFileTooLarge);
  EXPECT_EQ(TemporaryDirectory::ReadBytes("BUDGET.TQL"), old_bytes);
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"BUDGET.TQL"});
}

TEST_F(PlanFileReplaceTest, ANewFileFollowsTheUmask) {
  const struct {
    mode_t umask;
    unsigned mode;
  } cases[] = {{022, 0644}, {077, 0600}, {002, 0664}};
  for (const auto& c : cases) {
    const mode_t before = ::umask(c.umask);
    EXPECT_EQ(SavePlanFile("FRESH.TQL", NewPlan()), SaveResult::kSaved);
    ::umask(before);
    EXPECT_EQ(ModeOf("FRESH.TQL"), c.mode) << std::oct << c.umask;
    fs::remove("FRESH.TQL");
  }
}

// A pipe put in a plan file's place: the open must not wait for a writer, and what the pipe
// holds is not read even when it would pass for a plan.
TEST_F(PlanFileReplaceTest, OnlyOrdinaryFilesAreRead) {
  ASSERT_EQ(::mkfifo("PIPE.TQL", 0600), 0);
  const int keeps_it_open = ::open("PIPE.TQL", O_RDWR | O_NONBLOCK);
  ASSERT_GE(keeps_it_open, 0);
  const std::vector<uint8_t> bytes = BytesOf(NewPlan());
  ASSERT_EQ(::write(keeps_it_open, bytes.data(), bytes.size()),
            static_cast<ssize_t>(bytes.size()));
  Plan plan = plan_fixtures::SamplePlan();
  int reason = platform::kIoOk;
  EXPECT_EQ(LoadPlanFile("PIPE.TQL", plan, &reason), LoadResult::kNotOpened);
  EXPECT_EQ(reason, platform::kIoNotRegularFile);
  EXPECT_TRUE(plan_fixtures::SamePlan(plan, plan_fixtures::SamplePlan()));
  ::close(keeps_it_open);
}

TEST(FileFailureTextTest, TheReasonInTheUsersWords) {
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {CannotWriteText("BUDGET.TQL", platform::kIoAccessDenied),
       "Cannot write BUDGET.TQL: permission denied"},
      {CannotWriteText("BUDGET.TQL", platform::kIoIsDirectory),
       "Cannot write BUDGET.TQL: a directory has that name"},
      {CannotWriteText("BUDGET.TQL", platform::kIoDiskFull),
       "Cannot write BUDGET.TQL: no space left on device"},
      {CannotWriteText("BUDGET.TQL", platform::kIoFileTooLarge),
       "Cannot write BUDGET.TQL: file too large"},
      {CannotWriteText("BUDGET.TQL", platform::kIoReadOnlyDisk),
       "Cannot write BUDGET.TQL: read-only file system"},
      {CannotReadText("PIPE.TQL", platform::kIoNotRegularFile),
       "Cannot read PIPE.TQL: not a regular file"},
      {CannotReadText("GONE.TQL", platform::kIoFileNotFound), "Cannot read GONE.TQL: no such file"},
      {CannotReadText("ODD.TQL", platform::kIoReadError), "Cannot read ODD.TQL: input/output error"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
