// One table for the routine that every writer puts its files through: what the target name is
// (nothing yet, an ordinary file, a read-only one, links, a pipe, a device, a directory, a file
// with two names) against what goes wrong on the way (nothing, a full disk, a file size limit, a
// kill between write and rename, a second writer at the same moment). Each case runs through the
// plan save, thornquillet-printer-config write and chart --svg, and compares every name in the
// folder afterwards with what the case expects: no temporary file may be left, and nothing the
// writer does not own may change.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "files/plan_file.h"
#include "files/plan_fixtures.h"
#include "files/plan_record.h"
#include "files/temp_directory.h"
#include "platform/files/file_problem.h"
#include "platform/files/file_replace.h"
#include "support/headless_test.h"
#include "support/own_device.h"
#include "tools/printer_config/printer_config.h"

namespace {

namespace fs = std::filesystem;

constexpr char kOldContent[] = "old\n";  // shorter than the file size limit below
constexpr rlim_t kFileSizeLimit = 16;     // shorter than anything the writers write
constexpr char kPlanToChart[] = "PLAN.TQL";

// What a writer reported: nothing when it worked, else its message without the program's
// name, as FileProblemText words it.
struct Written {
  bool ok = false;
  std::string problem;
};

std::string MessageWithout(const std::string& prefix, const std::string& errors) {
  if (errors.rfind(prefix, 0) != 0 || errors.empty() || errors.back() != '\n') return errors;
  return errors.substr(prefix.size(), errors.size() - prefix.size() - 1);
}

Plan PlanOfVariant(int variant) {
  Plan plan = plan_fixtures::SamplePlan();
  plan.PledgeMoney = 100 + variant;
  return plan;
}

// Each writer writes content of its own, different for each variant, so that the winner of two
// writers shows.
struct Writer {
  const char* name;
  std::function<Written(const std::string& target, int variant)> write;
};

const Writer kWriters[] = {
    {"plan save",
     [](const std::string& target, int variant) {
       int reason = platform::kIoOk;
       const bool ok = SavePlanFile(target, PlanOfVariant(variant), &reason) == SaveResult::kSaved;
       return Written{ok, ok ? "" : platform::FileProblemText(target, reason)};
     }},
    {"thornquillet-printer-config write",
     [](const std::string& target, int variant) {
       std::ostringstream out, errors;
       const int exit_code = printer_config_tool::RunPrinterConfig(
           {"write", "--name", "Printer " + std::to_string(variant), target}, out, errors);
       return Written{exit_code == 0, MessageWithout("thornquillet-printer-config: ", errors.str())};
     }},
    {"chart --svg",
     [](const std::string& target, int variant) {
       std::ostringstream out, errors;
       const int exit_code =
           RunCommand({"chart", "--svg", target, "--pledge", std::to_string(100 + variant),
                       kPlanToChart},
                      out, errors, false);
       return Written{exit_code == 0, MessageWithout("thornquillet: ", errors.str())};
     }},
};

// One name in the folder as the table compares it.
struct Entry {
  std::string what;  // "file", "link to ...", "folder", "pipe", "device"
  unsigned mode = 0;
  std::string content;
  unsigned links = 0;
  bool operator==(const Entry& other) const {
    return what == other.what && mode == other.mode && content == other.content &&
           links == other.links;
  }
};

std::ostream& operator<<(std::ostream& out, const Entry& entry) {
  out << entry.what;
  if (entry.what == "file") {
    out << " " << std::oct << entry.mode << std::dec << ", " << entry.links << " name(s), "
        << entry.content.size() << " bytes"
        << (entry.content == kOldContent ? " (the old content)" : "");
  }
  return out;
}

using Folder = std::map<std::string, Entry>;

// Every name under the current folder, hidden ones included, links not followed.
Folder Snapshot() {
  Folder folder;
  for (const auto& item : fs::recursive_directory_iterator(".")) {
    const std::string name = item.path().lexically_relative(".").string();
    struct stat info {};
    ::lstat(name.c_str(), &info);
    Entry entry;
    if (S_ISLNK(info.st_mode)) {
      entry.what = "link to " + fs::read_symlink(name).string();
    } else if (S_ISREG(info.st_mode)) {
      entry = Entry{"file", info.st_mode & 07777u, TemporaryDirectory::ReadText(name),
                    static_cast<unsigned>(info.st_nlink)};
    } else {
      entry.what = S_ISDIR(info.st_mode) ? "folder" : S_ISFIFO(info.st_mode) ? "pipe" : "device";
    }
    folder[name] = entry;
  }
  return folder;
}

void WriteOld(const std::string& name, unsigned mode) {
  const std::string old = kOldContent;
  TemporaryDirectory::WriteBytes(name, std::vector<uint8_t>(old.begin(), old.end()));
  fs::permissions(name, fs::perms(mode));
}

int open_descriptor = -1;  // held open by a case, closed before the next

// "T" -> "L2" -> ... -> "L<links>" -> `end`: a chain of that many links.
void MakeChain(int links, const std::string& end) {
  for (int link = 1; link <= links; ++link) {
    const std::string name = link == 1 ? "T" : "L" + std::to_string(link);
    fs::create_symlink(link == links ? end : "L" + std::to_string(link + 1), name);
  }
}

// What the target name is before the writer runs.
struct TargetKind {
  const char* name;
  std::function<void()> arrange;
  const char* target;                // the name the writer is given
  std::vector<std::string> holders;  // the files that get the new content when it is written
  int refusal;                       // why nothing may be written there, or kIoOk
};

const TargetKind kOrdinaryKinds[] = {
    {"new", [] {}, "T", {"T"}, platform::kIoOk},
    {"regular 0600", [] { WriteOld("T", 0600); }, "T", {"T"}, platform::kIoOk},
    {"read-only", [] { WriteOld("T", 0444); }, "T", {"T"}, platform::kIoAccessDenied},
    {"relative link in a subfolder",
     [] {
       WriteOld("REAL", 0600);  // what a link read from the working folder would reach
       fs::create_directory("sub");
       WriteOld("sub/REAL", 0640);
       fs::create_symlink("REAL", "sub/LINK");
     },
     "sub/LINK", {"sub/REAL"}, platform::kIoOk},
    {"two-link chain",
     [] {
       WriteOld("REAL", 0600);
       fs::create_directory("sub");
       WriteOld("sub/REAL", 0600);
       fs::create_symlink("REAL", "sub/MIDDLE");
       fs::create_symlink("sub/MIDDLE", "T");
     },
     "T", {"sub/REAL"}, platform::kIoOk},
    {"link to a FIFO",
     [] {
       ::mkfifo("PIPE", 0600);
       fs::create_symlink("PIPE", "T");
     },
     "T", {}, platform::kIoNotRegularFile},
    {"directory", [] { fs::create_directory("T"); }, "T", {}, platform::kIoIsDirectory},
    // The system follows 40 links and no more.
    {"chain of 40 links",
     [] {
       WriteOld("REAL", 0600);
       MakeChain(40, "REAL");
     },
     "T", {"REAL"}, platform::kIoOk},
    {"chain of 41 links",
     [] {
       WriteOld("REAL", 0600);
       MakeChain(41, "REAL");
     },
     "T", {}, platform::kIoLinkLoop},
    {"loop of links",
     [] {
       fs::create_symlink("U", "T");
       fs::create_symlink("T", "U");
     },
     "T", {}, platform::kIoLinkLoop},
    // /dev/stdout redirected to a file: renaming over the file the descriptor shows would
    // replace a log the shell appends to, or a file already renamed.
    {"link to an open descriptor",
     [] {
       WriteOld("OPEN", 0600);
       open_descriptor = ::open("OPEN", O_RDONLY | O_CLOEXEC);
       fs::create_symlink("/dev/fd/" + std::to_string(open_descriptor), "T");
     },
     "T", {}, platform::kIoNotRegularFile},
    // Standard output redirected into the file, under its own name: told by what the file is.
    {"a file this program has open",
     [] {
       WriteOld("T", 0600);
       open_descriptor = ::open("T", O_RDONLY | O_CLOEXEC);
     },
     "T", {}, platform::kIoNotRegularFile},
    {"hard link",
     [] {
       WriteOld("T", 0600);
       fs::create_hard_link("T", "T2");
     },
     "T", {"T", "T2"}, platform::kIoOk},
};

// Devices of the test's own (see own_device.h), never the system's.
const TargetKind kDeviceNodeKinds[] = {
    {"device node", [] { MakeOwnDevice("T", OwnDevice::kFull); }, "T", {},
     platform::kIoNotRegularFile},
    {"link to a device",
     [] {
       MakeOwnDevice("FULL", OwnDevice::kFull);
       fs::create_symlink("FULL", "T");
     },
     "T", {}, platform::kIoNotRegularFile},
};

enum class Fault { kNone, kFullDisk, kFileSizeLimit, kKillBeforeRename, kSecondWriter };

const struct {
  const char* name;
  Fault fault;
  int io_result;  // what a writable target's write reports
} kFaults[] = {
    {"none", Fault::kNone, platform::kIoOk},
    {"full disk", Fault::kFullDisk, platform::kIoDiskFull},
    {"file-size limit", Fault::kFileSizeLimit, platform::kIoFileTooLarge},
    {"kill between write and rename", Fault::kKillBeforeRename, platform::kIoOk},
    {"a second writer at the same moment", Fault::kSecondWriter, platform::kIoOk},
};

class FileReplaceTest : public HeadlessTest {
 protected:
  FileReplaceTest() : umask_before_(::umask(022)) {}
  ~FileReplaceTest() override { ::umask(umask_before_); }

  // The content each writer writes for variants 1 and 2, from a write to a fresh name.
  void LearnContents() {
    for (const Writer& writer : kWriters) {
      for (int variant : {1, 2}) {
        StartAfresh();
        ASSERT_TRUE(writer.write("REFERENCE", variant).ok) << writer.name;
        contents_[writer.name][variant] = TemporaryDirectory::ReadText("REFERENCE");
      }
    }
  }

  void StartAfresh() {
    if (open_descriptor >= 0) ::close(open_descriptor);
    open_descriptor = -1;
    for (const auto& item : fs::directory_iterator(".")) fs::remove_all(item.path());
    TemporaryDirectory::WriteBytes(kPlanToChart, [] {
      const PlanRecord record = EncodePlanRecord(PlanOfVariant(0));
      return std::vector<uint8_t>(record.begin(), record.end());
    }());
  }

  // A writer killed just before its flush, in a process of its own; true when the signal ended
  // it, false when it ended by itself.
  bool KilledWhileWriting(const Writer& writer, const std::string& target) {
    const pid_t child = ::fork();
    if (child == 0) {
      std::signal(SIGTERM, SIG_DFL);
      machine.BeforeFileCall(platform::FileCall::kFlush, [] { ::kill(::getpid(), SIGTERM); });
      writer.write(target, 1);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
  }

  void RunTable(const TargetKind* kinds, std::size_t kind_count) {
    LearnContents();
    for (const Writer& writer : kWriters) {
      for (std::size_t k = 0; k < kind_count; ++k) {
        const TargetKind& kind = kinds[k];
        for (const auto& fault : kFaults) {
          SCOPED_TRACE(std::string(writer.name) + ", " + kind.name + ", fault: " + fault.name);
          RunCase(writer, kind, fault.fault, fault.io_result);
        }
      }
    }
  }

  void RunCase(const Writer& writer, const TargetKind& kind, Fault fault, int fault_result) {
    StartAfresh();
    kind.arrange();
    const Folder before = Snapshot();
    const bool writable = kind.refusal == platform::kIoOk;
    const int failure = writable ? fault_result : kind.refusal;
    Written written, second;
    switch (fault) {
      case Fault::kNone: written = writer.write(kind.target, 1); break;
      case Fault::kFullDisk:
        machine.FailFileWritesAfter(kFileSizeLimit, platform::kIoDiskFull);
        written = writer.write(kind.target, 1);
        machine.FailFileWritesAfter(SIZE_MAX, platform::kIoOk);
        break;
      case Fault::kFileSizeLimit: {
        // The signal of a write past the limit keeps its default action: the routine must
        // keep it from ending the program.
        rlimit limit_before{};
        ::getrlimit(RLIMIT_FSIZE, &limit_before);
        rlimit limit = limit_before;
        limit.rlim_cur = kFileSizeLimit;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        written = writer.write(kind.target, 1);
        ::setrlimit(RLIMIT_FSIZE, &limit_before);
        break;
      }
      case Fault::kKillBeforeRename:
        // Its messages stay in the child; what it leaves on the disk is what counts.
        EXPECT_EQ(KilledWhileWriting(writer, kind.target), writable) << "the signal ends the writer once its write is done";
        written = Written{writable, writable ? "" : platform::FileProblemText(kind.target, failure)};
        break;
      case Fault::kSecondWriter:
        machine.BeforeFileCall(platform::FileCall::kFlush,
                               [&] { second = writer.write(kind.target, 2); });
        written = writer.write(kind.target, 1);
        machine.BeforeFileCall(platform::FileCall::kFlush, {});  // a refused write never flushes
        if (writable) {
          EXPECT_TRUE(second.ok) << second.problem;
        }
        break;
    }
    EXPECT_EQ(written.ok, failure == platform::kIoOk);
    EXPECT_EQ(written.problem,
              failure == platform::kIoOk ? "" : platform::FileProblemText(kind.target, failure));
    Folder expected = before;
    if (failure == platform::kIoOk) {
      for (const std::string& holder : kind.holders) {
        Entry& entry = expected[holder];
        if (entry.what.empty()) entry = Entry{"file", 0644, "", 1};  // new, under umask 022
        entry.content = contents_[writer.name][1];
      }
    }
    EXPECT_EQ(Snapshot(), expected);
  }

 private:
  mode_t umask_before_;
  std::map<std::string, std::map<int, std::string>> contents_;
  TemporaryDirectory directory_;
};

TEST_F(FileReplaceTest, EveryTargetKindAgainstEveryFaultThroughEveryWriter) {
  RunTable(kOrdinaryKinds, std::size(kOrdinaryKinds));
}

TEST_F(FileReplaceTest, ADeviceNodeInPlaceOfTheFileIsLeftAlone) {
  if (!MakeOwnDevice("probe", OwnDevice::kNull)) GTEST_SKIP() << kNoOwnDevice;
  RunTable(kDeviceNodeKinds, std::size(kDeviceNodeKinds));
}

// Real processes saving one name at once, as two planners in one folder do: none is told of a
// failure, and the file holds one of their plans, whole.
TEST_F(FileReplaceTest, SimultaneousSavesOfOneNameAllSucceed) {
  constexpr int kWriters = 8, kSavesEach = 25;
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> children;
  for (int writer = 1; writer <= kWriters; ++writer) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(start[1]);
      char go = 0;
      [[maybe_unused]] const ssize_t n = ::read(start[0], &go, 1);  // all begin together
      int failures = 0;
      for (int save = 0; save < kSavesEach; ++save) {
        failures += SavePlanFile("SHARED.TQL", PlanOfVariant(writer)) == SaveResult::kSaved ? 0 : 1;
      }
      ::_exit(failures);
    }
    children.push_back(child);
  }
  ::close(start[0]);
  ::close(start[1]);
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failed saves: " << status;
  }
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"SHARED.TQL"});
  bool one_of_them = false;
  for (int writer = 1; writer <= kWriters; ++writer) {
    const PlanRecord record = EncodePlanRecord(PlanOfVariant(writer));
    one_of_them |=
        TemporaryDirectory::ReadText("SHARED.TQL") == std::string(record.begin(), record.end());
  }
  EXPECT_TRUE(one_of_them);
}

// While the content is written it is in a hidden file in the target's own folder, even when a
// link elsewhere names the target, and only its owner may read it, whatever the umask and the
// old file's bits.
TEST_F(FileReplaceTest, WhileItIsWrittenTheContentIsPrivateAndBesideTheTarget) {
  ::umask(0);
  fs::create_directory("sub");
  WriteOld("sub/REAL", 0644);
  fs::create_symlink("sub/REAL", "LINK");
  const Folder before = Snapshot();
  Folder during;
  machine.BeforeFileCall(platform::FileCall::kFlush, [&] { during = Snapshot(); });
  ASSERT_TRUE(kWriters[0].write("LINK", 1).ok);
  std::vector<std::string> added;
  for (const auto& [name, entry] : during) {
    if (before.count(name) == 0) {
      added.push_back(name);
      EXPECT_EQ(entry.mode, 0600u) << name;
    }
  }
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].rfind("sub/.REAL.", 0), 0u) << added[0];
  EXPECT_EQ(Snapshot().at("sub/REAL").mode, 0644u) << "the old file's bits once it is whole";
}

}  // namespace

namespace {

std::string Letters(char letter, std::size_t count) { return std::string(count, letter); }

// Runs `write` in `count` processes that start together; true when every one of them ended by
// itself.
bool InProcessesAtOnce(int count, const std::function<void(int process)>& write) {
  int start[2];
  if (::pipe(start) != 0) return false;
  std::vector<pid_t> children;
  for (int process = 0; process < count; ++process) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(start[1]);
      char go = 0;
      [[maybe_unused]] const ssize_t n = ::read(start[0], &go, 1);  // all begin together
      write(process);
      ::_exit(0);
    }
    children.push_back(child);
  }
  ::close(start[0]);
  ::close(start[1]);
  bool all_ended = true;
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    all_ended &= WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return all_ended;
}

// Writers of a file with two names rewrite it in place, one at a time: never does one picture
// end in the tail of a longer one.
TEST_F(FileReplaceTest, ConcurrentRewritesOfAFileWithTwoNamesNeverMix) {
  constexpr int kRounds = 40, kWriters = 4;
  WriteOld("T", 0600);
  fs::create_hard_link("T", "T2");
  for (int round = 0; round < kRounds; ++round) {
    ASSERT_TRUE(InProcessesAtOnce(kWriters, [](int writer) {
      // Longer content for every writer, so that a shorter one written over a longer one shows.
      platform::ReplaceFile("T", Letters(static_cast<char>('a' + writer), 20000 * (writer + 1)));
    }));
    const std::string content = TemporaryDirectory::ReadText("T");
    ASSERT_FALSE(content.empty());
    const int writer = content[0] - 'a';
    ASSERT_EQ(content, Letters(content[0], 20000 * (writer + 1))) << "round " << round;
    ASSERT_EQ(TemporaryDirectory::ReadText("T2"), content);
  }
  EXPECT_EQ(TemporaryDirectory::Names(), (std::vector<std::string>{"T", "T2"}));
}

// The target's folder is given to another folder (a link to it) and back while the writes go
// on: whatever each write does, it leaves no temporary file in either.
TEST_F(FileReplaceTest, AFolderSwappedDuringWritesKeepsNoTemporaryFile) {
  constexpr int kWrites = 300;
  fs::create_directory("folder");
  fs::create_directory("elsewhere");
  fs::create_symlink("elsewhere", "swap");
  const pid_t swapper = ::fork();
  if (swapper == 0) {
    for (;;) ::renameat2(AT_FDCWD, "folder", AT_FDCWD, "swap", RENAME_EXCHANGE);
  }
  for (int write = 0; write < kWrites; ++write) {
    platform::ReplaceFile("folder/T", Letters('x', 100));
  }
  ::kill(swapper, SIGKILL);
  ::waitpid(swapper, nullptr, 0);
  int temporary_files = 0;
  for (const auto& item : fs::recursive_directory_iterator(".")) {
    temporary_files += item.path().filename().string().rfind(".T.", 0) == 0;
  }
  EXPECT_EQ(temporary_files, 0);
}

// A second process file system, mounted elsewhere, names the open descriptors too: the guard
// goes by what the target is, not by where it is mounted. Only a privileged user can mount one,
// in a mount namespace of a process of its own.
TEST_F(FileReplaceTest, AnOpenDescriptorNamedThroughAnotherProcessFileSystemIsRefused) {
  WriteOld("OPEN", 0600);
  const pid_t child = ::fork();
  if (child == 0) {
    fs::create_directory("proc2");
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("proc", "proc2", "proc", 0, nullptr) != 0) {
      ::_exit(77);
    }
    const int open_file = ::open("OPEN", O_RDONLY | O_CLOEXEC);
    fs::create_symlink("proc2/self/fd/" + std::to_string(open_file), "T");
    const platform::FileReplaceResult result = platform::ReplaceFile("T", "new\n");
    const bool refused = !result.Replaced() && result.io_result == platform::kIoNotRegularFile;
    const bool untouched = TemporaryDirectory::ReadText("OPEN") == kOldContent;
    ::umount("proc2");
    ::_exit(refused && untouched ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "mounting a file system takes a privileged user";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the file behind the descriptor was replaced";
  EXPECT_EQ(TemporaryDirectory::ReadText("OPEN"), kOldContent);
}

}  // namespace
