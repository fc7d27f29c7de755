// A PDF file as the printer: each job replaces the file with the document its renderer draws,
// and a job that is given up, cannot be drawn or cannot be written leaves the file as it was.
#include "platform/printer/pdf_printer_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/temp_directory.h"
#include "platform/machines/headless_backend.h"

namespace {

// Stands in for the real drawing: the document shows which job it came from.
std::string LabelledDocument(std::string_view job) { return "%PDF of " + std::string(job); }
std::string NoDocument(std::string_view) { return ""; }

class PdfPrinterFileTest : public ::testing::Test {
 protected:
  PdfPrinterFileTest() {
    platform::Install(&machine);
    platform::SetPrintJobRenderer(LabelledDocument);
  }
  ~PdfPrinterFileTest() override {
    platform::SetPrintJobRenderer(nullptr);
    platform::Install(nullptr);
  }
  static void Print(platform::PdfPrinterFile& file, const std::string& bytes) {
    file.Write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }

  TemporaryDirectory directory;
  platform::HeadlessBackend machine;
};

TEST_F(PdfPrinterFileTest, EachJobReplacesTheFileWithItsOwnDocument) {
  platform::PdfPrinterFile file("plan.pdf");
  Print(file, "first ");
  Print(file, "job\f");
  EXPECT_EQ(file.EndJob(), platform::kIoOk);
  EXPECT_EQ(TemporaryDirectory::ReadText("plan.pdf"), "%PDF of first job\f");
  Print(file, "second\f");
  EXPECT_EQ(file.EndJob(), platform::kIoOk);
  EXPECT_EQ(TemporaryDirectory::ReadText("plan.pdf"), "%PDF of second\f")
      << "replaced, not appended";
  EXPECT_EQ(TemporaryDirectory::Names(), std::vector<std::string>{"plan.pdf"});
}

TEST_F(PdfPrinterFileTest, AJobThatIsGivenUpOrEmptyOrFailsLeavesTheFileAsItWas) {
  TemporaryDirectory::WriteBytes("plan.pdf", {'o', 'l', 'd'});
  platform::PdfPrinterFile file("plan.pdf");
  Print(file, "aborted half");
  file.CancelJob();
  EXPECT_EQ(file.EndJob(), platform::kIoOk);
  EXPECT_EQ(TemporaryDirectory::ReadText("plan.pdf"), "old") << "given up, then an empty job";

  platform::SetPrintJobRenderer(NoDocument);
  Print(file, "cannot be drawn");
  EXPECT_NE(file.EndJob(), platform::kIoOk);
  EXPECT_EQ(file.Failure(), "the PDF could not be drawn");
  EXPECT_EQ(TemporaryDirectory::ReadText("plan.pdf"), "old");

  platform::SetPrintJobRenderer(LabelledDocument);
  platform::PdfPrinterFile in_the_way("folder.pdf");
  std::filesystem::create_directory("folder.pdf");
  Print(in_the_way, "job");
  EXPECT_NE(in_the_way.EndJob(), platform::kIoOk);
  EXPECT_EQ(in_the_way.Failure(), "folder.pdf: a directory has that name");
  // The next job of the same file starts afresh: the failed one is not sent again with it.
  std::filesystem::remove("folder.pdf");
  Print(in_the_way, "next");
  EXPECT_EQ(in_the_way.EndJob(), platform::kIoOk);
  EXPECT_EQ(TemporaryDirectory::ReadText("folder.pdf"), "%PDF of next");
}

TEST_F(PdfPrinterFileTest, OnlyAPathEndingInPdfWithARendererIsAPdfFile) {
  const std::pair<const char*, bool> cases[] = {
      {"plan.pdf", true},      {"/home/ann/Plan.PDF", true}, {"printed.prn", false},
      {".pdf", false},         {"|lp -d x.pdf", false},      {"plan.pdf/", false},
      {"", false},
  };
  for (const auto& [setting, pdf] : cases) {
    EXPECT_EQ(platform::IsPdfPrinterFile(setting), pdf) << setting;
  }
  platform::SetPrintJobRenderer(nullptr);
  EXPECT_FALSE(platform::IsPdfPrinterFile("plan.pdf")) << "without a renderer: a plain file";
}

}  // namespace
