// Crunched screen images: a byte code that draws a picture of text cells with colour changes,
// runs of blanks and runs of one character, expanded straight into a text page.
#pragma once

#include <cstddef>
#include <cstdint>

// One crunched image and its length in bytes; expansion stops after that many bytes.
struct ScreenImage {
  const uint8_t* bytes;
  std::size_t length;
};

// The codes of the crunched format.
namespace crunch {
constexpr uint8_t kLastForeground = 15;   // 0..15 set the foreground colour
constexpr uint8_t kFirstBackground = 16;  // 16..23 set the background colour to code - 16
constexpr uint8_t kLastBackground = 23;
constexpr uint8_t kNewLine = 24;          // to the left margin of the next row
constexpr uint8_t kBlankRun = 25;         // 25, n: n + 1 blanks
constexpr uint8_t kCharacterRun = 26;     // 26, n, c: n + 1 copies of c
constexpr uint8_t kToggleBlink = 27;
constexpr uint8_t kFirstCharacter = 32;   // 32..255 stand for themselves; 28..31 do nothing
}  // namespace crunch

// Expands the image into the 80x25 page from the destination cell (1-based column and row),
// whose column is the left margin of every new line. Cells past the end of the page are
// dropped, as is a run code cut off by the end of the image.
void DecodeScreenImage(const ScreenImage& image, uint8_t* page, int column, int row);
