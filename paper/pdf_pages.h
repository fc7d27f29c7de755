// Printed pages as a PDF document: each page on a landscape sheet of the chosen paper, in a
// monospaced font embedded in the file, as text a reader can search and copy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "paper/printed_pages.h"
#include "platform/printer/locale_paper.h"

namespace paper {

// The layout both papers share: 132 columns fit inside half-inch margins on Letter, the
// narrower of the two, at eight lines to the inch.
constexpr int kColumnsToFit = 132;
constexpr double kMarginPoints = 36;
constexpr double kLinePitchPoints = 9;
constexpr double kLargestFontPoints = 9;
// The font asked of fontconfig: its monospaced face has every code page 437 character.
constexpr const char* kFontFamily = "DejaVu Sans Mono";

// Landscape sheet sizes in points.
struct SheetSize {
  double width;
  double height;
};
SheetSize LandscapeSheet(platform::PaperSize paper);
// How many lines a sheet takes; a longer page runs on to the next sheet, as on a printer.
int LinesPerSheet(platform::PaperSize paper);

// The document's bytes; empty when cairo could not make it.
std::string PdfOfPages(const std::vector<PrintedPage>& pages, platform::PaperSize paper);
// The pages a printer would make of the stream, as a PDF document.
std::string PdfOfPrinterStream(std::string_view stream, platform::PaperSize paper);
// One print job on the locale's paper: what the printer port's PDF destination is handed.
std::string PdfOfPrintJob(std::string_view job);

}  // namespace paper
