// printer-config: the escaped codes, what the command writes and shows, what it refuses, and a
// file written by the real program that the planner then reads.
#include "tools/printer_config/printer_config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "files/temp_directory.h"
#include "platform/headless_backend.h"
#include "reports/printer_settings.h"

namespace {

using printer_config_tool::EscapedCodes;
using printer_config_tool::ParseCodes;
using printer_config_tool::RunPrinterConfig;

struct Outcome {
  int exit_code;
  std::string out, errors;
};

// The command's file calls go to the installed machine, as the program's do.
class PrinterConfigCommand : public ::testing::Test {
 protected:
  PrinterConfigCommand() { platform::Install(&machine); }
  ~PrinterConfigCommand() override { platform::Install(nullptr); }
  platform::HeadlessBackend machine;
};

Outcome Command(const std::vector<std::string>& arguments) {
  std::ostringstream out, errors;
  const int exit_code = RunPrinterConfig(arguments, out, errors);
  return {exit_code, out.str(), errors.str()};
}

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
  for (const char* given : {"\\x1", "\\x1g", "\\q", "ab\\", "\\X1b"}) {
    std::string bytes, problem;
    EXPECT_FALSE(ParseCodes(given, bytes, problem)) << given;
  }
  std::string bytes, problem;
  ParseCodes("\\x1g@", bytes, problem);
  EXPECT_EQ(problem,
            "\"\\x1g\" is no escape: write a byte as \\xHH (two hex digits) and a backslash as \\\\");
}

TEST(PrinterConfigCodes, AreShownSoThatTheyReadBackTheSame) {
  EXPECT_EQ(EscapedCodes(std::string("\x0F\x1B@\\ A\x7F\xFF", 8)), "\\x0f\\x1b@\\\\ A\\x7f\\xff");
  std::string every_byte;
  for (int byte = 0; byte < 256; ++byte) every_byte += static_cast<char>(byte);
  std::string bytes, problem;
  ASSERT_TRUE(ParseCodes(EscapedCodes(every_byte), bytes, problem)) << problem;
  EXPECT_EQ(bytes, every_byte);
}

TEST_F(PrinterConfigCommand, ShowsTheBuiltInSettingsWithoutAFile) {
  TemporaryDirectory directory;
  const Outcome run = Command({"show"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out,
            "QUILLET.CFG: no such file; the planner uses its built-in settings:\n"
            "  short name:  Default\n"
            "  name:        Epson FX\n"
            "  setup codes: \\x0f\n"
            "  reset codes: \\x1b@\n");
}

TEST_F(PrinterConfigCommand, WriteKeepsWhatItsOptionsLeaveOutAndShowsTheResult) {
  TemporaryDirectory directory;
  ASSERT_EQ(Command({"write", "--name", "Office laser", "--setup", ""}).exit_code, 0);
  const Outcome run = Command({"write", "--reset", "\\x1bE"});
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.out,
            "wrote QUILLET.CFG:\n"
            "  short name:  Default\n"
            "  name:        Office laser\n"
            "  setup codes: \n"
            "  reset codes: \\x1bE\n");
  EXPECT_EQ(TemporaryDirectory::ReadBytes("QUILLET.CFG").size(), 409u);
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"QUILLET.CFG"});
}

TEST_F(PrinterConfigCommand, ShowsALengthThePlannerCutsAndRefusesAShortFile) {
  TemporaryDirectory directory;
  std::vector<uint8_t> record(409, 0);
  record[43] = 200;
  for (int i = 0; i < 10; ++i) record[44 + i] = static_cast<uint8_t>('A' + i);
  TemporaryDirectory::WriteBytes("printer.cfg", record);
  const Outcome shown = Command({"show", "printer.cfg"});
  EXPECT_EQ(shown.exit_code, 0);
  EXPECT_EQ(shown.out,
            "printer.cfg:\n"
            "  short name:  ABCDEFGHIJ  (its length byte says 200; the planner takes 10)\n"
            "  name:        \n"
            "  setup codes: \n"
            "  reset codes: \n");

  record.resize(408);
  TemporaryDirectory::WriteBytes("printer.cfg", record);
  const Outcome refused = Command({"show", "printer.cfg"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.errors,
            "printer-config: printer.cfg has 408 bytes, less than one 409-byte record: the "
            "planner will not start with it\n");
}

TEST_F(PrinterConfigCommand, RefusesTooLongValuesAndLeavesTheFileAsItWas) {
  TemporaryDirectory directory;
  ASSERT_EQ(Command({"write", "--setup", "\\x0f"}).exit_code, 0);
  const std::vector<uint8_t> before = TemporaryDirectory::ReadBytes("QUILLET.CFG");

  std::string codes;
  for (int i = 0; i < 137; ++i) codes += "\\x1b";
  const struct {
    std::vector<std::string> arguments;
    const char* errors;
  } cases[] = {
      {{"write", "--setup", codes},
       "printer-config: setup codes: 137 bytes, but QUILLET.CFG holds at most 136\n"},
      {{"write", "--reset", std::string(137, 'r')},
       "printer-config: reset codes: 137 bytes, but QUILLET.CFG holds at most 136\n"},
      {{"write", "--short-name", "ELEVEN CHAR"},
       "printer-config: short name: 11 bytes, but QUILLET.CFG holds at most 10\n"},
      {{"write", "--name", std::string(81, 'n')},
       "printer-config: name: 81 bytes, but QUILLET.CFG holds at most 80\n"},
      {{"write", "--reset", "\\e"},
       "printer-config: reset codes: \"\\e\" is no escape: write a byte as \\xHH (two hex "
       "digits) and a backslash as \\\\\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = Command(c.arguments);
    EXPECT_EQ(run.exit_code, 1) << c.errors;
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_EQ(TemporaryDirectory::ReadBytes("QUILLET.CFG"), before) << c.errors;
  }
  std::string fits;
  for (int i = 0; i < 136; ++i) fits += "\\x1b";
  EXPECT_EQ(Command({"write", "--setup", fits}).exit_code, 0);
}

TEST_F(PrinterConfigCommand, AFileThatCannotBeWrittenIsReportedAndLeavesNothingBehind) {
  TemporaryDirectory directory;
  std::filesystem::create_directory("QUILLET.CFG");  // in the way of the rename
  const struct {
    const char* file;
    const char* errors;
  } cases[] = {
      {"missing/QUILLET.CFG", "printer-config: missing/QUILLET.CFG: no such directory\n"},
      {"QUILLET.CFG", "printer-config: QUILLET.CFG: a directory has that name\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = Command({"write", "--name", "Laser", c.file});
    EXPECT_EQ(run.exit_code, 1) << c.file;
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"QUILLET.CFG"});
}

// The user's codes are never replaced by the built-in ones just because the file could not be
// read this time.
TEST_F(PrinterConfigCommand, AFileThatCannotBeReadIsNotOverwritten) {
  TemporaryDirectory directory;
  ASSERT_EQ(Command({"write", "--setup", "\\x1bx1"}).exit_code, 0);
  const std::vector<uint8_t> before = TemporaryDirectory::ReadBytes("QUILLET.CFG");
  for (const platform::FileCall call : {platform::FileCall::kOpen, platform::FileCall::kRead}) {
    machine.FailFileCall(call, platform::kIoReadError);
    const Outcome run = Command({"write", "--name", "Laser"});
    machine.FailFileCall(call, platform::kIoOk);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.errors, "printer-config: QUILLET.CFG: input/output error\n");
    EXPECT_EQ(TemporaryDirectory::ReadBytes("QUILLET.CFG"), before);
    EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"QUILLET.CFG"});
  }
}

TEST_F(PrinterConfigCommand, WrongUseShowsHowToUseIt) {
  TemporaryDirectory directory;
  const std::vector<std::vector<std::string>> wrong = {
      {}, {"print"}, {"show", "a", "b"}, {"write", "--setup"}, {"write", "a", "b"},
      {"write", "--colour", "red"}};
  for (const auto& arguments : wrong) {
    const Outcome run = Command(arguments);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.errors.rfind("usage: printer-config show [FILE]\n", 0), 0u) << run.errors;
  }
  EXPECT_TRUE(TemporaryDirectory::Names().empty());
}

TEST(PrinterConfigProgram, WritesAFileThePlannerReads) {
  TemporaryDirectory directory;
  const std::string command = std::string("'") + PRINTER_CONFIG_PATH +
                              "' write --short-name LQ --name 'Letter Quality' --setup '\\x1bx1' "
                              "--reset '' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  platform::HeadlessBackend machine;
  platform::Install(&machine);
  EXPECT_EQ(LoadPrinterSettings(), 0);
  const PrinterSettings& settings = ThePrinterSettings();
  EXPECT_EQ(settings.PrinterShortName.Str(), "LQ");
  EXPECT_EQ(settings.PrinterName.Str(), "Letter Quality");
  EXPECT_EQ(settings.PrinterSetupCodes.Str(), "\x1Bx1");
  EXPECT_EQ(settings.PrinterResetCodes.Str(), "");
  ResetPrinterSettings();
  platform::Install(nullptr);
}

}  // namespace
