// Plan files on disk: saving the plan's record without ever leaving a damaged file behind, and
// loading one back. Failures come back as results; the dialogs turn them into messages.
#pragma once

#include <cstdint>
#include <string>

#include "plan/plan.h"

enum class SaveResult : uint8_t {
  kSaved,
  kNotCreated,   // no file of the name can be made (read-only, or a directory has the name):
                 // no box, the name is asked again with the reason on the status line
  kWriteFailed,  // the record could not be written whole; any older file of the name is
                 // intact, unless it has other names (see platform::ReplaceFile)
};

enum class LoadResult : uint8_t {
  kLoaded,
  kNotOpened,    // no box: the reason is left on the status line
  kNotPlanFile,  // too short, wrong markers or values that would break the planner
  kReadFailed,
};

// Puts the record in place of the file through platform::ReplaceFile, which says how links,
// permissions, other names and failures are handled. When the save fails and `reason` is
// given, it receives the input/output result.
SaveResult SavePlanFile(const std::string& file_name, const Plan& plan, int* reason = nullptr);
// When the file cannot be opened or read and `reason` is given, it receives the input/output
// result.
LoadResult LoadPlanFile(const std::string& file_name, Plan& plan, int* reason = nullptr);

// The name on disk of the ordinary file whose name equals `name` without regard to case (the
// exact spelling when it exists); empty when there is none. File names here are case-sensitive
// but the planner treats BUDGET.TQL and budget.tql as the same plan file, as DOS did.
std::string FindExistingFile(const std::string& name);
