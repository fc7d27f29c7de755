#include "files/toml_plan_file.h"

#include <utility>

#include "platform/files/file_problem.h"
#include "platform/platform.h"

namespace {

// Far more than any plan file of 100 debts needs (about 20 KB); a larger file is no plan file
// and is not read whole into memory.
constexpr std::size_t kLargestPlanFile = 1 << 20;

}  // namespace

bool LoadTomlPlanFile(const std::string& file_name, DebtPlan& plan, std::string& error,
                      std::string* file_text) {
  platform::Files& files = platform::TheFiles();
  int handle = 0;
  if (const int opened = files.OpenFile(file_name, handle); opened != platform::kIoOk) {
    error = platform::FileProblemText(file_name, opened);
    return false;
  }
  std::string text;
  uint8_t block[16384];
  int result = platform::kIoOk;
  for (std::size_t got = 1; got != 0 && text.size() <= kLargestPlanFile;) {
    result = files.ReadFile(handle, block, sizeof block, got);
    if (result != platform::kIoOk) break;
    text.append(reinterpret_cast<const char*>(block), got);
  }
  files.CloseFile(handle);
  if (result != platform::kIoOk) {
    error = platform::FileProblemText(file_name, result);
    return false;
  }
  if (text.size() > kLargestPlanFile) {
    error = platform::ShownName(file_name) + ": too large for a plan file (more than 1 MiB)";
    return false;
  }
  if (!ReadTomlPlan(text, file_name, plan, error)) return false;
  if (file_text != nullptr) *file_text = std::move(text);
  return true;
}
