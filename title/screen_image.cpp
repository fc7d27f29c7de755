/*
 * Paints a crunched screen image into a text page of character and attribute byte pairs.
 * DecodeScreenImage reads each byte as a foreground or background colour, a line break, a blank
 * run, a character run, a blink toggle or a literal character, and passes it to Painter. Painter
 * tracks the write offset, the start of the current line and the current attribute. A run cut
 * short at the end of the image stops decoding.
 */
#include "title/screen_image.h"

#include "platform/platform.h"

namespace {

// Where the next cell goes, and the attribute it gets.
class Painter {
 public:
  Painter(uint8_t* page, int column, int row)
      : page_(page), line_start_(platform::CellOffset(column, row)), next_(line_start_) {}

  void Put(uint8_t character, int count = 1) {
    for (int i = 0; i < count; ++i, next_ += 2) {
      // Cells that fall off the page are skipped but still advance the offset, so the cells after
      // them stay in place.
      if (next_ < 0 || next_ + 1 >= platform::kPageBytes) continue;
      page_[next_] = character;
      page_[next_ + 1] = attribute_;
    }
  }
  void NewLine() {
    // Moves to the starting column on the next row, not to column 0.
    line_start_ += platform::kColumns * 2;
    next_ = line_start_;
  }
  void Foreground(uint8_t colour) { attribute_ = (attribute_ & 0xF0) | colour; }
  void Background(uint8_t colour) {
    attribute_ = static_cast<uint8_t>((attribute_ & 0x8F) | (colour << 4));
  }
  void ToggleBlink() { attribute_ ^= 0x80; }

 private:
  uint8_t* page_;
  int line_start_, next_;  // byte offsets into the page
  uint8_t attribute_ = 0;  // black on black until the image says otherwise
};

}  // namespace

void DecodeScreenImage(const ScreenImage& image, uint8_t* page, int column, int row) {
  Painter painter(page, column, row);
  const uint8_t* const bytes = image.bytes;
  const std::size_t length = image.length;
  for (std::size_t i = 0; i < length; ++i) {
    const uint8_t code = bytes[i];
    if (code <= crunch::kLastForeground) {
      painter.Foreground(code);
    } else if (code <= crunch::kLastBackground) {
      painter.Background(code - crunch::kFirstBackground);
    } else if (code == crunch::kNewLine) {
      painter.NewLine();
    } else if (code == crunch::kBlankRun) {
      if (i + 1 >= length) return;
      painter.Put(' ', bytes[++i] + 1);
    } else if (code == crunch::kCharacterRun) {
      if (i + 2 >= length) return;
      // The count byte holds the length minus one: 0 paints one cell and 255 paints 256.
      painter.Put(bytes[i + 2], bytes[i + 1] + 1);
      i += 2;
    } else if (code == crunch::kToggleBlink) {
      painter.ToggleBlink();
    } else if (code >= crunch::kFirstCharacter) {
      painter.Put(code);
    }
  }
}
