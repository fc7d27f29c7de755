// The title picture and frame images linked into the programs, checked against the text art
// they were made from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "thornquillet_version.h"
#include "title/art/art_grid.h"
#include "title/art/title_art.h"
#include "title/screen_image.h"
#include "title/title_images.h"

namespace {

using title_art::ArtRow;

constexpr uint8_t kCleared = 0x02;    // green on black, as the title clears the screen
constexpr uint8_t kUnwritten = 0xEE;  // a byte no image writes
constexpr uint8_t kWhiteOnRed = 0x4F, kLightRedOnRed = 0x4C;

// Reads the art from its two built-in text layers; a read error is reported with its message, and
// the rows come back as ReadArt left them.
std::vector<ArtRow> Art() {
  std::vector<ArtRow> rows;
  std::string error;
  EXPECT_TRUE(title_art::ReadArt(title_art::kCharacters, title_art::kColours, rows, error))
      << error;
  return rows;
}

// A whole page prepared either as the title clears it, blank characters in green on black when
// given kCleared, or with the fill byte in both character and attribute, so any cell an image
// leaves alone stands out.
struct Page {
  uint8_t bytes[platform::kPageBytes];
  explicit Page(uint8_t fill) {
    for (int i = 0; i < platform::kPageBytes; i += 2) {
      bytes[i] = fill == kCleared ? ' ' : fill;
      bytes[i + 1] = fill;
    }
  }
  uint8_t Char(int column, int row) const { return bytes[platform::CellOffset(column, row)]; }
  uint8_t Attr(int column, int row) const { return bytes[platform::CellOffset(column, row) + 1]; }
};

// The art holds screen rows 2 to 24, so screen row r is art[r - 2] and column c is index c - 1;
// the chosen cells cover letter, shadow, background, text and highlight colours.
TEST(TitleArtTest, TheArtReadsAsTheScreenRowsTwoToTwentyFour) {
  const std::vector<ArtRow> art = Art();
  ASSERT_EQ(art.size(), 23u);
  const struct {
    int column, row;
    uint8_t character, attribute;
  } cells[] = {
      {3, 5, 0xC9, kWhiteOnRed},  // the T's top-left corner
      {9, 5, 0xBB, kWhiteOnRed},
      {4, 6, 0xCD, kWhiteOnRed},
      {4, 8, ' ', kCleared},      // beside the T's stem
      {5, 8, 0xBA, kWhiteOnRed},  // the stem
      {4, 7, 0xB1, 0x08},         // the shadow of the T's bar
      {64, 13, 't', kWhiteOnRed},
      {65, 13, 'm', kWhiteOnRed},
      {70, 18, 'V', 0x07},
      {80, 18, '0', 0x07},
      {46, 6, '"', 0x02},
      {74, 6, 'g', 0x0A},          // "gone", the highlight
      {1, 24, ' ', kCleared},
  };
  for (const auto& cell : cells) {
    const title_art::ArtCell& got = art[cell.row - 2][cell.column - 1];
    EXPECT_EQ(got.character, cell.character) << "column " << cell.column << " row " << cell.row;
    EXPECT_EQ(got.attribute, cell.attribute) << "column " << cell.column << " row " << cell.row;
  }
}

TEST(TitleArtTest, TheVersionDrawnIsTheProjectsVersion) {
  const std::vector<ArtRow> art = Art();
  const std::string version = std::string("Version ") + THORNQUILLET_VERSION;
  std::string drawn;
  // Starting at 81 minus the length makes the version end in column 80: a 12-character string
  // would span columns 69 to 80.
  for (int column = 81 - static_cast<int>(version.size()); column <= 80; ++column) {
    drawn += static_cast<char>(art[18 - 2][column - 1].character);
  }
  EXPECT_EQ(drawn, version) << "at the right end of row 18";
}

// Each case breaks one rule of the two layers, every line being 80 cells between two bars; only
// part of the error has to match, so the message may say more than the case lists.
TEST(TitleArtTest, FaultsInTheArtAreNamed) {
  const std::string line80(80, ' ');
  const std::string fenced = "|" + line80 + "|";
  const struct {
    const char* what;
    std::string characters, colours;
    const char* error;
  } cases[] = {
      {"a line without bars", line80, fenced, "characters line 1: not 80 cells between two bars"},
      {"a short line", "|" + line80.substr(1) + "|", fenced,
       "characters line 1: not 80 cells between two bars"},
      {"a long colour line", fenced, "|" + line80 + " |", "colours line 1: not 80 cells"},
      {"layers of different heights", fenced + "\n" + fenced, fenced, "differ in height"},
      {"an unknown colour key", fenced, "|" + std::string(79, ' ') + "?|",
       "colours line 1 column 80: unknown colour key"},
      {"a character without a code page byte", "|\xC3\xA9" + line80.substr(1) + "|",
       "|W" + line80.substr(1) + "|", "characters line 1 column 1: no code page 437 byte"},
      {"a visible character on the background", "|x" + line80.substr(1) + "|", fenced,
       "colours line 1 column 1: a visible character needs a key"},
      {"broken UTF-8", "|\xE2\x95" + line80.substr(1) + "|", fenced, "not 80 cells"},
  };
  for (const auto& c : cases) {
    std::vector<ArtRow> rows;
    std::string error;
    EXPECT_FALSE(title_art::ReadArt(c.characters.c_str(), c.colours.c_str(), rows, error))
        << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

// The picture is decoded from row 2 onto a cleared page, so rows 1 and 25 must stay blank green on
// black and every cell between them must match the art.
TEST(TitleArtTest, ThePictureDecodesToTheArtCellByCell) {
  const std::vector<ArtRow> art = Art();
  Page page(kCleared);
  DecodeScreenImage(kTitlePicture, page.bytes, 1, 2);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      uint8_t character = ' ', attribute = kCleared;
      if (row >= 2 && row <= 24) {
        character = art[row - 2][column - 1].character;
        attribute = art[row - 2][column - 1].attribute;
      }
      ASSERT_EQ(page.Char(column, row), character) << "column " << column << " row " << row;
      ASSERT_EQ(page.Attr(column, row), attribute) << "column " << column << " row " << row;
    }
  }
}

// The E of the second line (slot B6, columns 47 to 53) as the programs show it: its middle arm
// is a single line out of the stem, so both notches are edged from the stem to the letter's
// right side; the lower one once ran as a step from the middle arm into the bottom arm.
TEST(TitleArtTest, TheEHasBothNotchesOutlined) {
  Page page(kCleared);
  DecodeScreenImage(kTitlePicture, page.bytes, 1, 2);
  const struct {
    int row;
    std::string cells;  // code page 437, from column 47
  } rows[] = {
      {13, "\xC9\xCD\xCD\xCD\xCD\xCD\xBB"},  // top edge
      {14, "\xBA \xC9\xCD\xCD\xCD\xBC"},      // upper notch
      {15, "\xBA \xCC\xCD\xCD"},                // middle arm
      {16, "\xBA \xC8\xCD\xCD\xCD\xBB"},      // lower notch
      {17, "\xC8\xCD\xCD\xCD\xCD\xCD\xBC"},  // bottom edge
  };
  // The characters are compared for all of the row's cells, and the attribute only at the last
  // one, which in every row is part of the outline.
  for (const auto& r : rows) {
    std::string shown;
    for (std::size_t i = 0; i < r.cells.size(); ++i) {
      shown += static_cast<char>(page.Char(47 + static_cast<int>(i), r.row));
    }
    EXPECT_EQ(shown, r.cells) << "row " << r.row;
    EXPECT_EQ(page.Attr(47 + static_cast<int>(r.cells.size()) - 1, r.row), kWhiteOnRed)
        << "row " << r.row << ": the outline is part of the letter";
  }
}

// owners counts, for each screen cell, how many slot areas contain it as a letter cell: areas may
// overlap on shadow or background cells, but each letter cell must belong to exactly one slot.
TEST(TitleArtTest, SlotsInReadingOrderCoverEveryLetterOnce) {
  const std::vector<ArtRow> art = Art();
  ASSERT_EQ(kLetterSlotCount, 13);  // "Thorn", "quillet" and the mark
  EXPECT_EQ(kFirstLineSlots, 5);
  std::vector<std::vector<int>> owners(25, std::vector<int>(80, 0));
  for (int s = 0; s < kLetterSlotCount; ++s) {
    const title_art::SlotArea& area = title_art::kSlots[s];
    EXPECT_EQ(kLetterSlots[s].column, area.column);
    EXPECT_EQ(kLetterSlots[s].row, area.row);
    // The first five slots sit on row 5, and the rest, the mark included, sit on row 13.
    EXPECT_EQ(area.row, s < kFirstLineSlots ? 5 : 13) << area.name;
    if (s > 0 && area.row == title_art::kSlots[s - 1].row) {
      EXPECT_GT(area.column, title_art::kSlots[s - 1].column) << area.name;
    }
    EXPECT_EQ(art[area.row - 2][area.column - 1].key, title_art::kLetterKey)
        << area.name << " starts at its letter's top-left cell";
    for (int r = area.row; r < area.row + area.height; ++r) {
      for (int c = area.column; c < area.column + area.width; ++c) {
        if (art[r - 2][c - 1].key == title_art::kLetterKey) ++owners[r - 1][c - 1];
      }
    }
  }
  for (int r = 2; r <= 24; ++r) {
    for (int c = 1; c <= 80; ++c) {
      if (art[r - 2][c - 1].key == title_art::kLetterKey) {
        EXPECT_EQ(owners[r - 1][c - 1], 1) << "letter cell at column " << c << " row " << r;
      }
    }
  }
}

// Each frame image, expanded on an empty page, writes only inside its slot's area, writes every
// letter and shadow cell there, and shows what the picture shows but for the letters' colour.
TEST(TitleArtTest, FrameImagesAreTheirLetterAsDrawnDifferingOnlyInColour) {
  const std::vector<ArtRow> art = Art();
  for (int s = 0; s < kLetterSlotCount; ++s) {
    const title_art::SlotArea& area = title_art::kSlots[s];
    const struct {
      const ScreenImage& image;
      uint8_t letter;
    } frames[] = {{kLetterSlots[s].light_red, kLightRedOnRed},
                  {kLetterSlots[s].white, kWhiteOnRed}};
    for (const auto& frame : frames) {
      SCOPED_TRACE(std::string(area.name) +
                   (frame.letter == kWhiteOnRed ? " white" : " light red"));
      // Filled with kUnwritten, so a cell the frame never touches keeps that byte as its
      // attribute.
      Page page(kUnwritten);
      DecodeScreenImage(frame.image, page.bytes, area.column, area.row);
      for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
          const bool inside = row >= area.row && row < area.row + area.height &&
                              column >= area.column && column < area.column + area.width;
          const uint8_t written = page.Attr(column, row);
          // Outside the slot's area nothing may be written.
          if (!inside) {
            ASSERT_EQ(written, kUnwritten) << "column " << column << " row " << row;
            continue;
          }
          const title_art::ArtCell& drawn = art[row - 2][column - 1];
          // A frame may skip a background cell inside its area, but a background cell it does
          // write must match the art.
          if (drawn.key == title_art::kBackgroundKey && written == kUnwritten) continue;
          ASSERT_EQ(page.Char(column, row), drawn.character)
              << "column " << column << " row " << row;
          // Letter cells take the frame's colour, and shadow and other cells keep the attribute
          // the art gives them.
          ASSERT_EQ(written, drawn.key == title_art::kLetterKey ? frame.letter : drawn.attribute)
              << "column " << column << " row " << row;
        }
      }
    }
  }
}

}  // namespace
