// The pages a printer makes of its byte stream, as text: what lands on each sheet, line by line,
// in the characters of the PC code page the planner prints in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace paper {

// One sheet's lines from the top; a line is its characters by column, blanks where nothing was
// printed, without blanks at its end.
struct PrintedPage {
  std::vector<std::u32string> lines;
};

// How the stream is read:
// - a form feed ends the page; text after the last form feed makes one more page, printer codes
//   alone do not (a printer ejects no sheet for them);
// - carriage return goes back to the first column, line feed goes on to the next line (and back
//   to the first column); a character printed over another keeps the one that is not a blank;
// - escape sequences (Epson's printer codes) and the other control bytes print nothing;
// - every other byte is the code page 437 character of that number.
std::vector<PrintedPage> PagesOfPrinterStream(std::string_view stream);

}  // namespace paper
