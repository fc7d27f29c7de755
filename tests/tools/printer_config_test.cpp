// thornquillet-printer-config: the escaped codes, what the command writes and shows, what it
// refuses, and a file written by the real program that the planner then reads.
#include "tools/printer_config/printer_config.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "files/temp_directory.h"
#include "platform/machines/headless_backend.h"
#include "reports/printer_settings.h"

namespace {

using printer_config_tool::EscapedCodes;
using printer_config_tool::ParseCodes;
using printer_config_tool::RunPrinterConfig;

// What one run of the command gives back: its exit code and the text it wrote to each stream.
struct Outcome {
  int exit_code;
  std::string out, errors;
};

// The user's and the system's folders inside the test's own directory, "home" standing for
// the home folder.
platform::ConfigFolders TestFolders() {
  // Built from the current directory on every call, so the folders lie inside whichever directory
  // is current at that moment.
  const std::string root = std::filesystem::current_path().string();
  return {root + "/home/.config/thornquillet", root + "/etc/thornquillet", root + "/home"};
}

// The command's file calls go to the installed machine, as the program's do.
class PrinterConfigCommand : public ::testing::Test {
 protected:
  // Installs the headless machine for the fixture's lifetime and uninstalls it in the destructor,
  // so no later test finds it still installed.
  PrinterConfigCommand() { platform::Install(&machine); }
  ~PrinterConfigCommand() override { platform::Install(nullptr); }
  platform::HeadlessBackend machine;
};

// Runs the command in the test's own process, with string streams in place of standard output and
// standard error.
Outcome Command(const std::vector<std::string>& arguments) {
  std::ostringstream out, errors;
  const int exit_code = RunPrinterConfig(arguments, out, errors, TestFolders());
  return {exit_code, out.str(), errors.str()};
}

// An escape is a backslash, x and two hex digits of either case, or a doubled backslash, and every
// other byte passes through. An escaped zero byte is kept, which is why that case builds its
// expected string with an explicit length of 3.
TEST(PrinterConfigCodes, AreReadWithTheirEscapes) {
  const struct {
    const char* given;
    std::string bytes;
  } cases[] = {
      {"", ""},
      {"\\x0f", "\x0F"},
      {"\\x1b@", "\x1B@"},
      {"\\x1B\\x40\\x00", std::string("\x1B\x40\x00", 3)},
      {"a\\\\b", "a\\b"},
      {"plain text", "plain text"},
  };
  for (const auto& c : cases) {
    std::string bytes, problem;
    EXPECT_TRUE(ParseCodes(c.given, bytes, problem)) << c.given << ": " << problem;
    EXPECT_EQ(bytes, c.bytes) << c.given;
  }
}

TEST(PrinterConfigCodes, RefuseWhatIsNoEscape) {
  // Refused inputs are: one hex digit, a non-hex digit, an unknown letter after the backslash, a
  // trailing backslash, and an upper-case X.
  for (const char* given : {"\\x1", "\\x1g", "\\q", "ab\\", "\\X1b"}) {
    std::string bytes, problem;
    EXPECT_FALSE(ParseCodes(given, bytes, problem)) << given;
  }
  std::string bytes, problem;
  // The message quotes only the escape that failed, not the rest of the input after it.
  ParseCodes("\\x1g@", bytes, problem);
  EXPECT_EQ(problem,
            "\"\\x1g\" is no escape: write a byte as \\xHH (two hex digits) and a backslash as \\\\");
}

TEST(PrinterConfigCodes, AreShownSoThatTheyReadBackTheSame) {
  // Printable bytes stay as they are, a backslash is doubled, and every other byte, 0x7f and 0xff
  // included, becomes a lower-case \x escape; the loop then proves that all 256 bytes read back
  // unchanged.
  EXPECT_EQ(EscapedCodes(std::string("\x0F\x1B@\\ A\x7F\xFF", 8)), "\\x0f\\x1b@\\\\ A\\x7f\\xff");
  std::string every_byte;
  for (int byte = 0; byte < 256; ++byte) every_byte += static_cast<char>(byte);
  std::string bytes, problem;
  ASSERT_TRUE(ParseCodes(EscapedCodes(every_byte), bytes, problem)) << problem;
  EXPECT_EQ(bytes, every_byte);
}

// With no file in any of the three places, show still succeeds, names the user and system folders
// it looked in and prints the built-in settings.
TEST_F(PrinterConfigCommand, ShowsTheBuiltInSettingsWithoutAFile) {
  TemporaryDirectory directory;
  const Outcome run = Command({"show"});
  EXPECT_EQ(run.exit_code, 0);
  const platform::ConfigFolders folders = TestFolders();
  EXPECT_EQ(run.out,
            "no QUILLET.CFG in the current directory, " + folders.user + " or " + folders.system +
                "; the planner uses its built-in settings:\n"
            "  short name:  Default\n"
            "  name:        Epson FX\n"
            "  setup codes: \\x0f\n"
            "  reset codes: \\x1b@\n");
}

TEST_F(PrinterConfigCommand, ShowSaysWhichFileIsInEffectAndWriteUserMakesTheUsersFile) {
  TemporaryDirectory directory;
  // The home folder has to exist before write --user: the command makes the folders below it, but
  // not the home folder itself.
  std::filesystem::create_directory("home");
  const platform::ConfigFolders folders = TestFolders();
  const std::string user_file = folders.user + "/QUILLET.CFG";
  const Outcome written = Command({"write", "--name", "Office laser", "--setup", "", "--user"});
  EXPECT_EQ(written.exit_code, 0) << written.errors;
  EXPECT_EQ(written.out.rfind("wrote " + user_file + ":\n", 0), 0u) << written.out;
  // Each file written is exactly one 409-byte record.
  EXPECT_EQ(TemporaryDirectory::ReadBytes(user_file).size(), 409u);
  EXPECT_FALSE(std::filesystem::exists("QUILLET.CFG"));

  const std::string user_fields =
      "  short name:  Default\n"
      "  name:        Office laser\n"
      "  setup codes:\n"
      "  reset codes: \\x1b@\n";
  EXPECT_EQ(Command({"show"}).out, "in effect: " + user_file + ":\n" + user_fields);
  // A second write --user keeps what the user's file holds.
  ASSERT_EQ(Command({"write", "--user", "--short-name", "Laser"}).exit_code, 0);
  EXPECT_NE(Command({"show"}).out.find("  name:        Office laser\n"), std::string::npos);

  // A QUILLET.CFG in the current directory then takes precedence over the user's file.
  ASSERT_EQ(Command({"write", "--name", "Here"}).exit_code, 0);
  EXPECT_EQ(Command({"show"}).out.rfind("in effect: QUILLET.CFG:\n", 0), 0u);
  // --user together with a file name is wrong use, with exit code 2, as for the usage errors.
  EXPECT_EQ(Command({"write", "--user", "other.cfg"}).exit_code, 2) << "one file at a time";
}

// The folders come from the environment: shown as every file name is, they cannot move the
// cursor or clear the screen.
TEST_F(PrinterConfigCommand, ShowShowsTheFoldersWithoutTheirControlCharacters) {
  TemporaryDirectory directory;
  std::ostringstream out, errors;
  // The user folder holds an escape byte, and show prints it as the four characters \x1b, so it
  // reaches the terminal as text.
  EXPECT_EQ(RunPrinterConfig({"show"}, out, errors, {"/home/\x1b[2J", "/etc/thornquillet", "/home"}), 0);
  EXPECT_EQ(out.str().rfind("no QUILLET.CFG in the current directory, /home/\\x1b[2J or "
                            "/etc/thornquillet; ",
                            0),
            0u)
      << out.str();
}

TEST_F(PrinterConfigCommand, WriteUserWithoutAHomeIsRefused) {
  TemporaryDirectory directory;
  std::ostringstream out, errors;
  // Empty first and third folders stand for neither variable being set: the exit code is 1 and
  // nothing is created.
  EXPECT_EQ(RunPrinterConfig({"write", "--user"}, out, errors, {"", "/etc/thornquillet", ""}), 1);
  EXPECT_EQ(errors.str(), "thornquillet-printer-config: --user: neither XDG_CONFIG_HOME nor HOME says where "
                          "the user's settings are\n");
  EXPECT_TRUE(TemporaryDirectory::Names().empty());
}

// The home folder is never made (HOME=/nonexistent, as for system accounts); a file where a
// folder should be (XDG_CONFIG_HOME naming a file) is not a directory.
TEST_F(PrinterConfigCommand, AUsersFolderThatCannotBeMadeIsReported) {
  TemporaryDirectory directory;
  const std::string root = std::filesystem::current_path().string();
  // Here no home folder was made, so the user folder cannot be created below it, and nothing is
  // left behind.
  const Outcome homeless = Command({"write", "--user", "--name", "Laser"});
  EXPECT_EQ(homeless.exit_code, 1);
  EXPECT_EQ(homeless.errors, "thornquillet-printer-config: " + root + "/home: no such directory\n");
  EXPECT_TRUE(TemporaryDirectory::Names().empty());

  // A file named config stands where the user folder's parent should be; the error names the
  // target file, and the directory is left holding only that file.
  TemporaryDirectory::WriteBytes("config", {'x'});
  std::ostringstream out, errors;
  EXPECT_EQ(RunPrinterConfig({"write", "--user"}, out, errors,
                             {root + "/config/thornquillet", "/etc/thornquillet", root}),
            1);
  EXPECT_EQ(errors.str(),
            "thornquillet-printer-config: " + root +
                "/config/thornquillet/QUILLET.CFG: not a directory\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"config"});
}

// Anything but a file is refused alike, a socket too, which cannot even be opened.
TEST_F(PrinterConfigCommand, ASocketInPlaceOfTheFileIsNotARegularFile) {
  TemporaryDirectory directory;
  // Binding a Unix socket creates printer.sock in the current directory; the listening socket is
  // closed only after the command has run.
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, "printer.sock");
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const Outcome run = Command({"write", "--name", "Laser", "printer.sock"});
  ::close(listening);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.errors, "thornquillet-printer-config: printer.sock is not a regular file\n");
}

TEST_F(PrinterConfigCommand, WriteKeepsWhatItsOptionsLeaveOutAndShowsTheResult) {
  TemporaryDirectory directory;
  ASSERT_EQ(Command({"write", "--name", "Office laser", "--setup", ""}).exit_code, 0);
  // Only the reset codes change; the name and the emptied setup codes from the first write stay,
  // and no temporary file is left beside the record.
  const Outcome run = Command({"write", "--reset", "\\x1bE"});
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.out,
            "wrote QUILLET.CFG:\n"
            "  short name:  Default\n"
            "  name:        Office laser\n"
            "  setup codes:\n"
            "  reset codes: \\x1bE\n");
  EXPECT_EQ(TemporaryDirectory::ReadBytes("QUILLET.CFG").size(), 409u);
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"QUILLET.CFG"});
}

TEST_F(PrinterConfigCommand, ShowsALengthThePlannerCutsAndRefusesAShortFile) {
  TemporaryDirectory directory;
  // A record of zeros whose length byte at offset 43 says 200, followed by ten letters from offset
  // 44: show prints the ten and notes the length the planner would cut.
  std::vector<uint8_t> record(409, 0);
  record[43] = 200;
  for (int i = 0; i < 10; ++i) record[44 + i] = static_cast<uint8_t>('A' + i);
  TemporaryDirectory::WriteBytes("printer.cfg", record);
  const Outcome shown = Command({"show", "printer.cfg"});
  EXPECT_EQ(shown.exit_code, 0);
  EXPECT_EQ(shown.out,
            "printer.cfg:\n"
            "  short name:  ABCDEFGHIJ  (its length byte says 200; the planner takes 10)\n"
            "  name:\n"
            "  setup codes:\n"
            "  reset codes:\n");

  // One byte short of a whole record, the same file is refused with exit code 1.
  record.resize(408);
  TemporaryDirectory::WriteBytes("printer.cfg", record);
  const Outcome refused = Command({"show", "printer.cfg"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.errors,
            "thornquillet-printer-config: printer.cfg has 408 bytes, less than one 409-byte record: the "
            "planner will not start with it\n");
}

TEST_F(PrinterConfigCommand, RefusesTooLongValuesAndLeavesTheFileAsItWas) {
  TemporaryDirectory directory;
  ASSERT_EQ(Command({"write", "--setup", "\\x0f"}).exit_code, 0);
  const std::vector<uint8_t> before = TemporaryDirectory::ReadBytes("QUILLET.CFG");

  std::string codes;
  // 137 escapes make 137 bytes, one over the 136 the field holds; the 136 escapes at the end are
  // accepted.
  for (int i = 0; i < 137; ++i) codes += "\\x1b";
  const struct {
    std::vector<std::string> arguments;
    const char* errors;
  } cases[] = {
      {{"write", "--setup", codes},
       "thornquillet-printer-config: setup codes: 137 bytes, but QUILLET.CFG holds at most 136\n"},
      {{"write", "--reset", std::string(137, 'r')},
       "thornquillet-printer-config: reset codes: 137 bytes, but QUILLET.CFG holds at most 136\n"},
      {{"write", "--short-name", "ELEVEN CHAR"},
       "thornquillet-printer-config: short name: 11 bytes, but QUILLET.CFG holds at most 10\n"},
      {{"write", "--name", std::string(81, 'n')},
       "thornquillet-printer-config: name: 81 bytes, but QUILLET.CFG holds at most 80\n"},
      {{"write", "--reset", "\\e"},
       "thornquillet-printer-config: reset codes: \"\\e\" is no escape: write a byte as \\xHH (two hex "
       "digits) and a backslash as \\\\\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = Command(c.arguments);
    EXPECT_EQ(run.exit_code, 1) << c.errors;
    EXPECT_EQ(run.errors, c.errors);
    // Each refusal leaves the file byte for byte as the first write left it.
    EXPECT_EQ(TemporaryDirectory::ReadBytes("QUILLET.CFG"), before) << c.errors;
  }
  std::string fits;
  for (int i = 0; i < 136; ++i) fits += "\\x1b";
  EXPECT_EQ(Command({"write", "--setup", fits}).exit_code, 0);
}

TEST_F(PrinterConfigCommand, AFileThatCannotBeWrittenIsReportedAndLeavesNothingBehind) {
  TemporaryDirectory directory;
  std::filesystem::create_directory("QUILLET.CFG");  // in the way of the rename
  // A missing folder and a directory in the file's place are both refused with exit code 1 and
  // nothing on standard output.
  const struct {
    const char* file;
    const char* errors;
  } cases[] = {
      {"missing/QUILLET.CFG", "thornquillet-printer-config: missing/QUILLET.CFG: no such directory\n"},
      {"QUILLET.CFG", "thornquillet-printer-config: QUILLET.CFG: a directory has that name\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = Command({"write", "--name", "Laser", c.file});
    EXPECT_EQ(run.exit_code, 1) << c.file;
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_EQ(run.out, "");
  }
  // Only the blocking directory remains, so neither attempt left a temporary file.
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"QUILLET.CFG"});
}

// The user's codes are never replaced by the built-in ones just because the file could not be
// read this time.
TEST_F(PrinterConfigCommand, AFileThatCannotBeReadIsNotOverwritten) {
  TemporaryDirectory directory;
  ASSERT_EQ(Command({"write", "--setup", "\\x1bx1"}).exit_code, 0);
  const std::vector<uint8_t> before = TemporaryDirectory::ReadBytes("QUILLET.CFG");
  // Opening and then reading are made to fail in turn. Each failure is switched back to kIoOk
  // straight after the run, so that the checks below and the next pass can read the file.
  for (const platform::FileCall call : {platform::FileCall::kOpen, platform::FileCall::kRead}) {
    machine.FailFileCall(call, platform::kIoReadError);
    const Outcome run = Command({"write", "--name", "Laser"});
    machine.FailFileCall(call, platform::kIoOk);
    EXPECT_EQ(run.exit_code, 1);
    // The failed read stops the write, so the user's setup codes are not replaced by the built-in
    // ones.
    EXPECT_EQ(run.errors, "thornquillet-printer-config: QUILLET.CFG: input/output error\n");
    EXPECT_EQ(TemporaryDirectory::ReadBytes("QUILLET.CFG"), before);
    EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"QUILLET.CFG"});
  }
}

TEST_F(PrinterConfigCommand, WrongUseShowsHowToUseIt) {
  TemporaryDirectory directory;
  // No command, an unknown command, too many files, an option without its value, two files and an
  // unknown option all give exit code 2 and output that begins with the usage line.
  const std::vector<std::vector<std::string>> wrong = {
      {}, {"print"}, {"show", "a", "b"}, {"write", "--setup"}, {"write", "a", "b"},
      {"write", "--colour", "red"}};
  for (const auto& arguments : wrong) {
    const Outcome run = Command(arguments);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.errors.rfind("usage: thornquillet-printer-config show [FILE]\n", 0), 0u) << run.errors;
  }
  EXPECT_TRUE(TemporaryDirectory::Names().empty());
}

TEST(PrinterConfigProgram, WritesAFileThePlannerReads) {
  TemporaryDirectory directory;
  // The built program runs through the shell with its path quoted, and its output goes to a file
  // so that it does not mix with the test's own.
  const std::string command = std::string("'") + PRINTER_CONFIG_PATH +
                              "' write --short-name LQ --name 'Letter Quality' --setup '\\x1bx1' "
                              "--reset '' > shown";
  ASSERT_EQ(std::system(command.c_str()), 0);

  // The machine is installed only after the program has written the file, and the planner then
  // loads that file through it.
  platform::HeadlessBackend machine;
  platform::Install(&machine);
  EXPECT_EQ(LoadPrinterSettings(), 0);
  const PrinterSettings& settings = ThePrinterSettings();
  EXPECT_EQ(settings.PrinterShortName.Str(), "LQ");
  EXPECT_EQ(settings.PrinterName.Str(), "Letter Quality");
  EXPECT_EQ(settings.PrinterSetupCodes.Str(), "\x1Bx1");
  EXPECT_EQ(settings.PrinterResetCodes.Str(), "");
  // Resets the planner's settings and uninstalls the machine, since this test has no fixture to do
  // it.
  ResetPrinterSettings();
  platform::Install(nullptr);
}

}  // namespace
