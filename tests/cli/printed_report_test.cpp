// `thornquillet report --printer` and `--pdf`: the printer's own bytes, and the PDF of the pages
// they print read back with poppler's tools, for the largest plan and for names in the code page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/command_fixture.h"
#include "support/pdf_reader.h"

namespace command_test {
namespace {

using pdf_reader::ComparableLines;
using pdf_reader::ReadPdf;
using pdf_reader::Utf8Lines;

// Thirty debts that none of 72 months pays off, so that every year block holds all thirty rows
// and the monthly reports run to six pages each; some names in the PC code page.
Plan LargestPlan() {
  Plan plan = MakePlan({}, {kHighestRate, 1, 1, 0});
  const char* const kCodePageNames[] = {"M\x81ller \x9C", "Caf\x82 \xAE\xAF", "\xE1\xE0nk \xF8\xFD"};
  for (int row = 1; row <= kMaxCreditors; ++row) {
    Creditor& creditor = plan.Creditors[row];
    std::string name = row <= 3 ? kCodePageNames[row - 1] : "Creditor " + std::to_string(row);
    name.resize(kNameLength, ' ');
    creditor.CreditorName = name;
    creditor.APR = 12 + row % 7;
    creditor.Balance = 9000 + 100 * row;
    creditor.MinimumPayment = 150;
  }
  plan.CreditorCount = kMaxCreditors;
  return plan;
}

// The pages of a printer stream of the built-in (Epson) settings, taken apart by hand: each
// report is \x0f, its lines with CR LF, a form feed after each page, then \x1b@.
std::vector<std::vector<std::string>> PagesByHand(std::string stream) {
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string code : {"\x0F", "\x1B@"}) {
    for (std::size_t at; (at = stream.find(code)) != std::string::npos;) stream.erase(at, code.size());
  }
  for (std::size_t at = 0; at < stream.size();) {
    if (stream[at] == '\f') {
      pages.emplace_back();
      ++at;
      continue;
    }
    const std::size_t end = stream.find("\r\n", at);
    pages.back().push_back(stream.substr(at, end - at));
    at = end + 2;
  }
  pages.pop_back();  // nothing after the last form feed
  return pages;
}

class PrintedReportTest : public CommandTest {
 protected:
  PrintedReportTest() {
    // The user's settings folder is the test's own, so that no real one counts.
    ::setenv("XDG_CONFIG_HOME", (std::filesystem::current_path() / "config").c_str(), 1);
    WritePlan("largest.tql", LargestPlan());
  }
  ~PrintedReportTest() override {
    ::unsetenv("XDG_CONFIG_HOME");
    ResetPrinterSettings();
  }
};

TEST_F(PrintedReportTest, ThePrinterStreamIsTheReportLinesWithTheSettingsCodes) {
  const CommandRun lines = Run({"report", "all", "largest.tql"});
  const CommandRun printed = Run({"report", "all", "largest.tql", "--printer"});
  EXPECT_EQ(printed.exit_code, 0) << printed.err;
  EXPECT_EQ(printed.out.rfind("\x0F", 0), 0u);
  EXPECT_EQ(printed.out.substr(printed.out.size() - 3), "\f\x1B@");
  std::vector<std::string> stream_lines;
  for (const std::vector<std::string>& page : PagesByHand(printed.out)) {
    stream_lines.insert(stream_lines.end(), page.begin(), page.end());
  }
  EXPECT_EQ(Utf8Lines(stream_lines), lines.OutLines());

  // Settings written once in the user's folder hold wherever the planner runs.
  std::filesystem::create_directories("config/thornquillet");
  PrinterSettings plain = DefaultPrinterSettings();
  plain.PrinterSetupCodes = "";
  plain.PrinterResetCodes = "";
  const PrinterConfigRecord record = EncodePrinterConfig(plain);
  TemporaryDirectory::WriteBytes("config/thornquillet/QUILLET.CFG",
                                 std::vector<uint8_t>(record.begin(), record.end()));
  const std::string plain_text = Run({"report", "priority", "largest.tql", "--printer"}).out;
  EXPECT_EQ(plain_text.rfind(std::string(132, ' ') + "\r\n", 0), 0u) << "no setup codes";
  EXPECT_EQ(plain_text.substr(plain_text.size() - 3), "\r\n\f");
}

TEST_F(PrintedReportTest, ThePdfHasAPagePerPrintedPageWithEveryLineInItsPlace) {
  const std::string stream = Run({"report", "all", "largest.tql", "--printer"}).out;
  const std::vector<std::vector<std::string>> pages = PagesByHand(stream);
  ASSERT_EQ(pages.size(), 13u) << "six pages of each monthly report and the priority report";

  const CommandRun run = Run({"report", "all", "largest.tql", "--pdf", "plan.pdf", "--paper", "letter"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "");
  const std::vector<uint8_t> bytes = TemporaryDirectory::ReadBytes("plan.pdf");
  const ReadPdf pdf(std::string(bytes.begin(), bytes.end()));
  ASSERT_EQ(pdf.Pages(), static_cast<int>(std::count(stream.begin(), stream.end(), '\f')));
  EXPECT_EQ(pdf.PageSize(), std::make_pair(792.0, 612.0)) << "Letter, landscape";
  for (const pdf_reader::PdfFont& font : pdf.Fonts()) EXPECT_TRUE(font.embedded) << font.name;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    EXPECT_EQ(ComparableLines(pdf.PageLines(static_cast<int>(page) + 1)),
              ComparableLines(Utf8Lines(pages[page])))
        << "page " << page + 1;
  }
  // The code-page names as their own characters.
  const std::vector<std::string> first_page = pdf.PageLines(1);
  for (const char* name : {"M\u00FCller \u00A3", "Caf\u00E9 \u00AB\u00BB", "\u00DF\u03B1nk \u00B0\u00B2"}) {
    EXPECT_EQ(std::count_if(first_page.begin(), first_page.end(),
                            [&](const std::string& line) { return line.rfind(name, 0) == 0; }),
              1)
        << name;
  }
}

TEST_F(PrintedReportTest, ThePaperComesFromTheLocaleUnlessNamed) {
  struct Case {
    const char* locale;
    std::vector<std::string> paper_option;
    double width;
  };
  const Case cases[] = {
      {"en_US.UTF-8", {}, 792},
      {"de_DE.UTF-8", {}, 841.89},
      {"en_US.UTF-8", {"--paper", "a4"}, 841.89},
  };
  for (const Case& test : cases) {
    ::setenv("LC_ALL", test.locale, 1);
    std::vector<std::string> arguments = {"report", "priority", "largest.tql", "--pdf", "p.pdf"};
    arguments.insert(arguments.end(), test.paper_option.begin(), test.paper_option.end());
    EXPECT_EQ(Run(arguments).exit_code, 0);
    const std::vector<uint8_t> bytes = TemporaryDirectory::ReadBytes("p.pdf");
    EXPECT_NEAR(ReadPdf(std::string(bytes.begin(), bytes.end())).PageSize().first, test.width, 0.01)
        << test.locale;
  }
  ::unsetenv("LC_ALL");
}

TEST_F(PrintedReportTest, APdfThatCannotBeWrittenOrSettingsThatCannotBeReadFailTheCommand) {
  std::filesystem::create_directory("taken.pdf");
  const CommandRun refused = Run({"report", "all", "largest.tql", "--pdf", "taken.pdf"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err, "thornquillet: taken.pdf: a directory has that name\n");
  EXPECT_EQ(refused.out, "");

  TemporaryDirectory::WriteBytes("QUILLET.CFG", std::vector<uint8_t>(408, 0));
  for (const std::string option : {"--printer", "--pdf=plan.pdf"}) {
    const CommandRun stopped = Run({"report", "all", "largest.tql", option});
    EXPECT_EQ(stopped.exit_code, 1) << option;
    EXPECT_EQ(stopped.err,
              "thornquillet: QUILLET.CFG: input/output error 100 reading the printer settings\n");
    EXPECT_EQ(stopped.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists("plan.pdf"));
}

}  // namespace
}  // namespace command_test
