#include "platform/file_problem.h"

#include "platform/platform.h"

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
};

// How many bytes the UTF-8 character at the start of `text` takes, or 0 when it is not one.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned int lowest = 0;  // overlong forms are refused
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) length = 2, lowest = 0x80;
  else if ((lead & 0xF0) == 0xE0) length = 3, lowest = 0x800;
  else if ((lead & 0xF8) == 0xF0) length = 4, lowest = 0x10000;
  else return 0;
  if (text.size() < length) return 0;
  unsigned int code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < lowest || code > 0x10FFFF || surrogate) return 0;
  // C1 controls (U+0080 to U+009F) move a terminal as C0 ones do.
  return code >= 0x80 && code <= 0x9F ? 0 : length;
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
