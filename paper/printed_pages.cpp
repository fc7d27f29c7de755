/*
 * Replays a printer byte stream on a Carriage, which holds one page's lines and the current line
 * and column. PagesOfPrinterStream skips escape sequences by their length and moves the carriage
 * on CR and LF. It prints other non-control bytes through the code page 437 table. At each form
 * feed, and at the end if text remains, Eject takes the page off.
 */
#include "paper/printed_pages.h"

#include "paper/escape_sequences.h"
#include "platform/terminal/terminal_glyphs.h"

namespace paper {
namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kFormFeed = '\f';
constexpr char32_t kBlank = U' ';

// DEL (0x7F) counts as a control byte along with the C0 range.
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The print head over the page being printed.
class Carriage {
 public:
  void Print(char32_t character) {
    // Lines and columns grow only as far as something is printed, padded with blanks.
    if (lines_.size() <= line_) lines_.resize(line_ + 1);
    std::u32string& line = lines_[line_];
    if (line.size() <= column_) line.resize(column_ + 1, kBlank);
    // A blank never overwrites, so "A", CR, " " leaves the "A" in place.
    if (character != kBlank) line[column_] = character;
    ++column_;
  }
  void Return() { column_ = 0; }
  void Feed() {
    ++line_;
    column_ = 0;
  }
  bool PageHasText() const {
    for (const std::u32string& line : lines_) {
      if (line.find_first_not_of(kBlank) != std::u32string::npos) return true;
    }
    return false;
  }
  // The page as it leaves the printer; the carriage starts a new one.
  PrintedPage Eject() {
    PrintedPage page;
    for (std::u32string& line : lines_) {
      // For an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
      // line is erased.
      line.erase(line.find_last_not_of(kBlank) + 1);
    }
    page.lines = std::move(lines_);
    // Clearing after the move leaves the carriage with a known empty page.
    lines_.clear();
    line_ = 0;
    column_ = 0;
    return page;
  }

 private:
  std::vector<std::u32string> lines_;
  std::size_t line_ = 0;
  std::size_t column_ = 0;
};

}  // namespace

std::vector<PrintedPage> PagesOfPrinterStream(std::string_view stream) {
  std::vector<PrintedPage> pages;
  Carriage carriage;
  for (std::size_t at = 0; at < stream.size();) {
    const char byte = stream[at];
    if (byte == kEscape) {
      at += EscapeSequenceLength(stream, at);
      continue;
    }
    ++at;
    if (byte == kFormFeed) {
      // A form feed ejects even an empty page, so consecutive form feeds make blank sheets.
      pages.push_back(carriage.Eject());
    } else if (byte == kCarriageReturn) {
      carriage.Return();
    } else if (byte == kLineFeed) {
      carriage.Feed();
    } else if (!IsControl(static_cast<unsigned char>(byte))) {
      carriage.Print(platform::kCodePage437[static_cast<unsigned char>(byte)]);
    }
  }
  // A trailing page with only blanks or printer codes is dropped.
  if (carriage.PageHasText()) pages.push_back(carriage.Eject());
  return pages;
}

}  // namespace paper
