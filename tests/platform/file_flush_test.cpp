// The safe writer's flush to the disk, checked through a file layer that makes the system's
// flush fail: a replacement whose content the disk may not hold must fail and leave the old
// file, as no crash test could show.
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/temp_directory.h"
#include "platform/files/file_replace.h"
#include "platform/platform.h"
#include "support/headless_test.h"

namespace {

bool flush_fails = false;  // while set, every fsync of this program reports an input/output error

}  // namespace

// Stands in for the C library's fsync in this test program; the real call otherwise.
extern "C" int fsync(int descriptor) {
  if (flush_fails) {
    errno = EIO;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

namespace {

class FileFlushTest : public HeadlessTest {
 protected:
  ~FileFlushTest() override { flush_fails = false; }
  TemporaryDirectory directory_;
};

TEST_F(FileFlushTest, AContentTheDiskCannotFlushReplacesNothing) {
  TemporaryDirectory::WriteBytes("T", {'o', 'l', 'd'});
  flush_fails = true;
  const platform::FileReplaceResult result = platform::ReplaceFile("T", "new content");
  flush_fails = false;
  EXPECT_FALSE(result.Replaced());
  EXPECT_EQ(result.io_result, platform::kIoReadError);  // "input/output error"
  EXPECT_EQ(TemporaryDirectory::ReadText("T"), "old");
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"T"});
  EXPECT_TRUE(platform::ReplaceFile("T", "new content").Replaced());
  EXPECT_EQ(TemporaryDirectory::ReadText("T"), "new content");
}

}  // namespace
