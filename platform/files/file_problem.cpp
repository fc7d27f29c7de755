#include "platform/files/file_problem.h"

#include "platform/platform.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

struct Reason {
  int io_result;
  const char* text;
};

constexpr Reason kReasons[] = {
    {kIoFileNotFound, "no such file"},
    {kIoPathNotFound, "no such directory"},
    {kIoAccessDenied, "permission denied"},
    {kIoDiskFull, "no space left on device"},
    {kIoFileTooLarge, "file too large"},
    {kIoIsDirectory, "a directory has that name"},
    {kIoNotRegularFile, "not a regular file"},
    {kIoReadOnlyDisk, "read-only file system"},
    {kIoLinkLoop, "too many levels of symbolic links"},
    {kIoNameTooLong, "file name too long"},
    {kIoNotDirectory, "not a directory"},
};

// How many bytes the UTF-8 character at the start of `text` takes, or 0 when it is not one or
// is a C1 control (U+0080 to U+009F), which moves a terminal as a C0 one does.
std::size_t Utf8Length(std::string_view text) {
  const Utf8Character character = DecodeUtf8(text);
  const bool c1_control = character.code_point >= 0x80 && character.code_point <= 0x9F;
  return c1_control ? 0 : character.length;
}

}  // namespace

const char* IoResultReason(int io_result) {
  for (const Reason& reason : kReasons) {
    if (reason.io_result == io_result) return reason.text;
  }
  return "input/output error";
}

std::string FileProblemText(const std::string& name, int io_result) {
  if (io_result == kIoNotRegularFile) return ShownName(name) + " is not a regular file";
  return ShownName(name) + ": " + IoResultReason(io_result);
}

std::string ShownName(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string shown;
  while (!text.empty()) {
    const auto first = static_cast<unsigned char>(text[0]);
    const std::size_t length = Utf8Length(text);
    if (length == 0 || first < 0x20 || first == 0x7F) {
      // Byte by byte: a C1 control's two bytes are both shown.
      shown += {'\\', 'x', kHex[first >> 4], kHex[first & 15]};
      text.remove_prefix(1);
      continue;
    }
    shown.append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return shown;
}

}  // namespace platform
