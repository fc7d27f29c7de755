// QUILLET.CFG as the planner reads it at start-up, with files built byte by byte from the
// record's layout (short name at 43, name at 54, reset codes at 135, setup codes at 272).
#include "reports/printer_settings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "files/temp_directory.h"
#include "platform/machines/headless_backend.h"

namespace {

// A file of `size` bytes, zero unless set.
class HandFile {
 public:
  // Every byte starts at zero, so a field that is never set reads back as a zero length byte,
  // which is an empty string.
  explicit HandFile(std::size_t size) : bytes_(size, 0) {}
  // A length byte and the text after it.
  HandFile& Text(std::size_t offset, const std::string& text) {
    // Writes the length byte and then the characters after it. For example, Text(43, "LQ") sets
    // byte 43 to 2 and bytes 44 and 45 to 'L' and 'Q'.
    return Length(offset, text.size()).Bytes(offset + 1, text);
  }
  HandFile& Length(std::size_t offset, std::size_t length) {
    // at() throws std::out_of_range for an offset past the end, so a field written beyond a short
    // file fails the test instead of growing the file.
    bytes_.at(offset) = static_cast<uint8_t>(length);
    return *this;
  }
  HandFile& Bytes(std::size_t offset, const std::string& bytes) {
    // Writes raw bytes with no length byte. This lets a case give a field a length that differs
    // from the text it holds, as in the length-200 case.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes_.at(offset + i) = static_cast<uint8_t>(bytes[i]);
    return *this;
  }
  const std::vector<uint8_t>& Contents() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// A whole first record: LQ (ESC 'x' 1) with its own setup and reset.
HandFile LetterQuality(std::size_t size) {
  HandFile file(size);
  // Sets each field at its offset within one record. A size of 409 is exactly one record. With 408
  // the setup text at 273 to 275 still fits, so only the file's length differs.
  file.Text(43, "LQ").Text(54, "Letter Quality 24-pin").Text(135, "\x1B@\x0C").Text(272, "\x1Bx1");
  return file;
}

struct Expected {
  std::string short_name, name, reset, setup;
};
// These are what the loader is expected to leave when there is no file or when a read fails.
const Expected kDefaults{"Default", "Epson FX", "\x1B@", "\x0F"};

struct ConfigCase {
  const char* description;
  bool file;
  std::vector<uint8_t> contents;
  // This is the value LoadPrinterSettings returns: 0 on success, or the error code otherwise.
  int result;
  Expected settings;
};

// Lets googletest name a failing case by its description instead of dumping its byte vector.
void PrintTo(const ConfigCase& c, std::ostream* out) { *out << c.description; }

std::vector<uint8_t> TwoRecords() {
  HandFile file = LetterQuality(818);
  // The second record starts at 409 and fills the file to 818 bytes. Its fields differ from the
  // first record's, so any value read from it would show in the expected settings.
  file.Text(409 + 43, "SECOND").Text(409 + 272, "\x12");  // a later record is never read
  return file.Contents();
}

// The capacities follow from the offsets. The short name runs from 44 to 53, giving 10 characters.
// The name runs from 55 to 134, giving 80. The reset codes run from 136 to 271 and the setup codes
// from 273 to 408, giving 136 each. So a length of 255 reads back as that many zero bytes.
const ConfigCase kCases[] = {
    {"no file: the Epson FX codes", false, {}, 0, kDefaults},
    {"one record", true, LetterQuality(409).Contents(), 0,
     {"LQ", "Letter Quality 24-pin", "\x1B@\x0C", "\x1Bx1"}},
    {"empty setup codes: nothing before a report", true,
     LetterQuality(409).Length(272, 0).Contents(), 0,
     {"LQ", "Letter Quality 24-pin", "\x1B@\x0C", ""}},
    {"two records: the first counts", true, TwoRecords(), 0,
     {"LQ", "Letter Quality 24-pin", "\x1B@\x0C", "\x1Bx1"}},
    {"short name length 200: cut to 10", true,
     LetterQuality(409).Length(43, 200).Bytes(44, "ABCDEFGHIJ").Contents(), 0,
     {"ABCDEFGHIJ", "Letter Quality 24-pin", "\x1B@\x0C", "\x1Bx1"}},
    {"every length 255: cut to the fields", true,
     HandFile(409).Length(43, 255).Length(54, 255).Length(135, 255).Length(272, 255).Contents(),
     0,
     {std::string(10, '\0'), std::string(80, '\0'), std::string(136, '\0'),
      std::string(136, '\0')}},
    {"408 bytes: error 100", true, LetterQuality(408).Contents(), 100, kDefaults},
    {"empty file: error 100", true, {}, 100, kDefaults},
};

class PrinterSettingsFile : public ::testing::TestWithParam<ConfigCase> {
 protected:
  // Installs the headless backend for the platform calls. The destructor resets the settings and
  // uninstalls the backend, so each test starts from the defaults.
  PrinterSettingsFile() { platform::Install(&machine); }
  ~PrinterSettingsFile() override {
    ResetPrinterSettings();
    platform::Install(nullptr);
  }
  platform::HeadlessBackend machine;
};

TEST_P(PrinterSettingsFile, IsReadAsTheRecordSays) {
  TemporaryDirectory directory;
  // Settings of an earlier load must not survive a later one.
  TemporaryDirectory::WriteBytes("QUILLET.CFG", HandFile(409).Text(54, "earlier").Contents());
  ASSERT_EQ(LoadPrinterSettings(), 0);
  ASSERT_EQ(ThePrinterSettings().PrinterName.Str(), "earlier");
  // Removed before the case's own file is written, so the no-file case finds nothing left over
  // from the earlier load.
  std::filesystem::remove("QUILLET.CFG");
  if (GetParam().file) TemporaryDirectory::WriteBytes("QUILLET.CFG", GetParam().contents);
  EXPECT_EQ(LoadPrinterSettings(), GetParam().result);
  const PrinterSettings& settings = ThePrinterSettings();
  EXPECT_EQ(settings.PrinterShortName.Str(), GetParam().settings.short_name);
  EXPECT_EQ(settings.PrinterName.Str(), GetParam().settings.name);
  EXPECT_EQ(settings.PrinterResetCodes.Str(), GetParam().settings.reset);
  EXPECT_EQ(settings.PrinterSetupCodes.Str(), GetParam().settings.setup);
}

INSTANTIATE_TEST_SUITE_P(Files, PrinterSettingsFile, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name = info.param.description;
                           // googletest accepts only letters, digits and underscores in parameter
                           // names, so every other character becomes '_'.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

class PrinterStartup : public PrinterSettingsFile {};

TEST_F(PrinterStartup, AFileThatCannotBeOpenedGivesTheDefaultsButOneThatCannotBeReadStops) {
  const struct {
    platform::FileCall call;
    int fault;
    int result;
  } cases[] = {
      {platform::FileCall::kOpen, platform::kIoAccessDenied, 0},
      // Whatever error the system gives is the exit code; a short file gives 100.
      {platform::FileCall::kRead, platform::kIoAccessDenied, platform::kIoAccessDenied},
      {platform::FileCall::kClose, 6, 6},
  };
  // Each case installs a fresh backend with one file call set to fail. The fixture's machine is
  // reinstalled afterwards so that the destructor and the next case use it.
  for (const auto& c : cases) {
    TemporaryDirectory directory;
    TemporaryDirectory::WriteBytes("QUILLET.CFG", LetterQuality(409).Contents());
    platform::HeadlessBackend failing;
    platform::Install(&failing);
    failing.FailFileCall(c.call, c.fault);
    EXPECT_EQ(LoadPrinterSettings(), c.result) << static_cast<int>(c.call);
    // Whichever call fails, including a read that returns an error code, the settings are left at
    // the defaults.
    EXPECT_EQ(ThePrinterSettings().PrinterName.Str(), "Epson FX") << static_cast<int>(c.call);
    platform::Install(&machine);
  }
}

TEST_F(PrinterStartup, AShortFileStopsThePlannerWithError100AndOneLineSayingWhy) {
  TemporaryDirectory directory;
  TemporaryDirectory::WriteBytes("QUILLET.CFG", LetterQuality(408).Contents());
  std::string report;
  // Returns the same code as the load, and fills report with one line naming the file.
  EXPECT_EQ(PrinterModuleStartup(report), 100);
  EXPECT_EQ(report, "QUILLET.CFG: input/output error 100 reading the printer settings");
}

TEST_F(PrinterStartup, AFolderOfThatNameCountsAsNoFile) {
  TemporaryDirectory directory;
  // A directory where the file is looked for is treated as no file at all: the result is 0, with
  // no report and with the default setup code.
  std::filesystem::create_directory("QUILLET.CFG");
  std::string report;
  EXPECT_EQ(PrinterModuleStartup(report), 0);
  EXPECT_EQ(report, "");
  EXPECT_EQ(ThePrinterSettings().PrinterSetupCodes.Str(), "\x0F");
}

// Settings kept once where the user keeps them work from every folder the planner starts in.
TEST_F(PrinterStartup, TheFileInEffectIsTheCurrentFoldersThenTheUsersThenTheSystems) {
  // Each Place value indexes both kNames and paths. kNone therefore maps to an empty path and to
  // the built-in name.
  enum Place { kNone, kHere, kUser, kSystem };
  struct Case {
    const char* what;
    std::vector<Place> files;
    Place in_effect;
  };
  const Case cases[] = {
      {"all three: the current folder's", {kHere, kUser, kSystem}, kHere},
      {"the user's and the system's: the user's", {kUser, kSystem}, kUser},
      {"the system's alone", {kSystem}, kSystem},
      {"none: the built-in settings", {}, kNone},
  };
  const char* const kNames[] = {"Epson FX", "here", "user", "system"};
  for (const Case& test : cases) {
    TemporaryDirectory directory;
    const std::string root = std::filesystem::current_path().string();
    const platform::ConfigFolders folders{root + "/user/thornquillet", root + "/etc/thornquillet", root};
    const std::string paths[] = {"", "QUILLET.CFG", folders.user + "/QUILLET.CFG",
                                 folders.system + "/QUILLET.CFG"};
    std::filesystem::create_directories(folders.user);
    std::filesystem::create_directories(folders.system);
    for (Place place : test.files) {
      // Each file carries its place's name at offset 54, so the name that is loaded shows which
      // file was read.
      TemporaryDirectory::WriteBytes(paths[place], HandFile(409).Text(54, kNames[place]).Contents());
    }
    std::string file;
    // file receives the path that was read, or an empty string when none was found.
    EXPECT_EQ(LoadPrinterSettings(folders, file), 0) << test.what;
    EXPECT_EQ(file, paths[test.in_effect]) << test.what;
    EXPECT_EQ(PrinterConfigInEffect(folders), paths[test.in_effect]) << test.what;
    EXPECT_EQ(ThePrinterSettings().PrinterName.Str(), kNames[test.in_effect]) << test.what;
  }
}

TEST_F(PrinterStartup, AFolderInTheWayOrNoHomeSkipsToTheNextPlace) {
  TemporaryDirectory directory;
  const std::string root = std::filesystem::current_path().string();
  std::filesystem::create_directories("QUILLET.CFG");
  std::filesystem::create_directories("user/QUILLET.CFG");
  std::filesystem::create_directories("etc");
  TemporaryDirectory::WriteBytes("etc/QUILLET.CFG", HandFile(409).Text(54, "system").Contents());
  // A directory named QUILLET.CFG in both the current folder and the user folder is passed over,
  // so the system folder's file is the one in effect.
  EXPECT_EQ(PrinterConfigInEffect({root + "/user", root + "/etc"}), root + "/etc/QUILLET.CFG");
  // An empty user folder is skipped in the same way.
  EXPECT_EQ(PrinterConfigInEffect({"", root + "/etc"}), root + "/etc/QUILLET.CFG");
}

TEST_F(PrinterStartup, AShortFileInTheUsersFolderStopsThePlannerNamingIt) {
  TemporaryDirectory directory;
  const std::string root = std::filesystem::current_path().string();
  std::filesystem::create_directories("settings/thornquillet");
  TemporaryDirectory::WriteBytes("settings/thornquillet/QUILLET.CFG", LetterQuality(408).Contents());
  const char* const before = std::getenv("XDG_CONFIG_HOME");
  // Copied because setenv may overwrite the string that getenv returned. The saved value is
  // restored at the end so that later tests see the original environment.
  const std::string kept = before != nullptr ? before : "";
  ::setenv("XDG_CONFIG_HOME", (root + "/settings").c_str(), 1);
  std::string report;
  // The user folder here is XDG_CONFIG_HOME with "/thornquillet" added. The report names that full
  // path.
  EXPECT_EQ(PrinterModuleStartup(report), 100);
  EXPECT_EQ(report, root + "/settings/thornquillet/QUILLET.CFG: input/output error 100 reading "
                           "the printer settings");
  if (before != nullptr) {
    ::setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

TEST(PrinterConfigRecord, IsWrittenAsTheLayoutSays) {
  PrinterSettings settings;
  settings.PrinterShortName = "LQ";
  settings.PrinterName = "Letter Quality 24-pin";
  settings.PrinterResetCodes = "\x1B@\x0C";
  settings.PrinterSetupCodes = "";
  const PrinterConfigRecord record = EncodePrinterConfig(settings);
  // The encoder is expected to write 409 bytes. Every byte outside a field's length and text is
  // zero, including the three setup bytes after a zero length.
  const std::vector<uint8_t> expected = LetterQuality(409).Length(272, 0).Bytes(273, std::string(3, '\0')).Contents();
  EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.end()), expected);
}

}  // namespace
