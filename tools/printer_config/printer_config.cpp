/*
 * Carries out the printer configuration command: RunPrinterConfig picks show or write from the
 * first argument. Both go through ReadConfigFile, which sorts a path into missing, unreadable,
 * short or holding a whole record, and through ShowFields, which prints the record's four
 * length-prefixed fields as kFields describes them. Write parses all its options first, then
 * builds the record from the whole file or from the built-in settings and applies each change with
 * SetField. Only after that does it make the user's folder and replace the file. ParseCodes and
 * EscapedCodes convert between the escaped text form and raw bytes.
 */
#include "tools/printer_config/printer_config.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include "platform/files/file_problem.h"
#include "platform/files/file_replace.h"
#include "platform/platform.h"
#include "reports/printer_settings.h"

namespace printer_config_tool {
namespace {

constexpr char kProgramName[] = "thornquillet-printer-config: ";  // before every message

// Printed to errors with exit code 2 on wrong use, and to out with exit code 0 for --help or -h.
constexpr char kUsage[] =
    "usage: thornquillet-printer-config show [FILE]\n"
    "       thornquillet-printer-config write [--short-name TEXT] [--name TEXT] [--setup CODES]\n"
    "                                         [--reset CODES] [--user | FILE]\n"
    "The planner reads QUILLET.CFG from the current directory, else from the user's folder\n"
    "($XDG_CONFIG_HOME/thornquillet, or ~/.config/thornquillet), else from /etc/thornquillet;\n"
    "show without FILE shows the one in effect. write writes QUILLET.CFG in the current\n"
    "directory, the user's with --user, or FILE. CODES are bytes: \\xHH for any\n"
    "byte, \\\\ for a backslash, every other character as itself; '' sends nothing, for a\n"
    "printer that prints plain text as it comes. write keeps what its options leave out from\n"
    "FILE, or from the built-in settings (Default, Epson FX, setup \\x0f, reset \\x1b@).\n";

// The record's four fields as the command names, shows and checks them.
struct Field {
  // Shown before the value and in error messages; ShowFields pads after it up to 12 characters, so
  // a label must stay at most 12 characters long.
  const char* label;
  const char* option;
  // Index of the field's length byte in the record; the value's bytes follow it.
  std::size_t offset;
  // Most value bytes the field holds, not counting the length byte.
  std::size_t capacity;
  bool codes;  // given with escapes; the names are taken as typed
};
// ShowFields prints the fields in this order, and Write matches options by scanning it.
constexpr Field kFields[] = {
    {"short name", "--short-name", printer_config::kShortNameOffset, kPrinterShortNameLength, false},
    {"name", "--name", printer_config::kNameOffset, kPrinterNameLength, false},
    {"setup codes", "--setup", printer_config::kSetupCodesOffset, kPrinterCodesLength, true},
    {"reset codes", "--reset", printer_config::kResetCodesOffset, kPrinterCodesLength, true},
};

// Value of one hexadecimal digit in either case, or -1, which ParseCodes takes as not a digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// kNone: the open reported file-not-found; kUnreadable: the open or the read failed in any other
// way; kShort: fewer bytes than a record; kWhole: a full record was read.
enum class FileState { kNone, kUnreadable, kShort, kWhole };

struct ConfigFile {
  FileState state = FileState::kNone;
  int io_result = platform::kIoOk;  // why an existing file could not be read
  std::size_t size = 0;  // bytes read, at most one record
  // Zero-filled, so the bytes past a short read stay zero.
  PrinterConfigRecord record{};
};

// Read as the planner reads it: anything but an ordinary file that opens counts as none for
// the planner, but write must not put the built-in settings in place of a file it could not
// read, so it learns why.
ConfigFile ReadConfigFile(const std::string& path) {
  platform::Files& files = platform::TheFiles();
  ConfigFile file;
  int handle = 0;
  file.io_result = files.OpenFile(path, handle);
  // A missing file is kNone with io_result left as file-not-found, which Show passes to
  // FileProblemText.
  if (file.io_result == platform::kIoFileNotFound) return file;
  if (file.io_result == platform::kIoOk) {
    // Asks for one record's worth only; a longer file's extra bytes are never read, so such a file
    // still counts as whole.
    file.io_result = files.ReadFile(handle, file.record.data(), file.record.size(), file.size);
    // Closed whether or not the read succeeded.
    files.CloseFile(handle);
  }
  if (file.io_result != platform::kIoOk) {
    file.state = FileState::kUnreadable;
    return file;
  }
  file.state = file.size == file.record.size() ? FileState::kWhole : FileState::kShort;
  return file;
}

void ShowFields(const PrinterConfigRecord& record, std::ostream& out) {
  for (const Field& field : kFields) {
    // The length byte may claim more than the field's capacity; only capacity bytes are shown and
    // the excess is noted after them.
    const std::size_t length = record[field.offset];
    const std::size_t used = std::min(length, field.capacity);
    const std::string_view bytes(reinterpret_cast<const char*>(&record[field.offset + 1]), used);
    // The value lines up under the others; an empty one leaves no blank at the line's end.
    out << "  " << field.label << ":";
    if (!bytes.empty()) {
      // Padding to 12 puts every value in the same column: "name" gets 8 blanks, "short name" 2,
      // each code label 1. Every field goes through EscapedCodes, so a control byte in a name also
      // shows as \xHH.
      out << std::string(12 - std::strlen(field.label), ' ') << EscapedCodes(bytes);
    }
    if (length > field.capacity) {
      out << "  (its length byte says " << length << "; the planner takes " << field.capacity << ")";
    }
    out << "\n";
  }
}

void ShowBuiltInSettings(std::ostream& out) {
  ShowFields(EncodePrinterConfig(DefaultPrinterSettings()), out);
}

// Exits 0 for a whole record and for a missing or unreadable file, showing the built-in settings
// in the last two cases; only a short file is an error, with exit code 1.
int Show(const std::string& path, std::ostream& out, std::ostream& errors) {
  const ConfigFile file = ReadConfigFile(path);
  switch (file.state) {
    case FileState::kNone:
    case FileState::kUnreadable:
      out << platform::FileProblemText(path, file.io_result)
          << "; the planner uses its built-in settings:\n";
      ShowBuiltInSettings(out);
      return 0;
    case FileState::kShort:
      errors << kProgramName << platform::ShownName(path) << " has " << file.size << " bytes, less than one "
             << kPrinterConfigRecordSize << "-byte record: the planner will not start with it\n";
      return 1;
    case FileState::kWhole:
      break;
  }
  out << platform::ShownName(path) << ":\n";
  ShowFields(file.record, out);
  return 0;
}

// The first of the planner's places that holds an ordinary file, shown as `show FILE` shows it.
int ShowInEffect(const platform::ConfigFolders& folders, std::ostream& out, std::ostream& errors) {
  const std::string in_effect = PrinterConfigInEffect(folders);
  // An empty path means none of the places holds an ordinary file.
  if (!in_effect.empty()) {
    out << "in effect: ";
    return Show(in_effect, out, errors);
  }
  const std::vector<std::string> places = PrinterConfigPlaces(folders);
  out << "no QUILLET.CFG in the current directory";
  // The first place is the current directory, already named in the text; the others are listed by
  // folder, the file name cut at the last slash, joined by commas with " or " before the last:
  // three places give "..., A or B".
  for (std::size_t i = 1; i < places.size(); ++i) {
    out << (i + 1 < places.size() ? ", " : " or ")
        << platform::ShownName(places[i].substr(0, places[i].rfind('/')));
  }
  out << "; the planner uses its built-in settings:\n";
  ShowBuiltInSettings(out);
  return 0;
}

bool SetField(const Field& field, const std::string& given, PrinterConfigRecord& record,
              std::ostream& errors) {
  std::string bytes = given, problem;
  // Names are stored as typed; only code fields go through ParseCodes first.
  if (field.codes && !ParseCodes(given, bytes, problem)) {
    errors << kProgramName << field.label << ": " << platform::ShownName(problem) << "\n";
    return false;
  }
  // Capacity is checked on the parsed bytes, so \x1b counts as one byte, not four.
  if (bytes.size() > field.capacity) {
    errors << kProgramName << field.label << ": " << bytes.size()
           << " bytes, but QUILLET.CFG holds at most " << field.capacity << "\n";
    return false;
  }
  auto start = record.begin() + static_cast<long>(field.offset);
  // Clears the length byte and the whole value area, so a shorter new value leaves zeros rather
  // than the old value's tail.
  std::fill(start, start + 1 + static_cast<long>(field.capacity), 0);
  record[field.offset] = static_cast<uint8_t>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), start + 1);
  return true;
}

int Write(const std::vector<std::string>& arguments, const platform::ConfigFolders& folders,
          std::ostream& out, std::ostream& errors) {
  std::string path = kPrinterConfigFileName;
  std::vector<std::pair<const Field*, std::string>> changes;
  bool path_given = false, for_user = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const Field* named = nullptr;
    for (const Field& field : kFields) {
      if (argument == field.option) named = &field;
    }
    // An option needs a following value; an option given as the last argument falls through to the
    // usage error. A repeated option is kept twice and the later one wins, since changes are
    // applied in order.
    if (named != nullptr && i + 1 < arguments.size()) {
      changes.emplace_back(named, arguments[++i]);
    } else if (named == nullptr && !path_given && argument == "--user") {
      if (folders.user.empty()) {
        errors << kProgramName << "--user: neither XDG_CONFIG_HOME nor HOME says where the "
                  "user's settings are\n";
        return 1;
      }
      path = folders.user + "/" + kPrinterConfigFileName;
      path_given = for_user = true;
    } else if (named == nullptr && !path_given && argument.rfind("-", 0) != 0) {
      path = argument;
      path_given = true;
    } else {
      errors << kUsage;
      return 2;
    }
  }
  // The file is read before anything changes: an unreadable file is refused rather than
  // overwritten with built-in settings.
  const ConfigFile file = ReadConfigFile(path);
  if (file.state == FileState::kUnreadable) {
    errors << kProgramName << platform::FileProblemText(path, file.io_result) << "\n";
    return 1;
  }
  // Only a whole record is kept; a missing or short file starts from the built-in settings, so a
  // short file gets replaced.
  PrinterConfigRecord record = file.state == FileState::kWhole
                                   ? file.record
                                   : EncodePrinterConfig(DefaultPrinterSettings());
  // Every change is checked before the folder is made or the file written, so one bad value leaves
  // the disk untouched.
  for (const auto& [field, given] : changes) {
    if (!SetField(*field, given, record, errors)) return 1;
  }
  // The user's folder is made on first use, as XDG settings folders are, but never a home.
  if (const int made = for_user ? platform::MakeUserSettingsFolder(folders) : platform::kIoOk;
      made != platform::kIoOk) {
    // A not-a-directory result names the user's settings folder itself; any other failure names
    // the base folder it was to be made in.
    errors << kProgramName << platform::FileProblemText(made == platform::kIoNotDirectory
                                                            ? folders.user
                                                            : folders.user_base,
                                                        made)
           << "\n";
    return 1;
  }
  // The whole record is written through ReplaceFile; the listing afterwards comes from the record
  // in memory.
  const platform::FileReplaceResult written = platform::ReplaceFile(
      path, std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
  if (!written.Replaced()) {
    errors << kProgramName << platform::FileProblemText(path, written.io_result) << "\n";
    return 1;
  }
  out << "wrote " << platform::ShownName(path) << ":\n";
  ShowFields(record, out);
  return 0;
}

}  // namespace

bool ParseCodes(std::string_view text, std::string& bytes, std::string& problem) {
  // Cleared first, so bytes hold only this text's result, which is partial on failure.
  bytes.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      bytes += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '\\') {
      bytes += '\\';
      ++i;
    } else if (i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
               HexDigit(text[i + 3]) >= 0) {
      bytes += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
      // Skips the x and both digits; the loop's own increment passes the last one.
      i += 3;
    } else {
      problem = "\"" + std::string(text.substr(i, 4)) +
                "\" is no escape: write a byte as \\xHH (two hex digits) and a backslash as \\\\";
      return false;
    }
  }
  return true;
}

// Inverse of ParseCodes: a backslash is doubled, bytes 0x20 to 0x7E stay as themselves and every
// other byte becomes \x with two lowercase hex digits, so 0x0f shows as \x0f and parses back to
// the same byte.
std::string EscapedCodes(std::string_view bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string shown;
  for (const char c : bytes) {
    // Compared as unsigned so that bytes from 0x80 up, negative as char, fall to the hex form.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      shown += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return shown;
}

int RunPrinterConfig(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& errors, const platform::ConfigFolders& folders) {
  // With no arguments the command is empty and falls to the usage error.
  const std::string command = arguments.empty() ? "" : arguments[0];
  const std::vector<std::string> rest(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end());
  if (command == "show" && rest.empty()) return ShowInEffect(folders, out, errors);
  // show with more than one argument is wrong use; write checks its own arguments.
  if (command == "show" && rest.size() == 1) return Show(rest[0], out, errors);
  if (command == "write") return Write(rest, folders, out, errors);
  // Help is recognised only as the first argument and goes to out with exit code 0, unlike wrong
  // use.
  if (command == "--help" || command == "-h") {
    out << kUsage;
    return 0;
  }
  errors << kUsage;
  return 2;
}

}  // namespace printer_config_tool
