// The title picture and the frame images of its letter slots, crunched at build time from the
// text art in title/art/title_art.h.
#pragma once

#include <cstdint>

#include "title/screen_image.h"

// One letter of the block-letter name, or the "tm" mark: where its frame images start (its
// letter's top-left cell, 1-based) and the letter drawn in light red and in white.
struct LetterSlot {
  int column, row;
  ScreenImage light_red, white;
};

// Expanded from row 2, column 1.
extern const ScreenImage kTitlePicture;
// In reading order: the first line's letters, then the second line's, then the mark.
extern const LetterSlot kLetterSlots[];
extern const int kLetterSlotCount;
extern const int kFirstLineSlots;
