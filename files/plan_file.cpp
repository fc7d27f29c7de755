/*
 * Saves a plan as one encoded record and loads it back through the platform file layer. The save
 * encodes the plan, hands the bytes to ReplaceFile and maps its failure kind to a SaveResult. The
 * load opens the file, reads one record, decodes it and closes the handle whatever the read gave.
 * Failed routes each failure's input/output code to the optional `reason`, and FindExistingFile
 * resolves a name to its spelling on disk.
 */
#include "files/plan_file.h"

#include "files/plan_record.h"
#include "platform/files/file_replace.h"
#include "platform/platform.h"

namespace {

// A failed save or load: hands the input/output result to a caller that asked for it.
template <typename Result>
Result Failed(Result result, int io_result, int* reason) {
  // A null `reason` means the caller does not want the code.
  if (reason != nullptr) *reason = io_result;
  return result;
}

// Reads the record from an open file and takes the plan over when it is a sound plan file.
LoadResult ReadPlanRecord(int handle, Plan& plan, int* reason) {
  PlanRecord record{};
  std::size_t got = 0;
  if (const int read = platform::TheFiles().ReadFile(handle, record.data(), record.size(), got);
      read != platform::kIoOk) {
    return Failed(LoadResult::kReadFailed, read, reason);
  }
  // A short file is refused without touching `reason`, since no input/output call failed.
  if (got < record.size()) return LoadResult::kNotPlanFile;
  return DecodePlanRecord(record, plan) ? LoadResult::kLoaded : LoadResult::kNotPlanFile;
}

}  // namespace

SaveResult SavePlanFile(const std::string& file_name, const Plan& plan, int* reason) {
  const PlanRecord record = EncodePlanRecord(plan);
  const platform::FileReplaceResult replaced = platform::ReplaceFile(
      file_name, std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
  switch (replaced.failure) {
    case platform::FileReplaceResult::Failure::kNone: return SaveResult::kSaved;
    case platform::FileReplaceResult::Failure::kNotCreated:
      return Failed(SaveResult::kNotCreated, replaced.io_result, reason);
    // Breaking here reaches the write-failed return after the switch.
    case platform::FileReplaceResult::Failure::kNotWritten: break;
  }
  return Failed(SaveResult::kWriteFailed, replaced.io_result, reason);
}

LoadResult LoadPlanFile(const std::string& file_name, Plan& plan, int* reason) {
  platform::Files& files = platform::TheFiles();
  int handle = 0;
  if (const int opened = files.OpenFile(file_name, handle); opened != platform::kIoOk) {
    return Failed(LoadResult::kNotOpened, opened, reason);
  }
  const LoadResult result = ReadPlanRecord(handle, plan, reason);
  // The handle is closed whichever result the read gave.
  files.CloseFile(handle);
  return result;
}

std::string FindExistingFile(const std::string& name) {
  platform::Files& files = platform::TheFiles();
  // The exact spelling wins; the case-blind search runs only when it is absent.
  if (files.FileExists(name)) return name;
  platform::FoundFile found;
  return files.FindFirst(name, found) ? found.name : "";
}
