// Encodes rows of screen cells into the crunched screen format.
#pragma once

#include <cstdint>
#include <vector>

namespace title_art {

struct Cell {
  uint8_t character;
  uint8_t attribute;
};

// Each row starts at the image's left margin; a row ends where its cells end (the cells after
// it keep what the screen had), and an empty row only moves on to the next line.
std::vector<uint8_t> EncodeCrunched(const std::vector<std::vector<Cell>>& rows);

}  // namespace title_art
