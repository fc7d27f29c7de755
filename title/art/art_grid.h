// Reads the title's text art into screen cells: code page 437 characters with their text-mode
// attributes, plus the colour key each cell was given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace title_art {

struct ArtCell {
  uint8_t character = ' ';
  uint8_t attribute = 0;
  char key = ' ';
};
using ArtRow = std::vector<ArtCell>;

// The code page 437 byte of a Unicode character the art may use; false for any other.
bool ToCodePage437(char32_t code_point, uint8_t& byte);

// Reads the two layers (lines fenced by '|', each 80 cells); false with a message naming the
// line when a line is not fenced, not 80 cells wide, uses an unknown character or colour key,
// or puts a visible character on a background cell.
bool ReadArt(const char* characters, const char* colours, std::vector<ArtRow>& rows,
             std::string& error);

}  // namespace title_art
