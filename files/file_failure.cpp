#include "files/file_failure.h"

#include "platform/platform.h"

namespace {

struct Reason {
  int io_result;
  const char* text;
};

constexpr Reason kReasons[] = {
    {platform::kIoFileNotFound, "no such file"},
    {platform::kIoAccessDenied, "permission denied"},
    {platform::kIoDiskFull, "disk full or file too large"},
    {platform::kIoIsDirectory, "a directory has that name"},
    {platform::kIoNotRegularFile, "not an ordinary file"},
};

const char* ReasonText(int io_result) {
  for (const Reason& reason : kReasons) {
    if (reason.io_result == io_result) return reason.text;
  }
  return "input/output error";
}

}  // namespace

std::string CannotWriteText(const std::string& file_name, int io_result) {
  return "Cannot write " + file_name + ": " + ReasonText(io_result);
}

std::string CannotReadText(const std::string& file_name, int io_result) {
  return "Cannot read " + file_name + ": " + ReasonText(io_result);
}
