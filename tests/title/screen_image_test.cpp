/*
 * Checks DecodeScreenImage against each code of its format and against an input cut short, then
 * checks the build-time crunch encoder both by the exact bytes it picks and by decoding what it
 * makes. Every decode goes into a GuardedPage whose bytes all start as kUntouched, so a cell the
 * image should leave alone reads back as that byte, and a write outside the page shows in a guard
 * band. As these cases pin the format, 3, 14 and 15 set the foreground, 17 and 20 set the
 * background as code minus 16, and 24 is a new line. Further, 25 is a blank run, 26 a character
 * run, 27 toggles blink, 28 to 31 do nothing, and 32 and up are characters.
 */
#include "title/screen_image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "title/art/crunch_encoder.h"

namespace {

constexpr uint8_t kUntouched = 0xEE;  // a byte no case writes

// A page with guard bytes on both sides, to catch writes outside it.
struct GuardedPage {
  // Each cell is two bytes, so 64 guard bytes on each side are 32 cells, and a write that strays
  // up to that far before or after the page lands in a guard.
  static constexpr int kGuard = 64;
  std::array<uint8_t, platform::kPageBytes + 2 * kGuard> bytes;
  GuardedPage() { bytes.fill(kUntouched); }
  // Skips the leading guard, so offset 0 of the decoder's page is the first byte after it.
  uint8_t* Page() { return bytes.data() + kGuard; }
  // A cell is its character byte followed by its attribute byte, which Attr reads at the next
  // offset.
  uint8_t Char(int column, int row) { return Page()[platform::CellOffset(column, row)]; }
  uint8_t Attr(int column, int row) { return Page()[platform::CellOffset(column, row) + 1]; }
  // Walks both guards from the outside in at the same time; one changed byte on either side fails
  // the check.
  bool GuardsIntact() const {
    for (int i = 0; i < kGuard; ++i) {
      if (bytes[i] != kUntouched || bytes[bytes.size() - 1 - i] != kUntouched) return false;
    }
    return true;
  }
};

// The length may be shorter than the vector, which lets a case end the input in the middle of a
// code while the bytes after it are still present.
void Decode(const std::vector<uint8_t>& image, GuardedPage& page, int column, int row,
            std::size_t length) {
  DecodeScreenImage({image.data(), length}, page.Page(), column, row);
}
void Decode(const std::vector<uint8_t>& image, GuardedPage& page, int column, int row) {
  Decode(image, page, column, row, image.size());
}

struct ExpectedCell {
  int column, row;
  uint8_t character, attribute;
};

// Each case decodes from its own start cell, and a cell expected as kUntouched in both bytes
// proves the image stopped before it. For the run of 256 from column 1, rows 1 to 3 take 240 cells
// and the last 16 land in row 4, so (16,4) is the last star and (17,4) is untouched.
TEST(ScreenImageTest, EveryCodeOfTheFormat) {
  const struct {
    const char* what;
    std::vector<uint8_t> image;
    int column, row;
    std::vector<ExpectedCell> cells;
  } cases[] = {
      {"colours then a character", {15, 20, 65}, 1, 1, {{1, 1, 'A', 0x4F}}},
      {"the attribute starts black on black", {'A'}, 1, 1, {{1, 1, 'A', 0x00}}},
      {"a blank run of count 0 is one blank",
       {25, 0},
       1,
       1,
       {{1, 1, ' ', 0x00}, {2, 1, kUntouched, kUntouched}}},
      {"a character run of count 4 is five characters",
       {14, 26, 4, 205},
       3,
       2,
       {{3, 2, 205, 0x0E}, {7, 2, 205, 0x0E}, {8, 2, kUntouched, kUntouched}}},
      {"a run of 256",
       {26, 255, '*'},
       1,
       1,
       {{80, 3, '*', 0}, {16, 4, '*', 0}, {17, 4, kUntouched, kUntouched}}},
      {"a new line returns to the left margin, not to column 1",
       {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 24, 'X'},
       20,
       5,
       {{29, 5, '9', 0}, {20, 6, 'X', 0}, {19, 6, kUntouched, kUntouched}}},
      {"two new lines move down two rows", {24, 24, 'Y'}, 4, 1, {{4, 3, 'Y', 0}}},
      {"the foreground keeps background and blink", {20, 27, 3, 'A'}, 1, 1, {{1, 1, 'A', 0xC3}}},
      {"the background keeps foreground and blink", {14, 27, 17, 'A'}, 1, 1, {{1, 1, 'A', 0x9E}}},
      {"blink toggles back", {15, 27, 'A', 27, 'B'}, 1, 1, {{1, 1, 'A', 0x8F}, {2, 1, 'B', 0x0F}}},
      {"codes 28 to 31 do nothing", {28, 29, 30, 31, 'A'}, 1, 1, {{1, 1, 'A', 0}}},
      {"32 and 255 are characters", {32, 255}, 1, 1, {{1, 1, ' ', 0}, {2, 1, 255, 0}}},
      {"text runs on into the next row", {'A', 'B'}, 80, 1, {{80, 1, 'A', 0}, {1, 2, 'B', 0}}},
      {"nothing past the end of the page", {'A', 'B', 24, 'C'}, 80, 25, {{80, 25, 'A', 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GuardedPage page;
    Decode(c.image, page, c.column, c.row);
    for (const ExpectedCell& cell : c.cells) {
      EXPECT_EQ(page.Char(cell.column, cell.row), cell.character)
          << "column " << cell.column << " row " << cell.row;
      EXPECT_EQ(page.Attr(cell.column, cell.row), cell.attribute)
          << "column " << cell.column << " row " << cell.row;
    }
    // Even the case that writes the page's very last cell must leave both guard bands as they
    // were.
    EXPECT_TRUE(page.GuardsIntact());
  }
}

// The length counts bytes, not cells: {'A', 26, 9, '*'} cut at 3 has the run's count but not its
// character, so only the 'A' is written and the half-read run draws nothing.
TEST(ScreenImageTest, StopsAtTheLengthEvenInsideARunCode) {
  const struct {
    const char* what;
    std::vector<uint8_t> image;
    std::size_t length;
    int cells_written;
  } cases[] = {
      {"the length ends the image", {'A', 'B', 'C'}, 2, 2},
      {"a blank run without its count", {'A', 25, 9}, 2, 1},
      {"a character run without its character", {'A', 26, 9, '*'}, 3, 1},
      {"a character run without its count", {'A', 26, 9, '*'}, 2, 1},
      {"an empty image", {'A'}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GuardedPage page;
    Decode(c.image, page, 1, 1, c.length);
    int written = 0;
    // Counts the cells of row 1 whose character byte changed; each case starts at column 1 and
    // writes at most two cells, so row 1 holds them all.
    for (int column = 1; column <= 80; ++column) written += page.Char(column, 1) != kUntouched;
    EXPECT_EQ(written, c.cells_written);
  }
}

// The encoder used at build time: literal bytes for the choices it makes, and a seeded round
// trip through the decoder.
TEST(CrunchEncoderTest, ChoosesRunsAndOnlyTheColourCodesThatChange) {
  using title_art::Cell;
  // Blanks become a run from two on, other characters only from four on, and characters below 32
  // always go through a run of one. A colour code is emitted only for the part of the attribute
  // that differs from the current one. For 300 blanks, the first run covers 256 (count 255) and
  // the second covers 44 (count 43).
  const struct {
    const char* what;
    std::vector<std::vector<Cell>> rows;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"two blanks are a blank run", {{{' ', 0}, {' ', 0}}}, {25, 1}},
      {"one blank is a character", {{{' ', 0}}}, {' '}},
      {"three of a character stay literal", {{{'=', 0}, {'=', 0}, {'=', 0}}}, {'=', '=', '='}},
      {"four of a character are a run", {{{'=', 0}, {'=', 0}, {'=', 0}, {'=', 0}}}, {26, 3, '='}},
      {"a character below 32 is a run of one", {{{7, 0}}}, {26, 0, 7}},
      {"foreground only", {{{'A', 0x0E}}}, {14, 'A'}},
      {"background only", {{{'A', 0x40}}}, {20, 'A'}},
      {"blink only", {{{'A', 0x80}}}, {27, 'A'}},
      {"rows are joined by new lines; empty rows at the end are left out",
       {{{'A', 0}}, {}, {{'B', 0}}, {}, {}},
       {'A', 24, 24, 'B'}},
      {"a run longer than 256 is split", {std::vector<Cell>(300, Cell{' ', 0})},
       {25, 255, 25, 43}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(title_art::EncodeCrunched(c.rows), c.bytes) << c.what;
  }
}

// Two hundred seeded trials of 1 to 25 rows of 0 to 80 cells each; the fixed seed makes a failure
// repeat with the same rows.
TEST(CrunchEncoderTest, RoundTripOfRandomRows) {
  std::mt19937 random(20261212);
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<std::vector<title_art::Cell>> rows(1 + random() % 25);
    for (auto& row : rows) {
      row.resize(random() % 81);
      for (auto& cell : row) {
        // Few different values, so that runs occur.
        cell.character =
            static_cast<uint8_t>(random() % 4 == 0 ? random() % 256 : ' ' + random() % 3);
        // Two thirds of the attributes are 0x4F, so stretches of one colour are common and the
        // case where no colour code is needed gets exercised often.
        cell.attribute = static_cast<uint8_t>(random() % 3 == 0 ? random() % 256 : 0x4F);
      }
    }
    const std::vector<uint8_t> bytes = title_art::EncodeCrunched(rows);
    GuardedPage page;
    Decode(bytes, page, 1, 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t c = 0; c < 80; ++c) {
        const int column = static_cast<int>(c) + 1, row = static_cast<int>(r) + 1;
        if (c < rows[r].size()) {
          ASSERT_EQ(page.Char(column, row), rows[r][c].character) << trial << " " << r << " " << c;
          ASSERT_EQ(page.Attr(column, row), rows[r][c].attribute) << trial << " " << r << " " << c;
        } else {
          // A short row is followed only by a new line, never by padding, so the cells after its
          // end still hold the guard byte.
          ASSERT_EQ(page.Char(column, row), kUntouched) << "past the row's end is left alone";
        }
      }
    }
  }
}

}  // namespace
