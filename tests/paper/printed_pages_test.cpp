// A printer's byte stream read as the sheets it would print: where pages and lines end, what
// overprinting keeps, and that printer codes print nothing.
#include "paper/printed_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paper/escape_sequences.h"

namespace {

using Sheets = std::vector<std::vector<std::u32string>>;

Sheets SheetsOf(const std::string& stream) {
  Sheets sheets;
  for (const paper::PrintedPage& page : paper::PagesOfPrinterStream(stream)) {
    sheets.push_back(page.lines);
  }
  return sheets;
}

struct StreamCase {
  const char* what;
  std::string stream;
  Sheets sheets;
};

TEST(PrintedPages, StreamsGiveTheSheetsAPrinterWouldPrint) {
  const StreamCase cases[] = {
      {"a report as the planner prints it: setup, lines, form feed, reset",
       std::string("\x0F") + "  one\r\ntwo  \r\n\f\x1B@", {{U"  one", U"two"}}},
      {"two reports: a sheet per form feed, none for the codes after the last",
       std::string("\x0F") + "a\r\n\f\x1B@\x0F" + "b\r\n\f\x1B@", {{U"a"}, {U"b"}}},
      {"a form feed on a blank sheet still ejects it", "a\r\n\f\f", {{U"a"}, {}}},
      {"text after the last form feed makes a page of its own", "a\r\n\fb", {{U"a"}, {U"b"}}},
      {"codes alone print nothing", std::string("\x0F\x1B@\x1BM", 5), {}},
      {"blank lines stay, as empty lines, between printed ones", "a\r\n   \r\n\r\nb\r\n",
       {{U"a", U"", U"", U"b"}}},
      {"a line feed alone also goes back to the first column", "ab\ncd", {{U"ab", U"cd"}}},
      {"a carriage return prints over the line; blanks do not erase", "abc\r  X\r\n",
       {{U"abX"}}},
      {"code page 437 characters come out as their Unicode selves",
       "M\x81ller \x9C \xB0\xDB\xE1", {{U"M\u00FCller \u00A3 \u2591\u2588\u00DF"}}},
      {"control bytes other than CR, LF and FF print nothing", std::string("a\x00\x0E\x12\x14\x7F" "b", 7),
       {{U"ab"}}},
  };
  for (const StreamCase& test : cases) {
    EXPECT_EQ(SheetsOf(test.stream), test.sheets) << test.what;
  }
}

struct EscapeCase {
  const char* what;
  std::string sequence;  // the whole command, put between two printed words
};

// Parameter bytes are often printable characters ('!' is 33): a command that left one behind
// would print it in the middle of a report line.
TEST(PrintedPages, EscapeSequencesPrintNothingParametersIncluded) {
  const EscapeCase cases[] = {
      {"reset", "\x1B@"},
      {"master select with a printable parameter", "\x1B!!"},
      {"condensed and draft quality", std::string("\x1B\x0F\x1Bx0", 5)},
      {"line spacing and left margin", "\x1B" "3$\x1Bl\x05"},
      {"page length in inches: ESC C NUL n", std::string("\x1B" "C\x00\x0B", 4)},
      {"absolute position: two parameters", "\x1B$AB"},
      {"bit image of three one-byte columns", std::string("\x1BK\x03\x00XYZ", 7)},
      {"24-pin bit image: three bytes a column", std::string("\x1B*\x27\x02\x00" "ABCDEF", 11)},
      {"extended command with its data length", std::string("\x1B(U\x01\x00\x0A", 6)},
      {"horizontal tabs up to their NUL", std::string("\x1B" "D\x08\x10\x00", 5)},
      {"an unknown command: escape and command byte", "\x1B~"},
  };
  for (const EscapeCase& test : cases) {
    EXPECT_EQ(SheetsOf("left" + test.sequence + "right\r\n"), (Sheets{{U"leftright"}}))
        << test.what;
  }
}

// Where a command ends when its parameters are control bytes that print nothing either way:
// page length in inches (ESC C NUL n) is four bytes, in lines (ESC C n) three.
TEST(PrintedPages, PageLengthCommandsAreReadWithTheirParameters) {
  EXPECT_EQ(paper::EscapeSequenceLength(std::string("\x1B" "C\x00\x0B" "ab", 6), 0), 4u);
  EXPECT_EQ(paper::EscapeSequenceLength("\x1B" "CBab", 0), 3u);
}

TEST(PrintedPages, ACommandCutShortByTheEndOfTheStreamTakesTheRest) {
  for (const std::string stream : {"\x1B", "\x1BK\x09", "\x1B" "D\x08"}) {
    EXPECT_EQ(paper::EscapeSequenceLength(stream, 0), stream.size()) << stream.size();
    EXPECT_EQ(SheetsOf("a\r\n" + stream), (Sheets{{U"a"}}));
  }
}

}  // namespace
