/*
 * Turns printed pages into PDF bytes with cairo. PdfOfPrintJob picks the locale's paper,
 * PdfOfPrinterStream turns the printer bytes into pages, and PdfOfPages draws them. The font size
 * is chosen once from Letter's width, so both papers print at the same size, and the 132-column
 * block is centred on each sheet. Each page is cut into sheets of LinesPerSheet lines, and the PDF
 * bytes collect in a string through cairo's stream callback.
 */
#include "paper/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/terminal/terminal_glyphs.h"

namespace paper {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// cairo's write callback: each chunk of PDF output is appended to the std::string passed as the
// closure, and it always reports success.
cairo_status_t AppendToDocument(void* document, const unsigned char* bytes, unsigned int length) {
  static_cast<std::string*>(document)->append(reinterpret_cast<const char*>(bytes), length);
  return CAIRO_STATUS_SUCCESS;
}

// cairo_show_text takes UTF-8, so each code point of the line is encoded in turn.
std::string Utf8Of(const std::u32string& line) {
  std::string text;
  for (char32_t character : line) platform::AppendUtf8(text, character);
  return text;
}

// Where the text block starts and how large its characters are, for the face fontconfig gave.
struct Layout {
  double left = 0;
  double first_baseline = 0;
};

Layout ChooseFont(cairo_t* cr, const SheetSize& sheet) {
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // At size 1 the advance of "M" is the advance of one column in ems, since the face is
  // monospaced.
  cairo_set_font_size(cr, 1);
  cairo_text_extents_t one_em{};
  cairo_text_extents(cr, "M", &one_em);
  // The widest size at which 132 advances fit Letter's width inside the margins.
  const double letter_width = LandscapeSheet(platform::PaperSize::kLetter).width;
  // With an advance of 0.6 em: (792 - 72) / (132 × 0.6) ≈ 9.09, so the 9-point cap wins.
  const double fitting = (letter_width - 2 * kMarginPoints) / (kColumnsToFit * one_em.x_advance);
  const double size = std::min(kLargestFontPoints, fitting);
  cairo_set_font_size(cr, size);
  cairo_font_extents_t font{};
  cairo_font_extents(cr, &font);
  Layout layout;
  // Centring uses this sheet's width. With a 0.6 em advance at 9 points the block is 712.8 wide,
  // so left is 39.6 on Letter and about 64.5 on A4.
  layout.left = (sheet.width - kColumnsToFit * one_em.x_advance * size) / 2;
  layout.first_baseline = kMarginPoints + font.ascent;
  return layout;
}

}  // namespace

SheetSize LandscapeSheet(platform::PaperSize paper) {
  // A4 is 297 by 210 mm; Letter 11 by 8.5 inches.
  if (paper == platform::PaperSize::kLetter) return {792, 612};
  return {841.89, 595.28};
}

int LinesPerSheet(platform::PaperSize paper) {
  const double usable = LandscapeSheet(paper).height - 2 * kMarginPoints;
  // Letter gives (612 - 72) / 9 = 60 lines; A4 gives 523.28 / 9 ≈ 58.1, which rounds down to 58.
  return static_cast<int>(std::floor(usable / kLinePitchPoints));
}

std::string PdfOfPages(const std::vector<PrintedPage>& pages, platform::PaperSize paper) {
  const SheetSize sheet = LandscapeSheet(paper);
  std::string document;
  Surface surface(
      cairo_pdf_surface_create_for_stream(AppendToDocument, &document, sheet.width, sheet.height),
      cairo_surface_destroy);
  Context cr(cairo_create(surface.get()), cairo_destroy);
  const Layout layout = ChooseFont(cr.get(), sheet);
  const std::size_t lines_per_sheet = static_cast<std::size_t>(LinesPerSheet(paper));
  for (const PrintedPage& page : pages) {
    // Rounds up, with at least one sheet, so a page with no lines still ejects a blank sheet. On
    // Letter a 70-line page makes two sheets, of 60 and 10 lines.
    const std::size_t sheets = std::max<std::size_t>(
        1, (page.lines.size() + lines_per_sheet - 1) / lines_per_sheet);
    for (std::size_t sheet_index = 0; sheet_index < sheets; ++sheet_index) {
      const std::size_t first = sheet_index * lines_per_sheet;
      const std::size_t end = std::min(page.lines.size(), first + lines_per_sheet);
      for (std::size_t line = first; line < end; ++line) {
        // Skipped lines still take their row, because the baseline comes from line - first.
        if (page.lines[line].empty()) continue;
        cairo_move_to(cr.get(), layout.left,
                      layout.first_baseline + static_cast<double>(line - first) * kLinePitchPoints);
        cairo_show_text(cr.get(), Utf8Of(page.lines[line]).c_str());
      }
      cairo_show_page(cr.get());
    }
  }
  // The context is released first; finishing then writes the rest of the document through
  // AppendToDocument into `document`.
  cr.reset();
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::string();
  return document;
}

std::string PdfOfPrinterStream(std::string_view stream, platform::PaperSize paper) {
  return PdfOfPages(PagesOfPrinterStream(stream), paper);
}

std::string PdfOfPrintJob(std::string_view job) {
  return PdfOfPrinterStream(job, platform::LocalePaper());
}

}  // namespace paper
