#include "files/plan_file.h"

#include "files/plan_record.h"
#include "platform/platform.h"

namespace {

// Hidden, so the picker never offers a half-written file; named after the target and beside
// it, so saves under different names never share one and the rename stays in one directory.
std::string TemporaryNameFor(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  return target.substr(0, base) + "." + target.substr(base) + ".new";
}

// Writes the plan's record on an open file, flushes it to the disk and closes the file; an
// input/output result.
int WritePlanRecord(int handle, const Plan& plan) {
  platform::Files& files = platform::TheFiles();
  const PlanRecord record = EncodePlanRecord(plan);
  int result = files.WriteFile(handle, record.data(), record.size());
  if (result == platform::kIoOk) result = files.FlushFile(handle);
  const int closed = files.CloseFile(handle);
  return result == platform::kIoOk ? closed : result;
}

// Reads the record from an open file and takes the plan over when it is a sound plan file.
LoadResult ReadPlanRecord(int handle, Plan& plan) {
  PlanRecord record{};
  std::size_t got = 0;
  if (platform::TheFiles().ReadFile(handle, record.data(), record.size(), got) !=
      platform::kIoOk) {
    return LoadResult::kReadFailed;
  }
  if (got < record.size()) return LoadResult::kNotPlanFile;
  return DecodePlanRecord(record, plan) ? LoadResult::kLoaded : LoadResult::kNotPlanFile;
}

// A file with more names than one keeps them all only when it is written in place; the record
// is already safe in the temporary file should this write fail half-way.
int RewriteInPlace(const std::string& target, const Plan& plan) {
  int handle = 0;
  const int opened = platform::TheFiles().RewriteFile(target, handle);
  return opened == platform::kIoOk ? WritePlanRecord(handle, plan) : opened;
}

// A failed save or load: hands the input/output result to a caller that asked for it.
template <typename Result>
Result Failed(Result result, int io_result, int* reason) {
  if (reason != nullptr) *reason = io_result;
  return result;
}

}  // namespace

SaveResult SavePlanFile(const std::string& file_name, const Plan& plan, int* reason) {
  platform::Files& files = platform::TheFiles();
  if (files.FileReadOnly(file_name)) {
    return Failed(SaveResult::kNotCreated, platform::kIoAccessDenied, reason);
  }
  // A link is followed and its target replaced, so the link and every other name stay.
  const std::string target = files.LinkTarget(file_name);
  const std::string temporary = TemporaryNameFor(target);
  files.DeleteFile(temporary);  // left by a save that was cut short
  int handle = 0;
  if (const int created = files.CreateFileLike(temporary, target, handle);
      created != platform::kIoOk) {
    return Failed(SaveResult::kNotCreated, created, reason);
  }
  if (const int written = WritePlanRecord(handle, plan); written != platform::kIoOk) {
    files.DeleteFile(temporary);
    return Failed(SaveResult::kWriteFailed, written, reason);
  }
  if (files.LinkCount(target) > 1) {
    if (const int rewritten = RewriteInPlace(target, plan); rewritten != platform::kIoOk) {
      return Failed(SaveResult::kWriteFailed, rewritten, reason);
    }
    files.DeleteFile(temporary);
    return SaveResult::kSaved;
  }
  // The record is whole; only putting it in place of the target is left. When that is refused
  // (a directory has the name, or the directory protects the old file), no file of that name
  // can be made, which is a failed create rather than a failed write.
  if (const int renamed = files.RenameFile(temporary, target); renamed != platform::kIoOk) {
    files.DeleteFile(temporary);
    return Failed(SaveResult::kNotCreated, renamed, reason);
  }
  return SaveResult::kSaved;
}

LoadResult LoadPlanFile(const std::string& file_name, Plan& plan, int* reason) {
  platform::Files& files = platform::TheFiles();
  int handle = 0;
  if (const int opened = files.OpenFile(file_name, handle); opened != platform::kIoOk) {
    return Failed(LoadResult::kNotOpened, opened, reason);
  }
  const LoadResult result = ReadPlanRecord(handle, plan);
  files.CloseFile(handle);
  return result;
}

std::string FindExistingFile(const std::string& name) {
  platform::Files& files = platform::TheFiles();
  if (files.FileExists(name)) return name;
  platform::FoundFile found;
  return files.FindFirst(name, found) ? found.name : "";
}
