// Printed pages as a PDF, read back with poppler's tools as a reader would: the sheets, their
// paper and orientation, the embedded font, and the text in place inside the margins.
#include "paper/pdf_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "support/pdf_reader.h"

namespace {

using platform::PaperSize;
using pdf_reader::ComparableLines;
using pdf_reader::ReadPdf;
using pdf_reader::Utf8Lines;

// A full-width line: text in the first and the last of the 132 columns.
std::string WideLine(const std::string& middle) {
  std::string line(132, ' ');
  line.replace(10, middle.size(), middle);
  line.front() = '[';
  line.back() = ']';
  return line;
}

std::string PrinterStream(const std::vector<std::vector<std::string>>& pages) {
  std::string stream;
  for (const std::vector<std::string>& page : pages) {
    stream += "\x0F";
    for (const std::string& line : page) stream += line + "\r\n";
    stream += "\f\x1B@";
  }
  return stream;
}

TEST(PdfPages, EachPrintedPageIsALandscapeSheetOfTheChosenPaperWithItsLines) {
  const std::vector<std::vector<std::string>> pages = {
      {WideLine("first page"), std::string(132, ' '), WideLine("  Alpha  12.00%")},
      {WideLine("second page"), WideLine("M\x81ller \x9C")},
      {WideLine("third page")},
  };
  struct PaperCase {
    PaperSize paper;
    double width, height;
  };
  for (const PaperCase& test : {PaperCase{PaperSize::kA4, 841.89, 595.28},
                                PaperCase{PaperSize::kLetter, 792, 612}}) {
    SCOPED_TRACE(test.width);
    const ReadPdf pdf(paper::PdfOfPrinterStream(PrinterStream(pages), test.paper));
    ASSERT_EQ(pdf.Pages(), 3);
    EXPECT_NEAR(pdf.PageSize().first, test.width, 0.01);
    EXPECT_NEAR(pdf.PageSize().second, test.height, 0.01);
    EXPECT_EQ(pdf.Info("Page rot"), "0") << "landscape by its size, not turned by the reader";
    for (int page = 1; page <= 3; ++page) {
      EXPECT_EQ(ComparableLines(pdf.PageLines(page)),
                ComparableLines(Utf8Lines(pages[static_cast<std::size_t>(page - 1)])))
          << "page " << page;
      // Column 1's "[" and column 132's "]" inside the half-inch margins, and as far from the
      // left edge as from the right: the 132 columns are centred.
      double leftmost = test.width, rightmost = 0;
      for (const pdf_reader::WordBox& word : pdf.Words(page)) {
        EXPECT_GE(word.left, paper::kMarginPoints) << word.text;
        EXPECT_LE(word.right, test.width - paper::kMarginPoints) << word.text;
        EXPECT_GE(word.top, paper::kMarginPoints - 1) << word.text;
        leftmost = std::min(leftmost, word.left);
        rightmost = std::max(rightmost, word.right);
      }
      EXPECT_NEAR(leftmost, test.width - rightmost, 2.0) << "page " << page;
    }
  }
}

// A print job (the ".pdf" printer destination) is drawn on the locale's paper.
TEST(PdfPages, APrintJobIsDrawnOnTheLocalesPaper) {
  const char* before = std::getenv("LC_ALL");
  const std::string kept = before != nullptr ? before : "";
  for (const auto& [locale, width] : {std::pair<const char*, double>{"en_US.UTF-8", 792},
                                      std::pair<const char*, double>{"de_DE.UTF-8", 841.89}}) {
    ::setenv("LC_ALL", locale, 1);
    const ReadPdf pdf(paper::PdfOfPrintJob("a line\r\n\f"));
    EXPECT_NEAR(pdf.PageSize().first, width, 0.01) << locale;
  }
  if (before != nullptr) {
    ::setenv("LC_ALL", kept.c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }
}

TEST(PdfPages, TheMonospacedFontIsEmbeddedAsASubset) {
  const ReadPdf pdf(paper::PdfOfPrinterStream("Alpha \xB0\xB1\xB2\r\n\f", PaperSize::kA4));
  const std::vector<pdf_reader::PdfFont> fonts = pdf.Fonts();
  ASSERT_FALSE(fonts.empty());
  for (const pdf_reader::PdfFont& font : fonts) {
    EXPECT_NE(font.name.find("DejaVuSansMono"), std::string::npos) << font.name;
    EXPECT_TRUE(font.embedded) << font.name;
    EXPECT_TRUE(font.subset) << font.name;
  }
}

// The font must have a glyph for every character a plan name can hold: a missing one would be
// drawn as a box and read back as something else.
TEST(PdfPages, EveryCodePageCharacterReadsBackAsItself) {
  std::vector<std::string> lines(2);
  for (int byte = 0x21; byte <= 0xFE; ++byte) {
    if (byte != 0x7F) lines[byte < 0x90 ? 0 : 1] += static_cast<char>(byte);
  }
  const ReadPdf pdf(paper::PdfOfPrinterStream(PrinterStream({lines}), PaperSize::kLetter));
  EXPECT_EQ(ComparableLines(pdf.PageLines(1)), Utf8Lines(lines));
}

// A page that fills its sheet exactly takes that one sheet, the next page starts the next.
TEST(PdfPages, APageThatFillsItsSheetExactlyTakesOneSheet) {
  const int lines_per_sheet = paper::LinesPerSheet(PaperSize::kA4);
  const std::vector<std::string> full_page(static_cast<std::size_t>(lines_per_sheet), "line");
  const ReadPdf pdf(paper::PdfOfPrinterStream(PrinterStream({full_page, {"next"}}), PaperSize::kA4));
  ASSERT_EQ(pdf.Pages(), 2);
  EXPECT_EQ(ComparableLines(pdf.PageLines(2)), std::vector<std::string>{"next"});
}

TEST(PdfPages, APageLongerThanTheSheetRunsOnToTheNext) {
  const int lines_per_sheet = paper::LinesPerSheet(PaperSize::kA4);
  EXPECT_GE(lines_per_sheet, 55) << "the monthly reports' pages have up to 54 lines";
  std::vector<std::string> long_page;
  for (int line = 1; line <= lines_per_sheet + 2; ++line) {
    long_page.push_back("line " + std::to_string(line));
  }
  const ReadPdf pdf(paper::PdfOfPrinterStream(PrinterStream({long_page, {"next"}}), PaperSize::kA4));
  ASSERT_EQ(pdf.Pages(), 3);
  EXPECT_EQ(ComparableLines(pdf.PageLines(2)),
            (std::vector<std::string>{"line " + std::to_string(lines_per_sheet + 1),
                                      "line " + std::to_string(lines_per_sheet + 2)}));
  EXPECT_EQ(ComparableLines(pdf.PageLines(3)), std::vector<std::string>{"next"});
}

}  // namespace
