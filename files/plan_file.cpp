#include "files/plan_file.h"

#include "files/plan_record.h"
#include "platform/platform.h"

namespace {

// Hidden, so the picker never offers a half-written file, and named after the target, so saves
// under different names never share one.
std::string TemporaryNameFor(const std::string& file_name) { return "." + file_name + ".new"; }

// Writes the plan's record on an open file; an input/output result.
int WritePlanRecord(int handle, const Plan& plan) {
  const PlanRecord record = EncodePlanRecord(plan);
  return platform::Machine().WriteFile(handle, record.data(), record.size());
}

// Reads the record from an open file and takes the plan over when it is a sound plan file.
LoadResult ReadPlanRecord(int handle, Plan& plan) {
  PlanRecord record{};
  std::size_t got = 0;
  if (platform::Machine().ReadFile(handle, record.data(), record.size(), got) != platform::kIoOk) {
    return LoadResult::kReadFailed;
  }
  if (got < record.size()) return LoadResult::kNotPlanFile;
  return DecodePlanRecord(record, plan) ? LoadResult::kLoaded : LoadResult::kNotPlanFile;
}

}  // namespace

SaveResult SavePlanFile(const std::string& file_name, const Plan& plan) {
  platform::Backend& machine = platform::Machine();
  if (machine.FileReadOnly(file_name)) return SaveResult::kNotCreated;
  const std::string temporary = TemporaryNameFor(file_name);
  int handle = 0;
  if (machine.CreateFile(temporary, handle) != platform::kIoOk) return SaveResult::kNotCreated;
  int result = WritePlanRecord(handle, plan);
  if (result == platform::kIoOk) result = machine.FlushFile(handle);
  const int closed = machine.CloseFile(handle);
  if (result == platform::kIoOk) result = closed;
  if (result != platform::kIoOk) {
    machine.DeleteFile(temporary);
    return SaveResult::kWriteFailed;
  }
  // The record is whole; only putting it in place of the target is left. When that is refused
  // (a directory has the name, or the directory protects the old file), no file of that name
  // can be made, which is a failed create rather than a failed write.
  if (machine.RenameFile(temporary, file_name) != platform::kIoOk) {
    machine.DeleteFile(temporary);
    return SaveResult::kNotCreated;
  }
  return SaveResult::kSaved;
}

LoadResult LoadPlanFile(const std::string& file_name, Plan& plan) {
  platform::Backend& machine = platform::Machine();
  int handle = 0;
  if (machine.OpenFile(file_name, handle) != platform::kIoOk) return LoadResult::kNotOpened;
  const LoadResult result = ReadPlanRecord(handle, plan);
  machine.CloseFile(handle);
  return result;
}

std::string FindExistingFile(const std::string& name) {
  platform::Backend& machine = platform::Machine();
  if (machine.FileExists(name)) return name;
  platform::FoundFile found;
  return machine.FindFirst(name, found) ? found.name : "";
}
