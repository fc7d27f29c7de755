/*
 * Turns the two fenced text layers of the title art into rows of ArtCell. Lines checks each
 * layer's fences and width and decodes every line with DecodeUtf8. ReadArt then pairs the two
 * layers cell by cell: characters go through ToCodePage437, and colour keys are looked up in
 * kColourKeys and packed into an attribute. Parsing stops at the first bad line or cell, with a
 * message naming the layer, line and column.
 */
#include "title/art/art_grid.h"

#include <sstream>

#include "title/art/title_art.h"

namespace title_art {
namespace {

constexpr int kWidth = 80;
constexpr char kFence = '|';

// The non-ASCII characters the art draws with, and their code page 437 bytes.
struct Glyph {
  char32_t code_point;
  uint8_t byte;
};
// Searched linearly by ToCodePage437. A code point that is neither listed here nor printable ASCII
// has no byte.
constexpr Glyph kGlyphs[] = {
    {U'░', 0xB0}, {U'▒', 0xB1}, {U'▓', 0xB2}, {U'│', 0xB3}, {U'╣', 0xB9}, {U'║', 0xBA},
    {U'╗', 0xBB}, {U'╝', 0xBC}, {U'┐', 0xBF}, {U'└', 0xC0}, {U'┴', 0xC1}, {U'┬', 0xC2},
    {U'├', 0xC3}, {U'─', 0xC4}, {U'┼', 0xC5}, {U'╚', 0xC8}, {U'╔', 0xC9}, {U'╩', 0xCA},
    {U'╦', 0xCB}, {U'╠', 0xCC}, {U'═', 0xCD}, {U'╬', 0xCE}, {U'┘', 0xD9}, {U'┌', 0xDA},
    {U'█', 0xDB}, {U'▄', 0xDC}, {U'▀', 0xDF},
};

// Splits UTF-8 text into code points; false on a malformed sequence.
bool DecodeUtf8(const std::string& text, std::u32string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // A lead byte below 0x80 stands alone, 110xxxxx takes one more byte and 1110xxxx takes two.
    // Four-byte leads and stray continuation bytes give -1 and are rejected. For example, E2 96 91
    // keeps 0x2 from the lead, then 0x96, then (0x96 << 6) | 0x11 = U+2591.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : -1;
    // Rejects a sequence that would run past the end of the text.
    if (extra < 0 || i + extra >= text.size()) return false;
    char32_t code_point = extra == 0 ? lead : lead & (extra == 1 ? 0x1F : 0x0F);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      // Each continuation byte must have the form 10xxxxxx.
      if ((next >> 6) != 2) return false;
      code_point = (code_point << 6) | (next & 0x3F);
    }
    out.push_back(code_point);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

// The fenced lines of a layer, without their fences; the raw string's first and last line
// breaks are not lines.
bool Lines(const char* layer, const char* name, std::vector<std::u32string>& lines,
           std::string& error) {
  std::istringstream in(layer);
  std::string line;
  for (int number = 0; std::getline(in, line);) {
    if (line.empty()) continue;
    ++number;
    std::u32string cells;
    // A valid line is exactly 82 code points: a bar, 80 cells and a bar. Counting code points
    // rather than bytes keeps multi-byte glyphs at one cell each.
    if (!DecodeUtf8(line, cells) || cells.size() != kWidth + 2 || cells.front() != kFence ||
        cells.back() != kFence) {
      error = std::string(name) + " line " + std::to_string(number) +
              ": not 80 cells between two bars";
      return false;
    }
    lines.push_back(cells.substr(1, kWidth));
  }
  return true;
}

const ColourKey* FindKey(char32_t key) {
  for (const ColourKey& colour : kColourKeys) {
    if (static_cast<char32_t>(colour.key) == key) return &colour;
  }
  return nullptr;
}

}  // namespace

bool ToCodePage437(char32_t code_point, uint8_t& byte) {
  // Printable ASCII passes through unchanged, since code page 437 keeps those bytes.
  if (code_point >= 0x20 && code_point < 0x7F) {
    byte = static_cast<uint8_t>(code_point);
    return true;
  }
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.code_point == code_point) {
      byte = glyph.byte;
      return true;
    }
  }
  return false;
}

bool ReadArt(const char* characters, const char* colours, std::vector<ArtRow>& rows,
             std::string& error) {
  std::vector<std::u32string> character_lines, colour_lines;
  if (!Lines(characters, "characters", character_lines, error) ||
      !Lines(colours, "colours", colour_lines, error)) {
    return false;
  }
  // Cells are paired by line index, so unequal heights would leave cells without a colour.
  if (character_lines.size() != colour_lines.size()) {
    error = "the character and colour layers differ in height";
    return false;
  }
  rows.assign(character_lines.size(), ArtRow(kWidth));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string where = "line " + std::to_string(r + 1) + " column ";
    for (int c = 0; c < kWidth; ++c) {
      ArtCell& cell = rows[r][c];
      const ColourKey* colour = FindKey(colour_lines[r][c]);
      if (colour == nullptr) {
        error = "colours " + where + std::to_string(c + 1) + ": unknown colour key";
        return false;
      }
      if (!ToCodePage437(character_lines[r][c], cell.character)) {
        error = "characters " + where + std::to_string(c + 1) + ": no code page 437 byte";
        return false;
      }
      // A background cell is left as the cleared screen has it, so only a blank may carry that
      // key.
      if (colour->key == kBackgroundKey && cell.character != ' ') {
        error = "colours " + where + std::to_string(c + 1) + ": a visible character needs a key";
        return false;
      }
      cell.key = colour->key;
      // The text-mode attribute is foreground + 16 × background. For 'L' (15 on 4) that is 15 + 64
      // = 79.
      cell.attribute = static_cast<uint8_t>(colour->foreground + 16 * colour->background);
    }
  }
  return true;
}

}  // namespace title_art
