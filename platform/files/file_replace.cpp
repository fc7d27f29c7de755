#include "platform/files/file_replace.h"

#include <csignal>

#include "platform/platform.h"

namespace platform {
namespace {

// While a file is being replaced, a signal that would end the program waits until the
// replacement is done or undone, so that no temporary file is left behind by it; a file size
// limit gives a failed write instead of ending the program half-way. The faults a program
// raises on itself are left alone: blocking them would hide a crash. (Only ordinary files are
// ever written, so no closed pipe can signal.)
class SignalsHeldForReplace {
 public:
  SignalsHeldForReplace() {
    sigset_t held;
    sigfillset(&held);
    for (const int left_alone : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS,
                                 SIGXFSZ}) {
      sigdelset(&held, left_alone);
    }
    sigprocmask(SIG_BLOCK, &held, &mask_before_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &file_size_before_);
  }
  ~SignalsHeldForReplace() {
    sigaction(SIGXFSZ, &file_size_before_, nullptr);
    sigprocmask(SIG_SETMASK, &mask_before_, nullptr);
  }
  SignalsHeldForReplace(const SignalsHeldForReplace&) = delete;
  SignalsHeldForReplace& operator=(const SignalsHeldForReplace&) = delete;

 private:
  sigset_t mask_before_;
  struct sigaction file_size_before_ {};
};

FileReplaceResult Failed(FileReplaceResult::Failure failure, int io_result) {
  return FileReplaceResult{failure, io_result};
}

// Writes the whole content, flushes it to the disk and closes the file; an input/output result.
// A file that takes another's permissions gets them only once it is whole: until then only
// its owner can read it, however open the old file was.
int WriteWhole(int handle, std::string_view bytes, const std::string* permissions_of = nullptr) {
  Files& files = TheFiles();
  int result = files.WriteFile(handle, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (result == kIoOk) result = files.FlushFile(handle);
  if (result == kIoOk && permissions_of != nullptr) files.TakePermissionsOf(handle, *permissions_of);
  const int closed = files.CloseFile(handle);
  return result == kIoOk ? closed : result;
}

// Why nothing may be put in place of what has the name, or kIoOk when something may.
int RefusalFor(const std::string& target) {
  Files& files = TheFiles();
  FileKind kind = FileKind::kNone;
  if (const int examined = files.KindOf(target, kind); examined != kIoOk) return examined;
  switch (kind) {
    case FileKind::kNone: return kIoOk;
    case FileKind::kDirectory: return kIoIsDirectory;
    case FileKind::kOther: return kIoNotRegularFile;
    case FileKind::kOrdinary: break;
  }
  // Replacing a file its owner may not write would overrule that protection, as DOS's
  // read-only attribute forbade.
  return files.FileReadOnly(target) ? kIoAccessDenied : kIoOk;
}

// The replacement itself, in the target's folder opened once.
FileReplaceResult ReplaceIn(int folder, const std::string& base, const std::string& target,
                            std::string_view bytes) {
  using Failure = FileReplaceResult::Failure;
  Files& files = TheFiles();
  std::string temporary;
  int handle = 0;
  if (const int created = files.CreateTemporaryIn(folder, base, temporary, handle);
      created != kIoOk) {
    return Failed(Failure::kNotCreated, created);
  }
  if (const int written = WriteWhole(handle, bytes, &target); written != kIoOk) {
    files.DeleteFile(folder, temporary);
    return Failed(Failure::kNotWritten, written);
  }
  // A file with more names than one keeps them all only when it is written in place; the
  // content is already safe in the temporary file should this write fail half-way.
  if (files.LinkCount(target) > 1) {
    const int opened = files.RewriteFile(folder, base, handle);
    const int rewritten = opened == kIoOk ? WriteWhole(handle, bytes) : opened;
    // Once the file is cut, its old content is gone from every name: the whole new content then
    // takes the target's name, so that the name saved under never holds a part of it.
    const bool cut_short = opened == kIoOk && rewritten != kIoOk;
    if (!cut_short || files.RenameFile(folder, temporary, base) != kIoOk) {
      files.DeleteFile(folder, temporary);
    }
    return rewritten == kIoOk ? FileReplaceResult{} : Failed(Failure::kNotWritten, rewritten);
  }
  // The content is whole; only putting it in place of the target is left. When that is refused
  // (the folder protects the old file), no file of that name can be made.
  if (const int renamed = files.RenameFile(folder, temporary, base); renamed != kIoOk) {
    files.DeleteFile(folder, temporary);
    return Failed(Failure::kNotCreated, renamed);
  }
  return FileReplaceResult{};
}

}  // namespace

FileReplaceResult ReplaceFile(const std::string& name, std::string_view bytes) {
  using Failure = FileReplaceResult::Failure;
  const SignalsHeldForReplace held;
  Files& files = TheFiles();
  std::string target;
  if (const int followed = files.LinkTarget(name, target); followed != kIoOk) {
    return Failed(Failure::kNotCreated, followed);
  }
  if (const int refused = RefusalFor(target); refused != kIoOk) {
    return Failed(Failure::kNotCreated, refused);
  }
  int folder = -1;
  std::string base;
  if (const int opened = files.OpenFolderOf(target, folder, base); opened != kIoOk) {
    return Failed(Failure::kNotCreated, opened);
  }
  const FileReplaceResult result = ReplaceIn(folder, base, target, bytes);
  files.CloseFolder(folder);
  return result;
}

}  // namespace platform
