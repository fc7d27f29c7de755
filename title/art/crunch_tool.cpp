// Build-time tool: encodes the title's text art (title/art/title_art.h) into the crunched title
// picture and the two frame images of every letter slot, written as a C++ source file that both
// programs link. Usage: title_crunch OUTPUT.cpp
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "title/art/art_grid.h"
#include "title/art/crunch_encoder.h"
#include "title/art/title_art.h"

namespace {

using title_art::ArtCell;
using title_art::ArtRow;
using title_art::Cell;
using CellRows = std::vector<std::vector<Cell>>;

// A row as far as it differs from the cleared screen: its trailing background is left out.
std::vector<Cell> Trimmed(const ArtRow& row, int first, int last) {
  while (last >= first && row[last].key == title_art::kBackgroundKey) --last;
  // If every cell is background, last drops below first and the row comes back empty, which
  // EncodeCrunched writes as a bare line move.
  std::vector<Cell> cells;
  for (int c = first; c <= last; ++c) cells.push_back({row[c].character, row[c].attribute});
  return cells;
}

CellRows Picture(const std::vector<ArtRow>& art) {
  CellRows rows;
  // Columns 0 to 79 cover the whole 80-cell art row.
  for (const ArtRow& row : art) rows.push_back(Trimmed(row, 0, 79));
  return rows;
}

// One slot's area with its letter cells in the given colour on the letters' red.
CellRows Frame(const std::vector<ArtRow>& art, const title_art::SlotArea& slot,
               uint8_t letter_colour) {
  // Light red gives 12 + 64 = 76 and white gives 15 + 64 = 79. Only the foreground differs between
  // the two frames.
  const auto letter_attribute =
      static_cast<uint8_t>(letter_colour + 16 * title_art::kLetterBackground);
  CellRows rows;
  for (int r = slot.row; r < slot.row + slot.height; ++r) {
    std::vector<Cell> cells =
        Trimmed(art[r - title_art::kFirstRow], slot.column - 1, slot.column + slot.width - 2);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // Only cells with the letter key are recoloured, so shadow cells keep their art attribute in
      // both frames. The index i stays within the trimmed cells.
      if (art[r - title_art::kFirstRow][slot.column - 1 + i].key == title_art::kLetterKey) {
        cells[i].attribute = letter_attribute;
      }
    }
    rows.push_back(cells);
  }
  return rows;
}

std::string ByteArray(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::string text = "const uint8_t " + name + "[] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Sixteen values per output line, each followed by a comma.
    text += (i % 16 == 0 ? "\n    " : " ") + std::to_string(bytes[i]) + ",";
  }
  return text + "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Returns 2 for wrong usage and 1 for bad art or a failed write.
  if (argc != 2) {
    std::fprintf(stderr, "usage: title_crunch OUTPUT.cpp\n");
    return 2;
  }
  std::vector<ArtRow> art;
  std::string error;
  if (!title_art::ReadArt(title_art::kCharacters, title_art::kColours, art, error)) {
    std::fprintf(stderr, "title art: %s\n", error.c_str());
    return 1;
  }
  std::string source =
      "// Made by title_crunch from title/art/title_art.h at build time; edit the art there.\n"
      "#include \"title/title_images.h\"\n\nnamespace {\n\n" +
      ByteArray("kPicture", title_art::EncodeCrunched(Picture(art)));
  std::string slots;
  int first_line = 0;
  for (const title_art::SlotArea& slot : title_art::kSlots) {
    const std::string name = slot.name;
    // Counts the slot names starting with 'A', which gives kFirstLineSlots. The table lists those
    // slots first.
    if (name[0] == 'A') ++first_line;
    source += ByteArray("k" + name + "LightRed",
                        title_art::EncodeCrunched(Frame(art, slot, title_art::kLightRedLetter)));
    source += ByteArray("k" + name + "White",
                        title_art::EncodeCrunched(Frame(art, slot, title_art::kWhiteLetter)));
    // One LetterSlot initializer per slot: its column and row, then the light red and white images
    // with their sizes.
    slots += "    {" + std::to_string(slot.column) + ", " + std::to_string(slot.row) + ", {k" +
             name + "LightRed, sizeof k" + name + "LightRed}, {k" + name + "White, sizeof k" +
             name + "White}},\n";
  }
  source += "\n}  // namespace\n\nconst ScreenImage kTitlePicture = {kPicture, sizeof kPicture};\n"
            "const int kFirstLineSlots = " + std::to_string(first_line) + ";\n" +
            "const int kLetterSlotCount = " + std::to_string(std::size(title_art::kSlots)) +
            ";\nconst LetterSlot kLetterSlots[] = {\n" + slots + "};\n";
  // Opened in binary mode so the text is written as built. A file that cannot be opened leaves the
  // stream failed, so the flush check reports that too.
  std::ofstream out(argv[1], std::ios::binary);
  out << source;
  if (!out.flush()) {
    std::fprintf(stderr, "title_crunch: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
