#include "title/art/crunch_encoder.h"

#include <utility>

#include "title/screen_image.h"

namespace title_art {
namespace {

constexpr int kLongestRun = 256;      // a run's count byte holds the run's length - 1
constexpr int kShortestCharacterRun = 4;  // shorter runs of a visible character cost more

class Encoder {
 public:
  void Row(const std::vector<Cell>& cells) {
    for (std::size_t i = 0; i < cells.size();) {
      std::size_t run = 1;
      while (i + run < cells.size() && run < kLongestRun &&
             cells[i + run].character == cells[i].character &&
             cells[i + run].attribute == cells[i].attribute) {
        ++run;
      }
      Cells(cells[i], static_cast<int>(run));
      i += run;
    }
  }
  void NewLine() { bytes_.push_back(crunch::kNewLine); }
  std::vector<uint8_t> Bytes() { return std::move(bytes_); }

 private:
  void Cells(const Cell& cell, int count) {
    Attribute(cell.attribute);
    const uint8_t n = static_cast<uint8_t>(count - 1);
    if (cell.character == ' ' && count > 1) {
      bytes_.insert(bytes_.end(), {crunch::kBlankRun, n});
    } else if (cell.character < crunch::kFirstCharacter || count >= kShortestCharacterRun) {
      // Characters below 32 are codes; they can only be written as a run.
      bytes_.insert(bytes_.end(), {crunch::kCharacterRun, n, cell.character});
    } else {
      bytes_.insert(bytes_.end(), static_cast<std::size_t>(count), cell.character);
    }
  }
  void Attribute(uint8_t wanted) {
    if ((wanted & 0x0F) != (attribute_ & 0x0F)) bytes_.push_back(wanted & 0x0F);
    if ((wanted & 0x70) != (attribute_ & 0x70)) {
      bytes_.push_back(static_cast<uint8_t>(crunch::kFirstBackground + ((wanted >> 4) & 7)));
    }
    if ((wanted & 0x80) != (attribute_ & 0x80)) bytes_.push_back(crunch::kToggleBlink);
    attribute_ = wanted;
  }

  std::vector<uint8_t> bytes_;
  uint8_t attribute_ = 0;  // the decoder starts black on black
};

}  // namespace

std::vector<uint8_t> EncodeCrunched(const std::vector<std::vector<Cell>>& rows) {
  Encoder encoder;
  // Empty rows at the end would only move the cell about.
  std::size_t used = rows.size();
  while (used > 0 && rows[used - 1].empty()) --used;
  for (std::size_t r = 0; r < used; ++r) {
    if (r > 0) encoder.NewLine();
    encoder.Row(rows[r]);
  }
  return encoder.Bytes();
}

}  // namespace title_art
