/*
 * Maps a character byte to the key code pair a US keyboard gives for it, and wraps a bare scan
 * code as a key with no character. Printable characters are looked up in a table indexed from
 * 0x20; Ctrl letters borrow their letter's scan code.
 */
#include "platform/terminal/ascii_keys.h"

#include <cctype>

namespace platform {
namespace {

// Scan codes of the keys that carry the characters 0x20..0x7E, unshifted and shifted alike.
constexpr uint8_t kPrintableScan[95] = {
    57, 2,  40, 4,  5,  6,  8,  40, 10, 11, 9,  13, 51, 12, 52, 53,  //  !"#$%&'()*+,-./
    11, 2,  3,  4,  5,  6,  7,  8,  9,  10,                          // 0-9
    39, 39, 51, 13, 52, 53, 3,                                       // :;<=>?@
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17,
    45, 21, 44,                                                      // A-Z
    26, 43, 27, 7,  12, 41,                                          // [\]^_`
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17,
    45, 21, 44,                                                      // a-z
    26, 43, 27, 41,                                                  // {|}~
};

}  // namespace

KeyCode KeyOfCharacter(uint8_t character) {
  switch (character) {
    // Backspace, Tab and Enter are checked first because 8, 9 and 13 also lie in the Ctrl-letter
    // range below.
    case 8: return {8, 14};
    case 9: return {9, 15};
    case 13: return {13, 28};
    case 27: return {27, 1};
    default: break;
  }
  if (character >= 0x20 && character <= 0x7E) return {character, kPrintableScan[character - 0x20]};
  // Ctrl+C is 3: the index is 'A' + 2 - 0x20, the entry for 'C', so the scan code is 46.
  if (character >= 1 && character <= 26) {  // Ctrl and a letter
    return {character, kPrintableScan['A' + character - 1 - 0x20]};
  }
  // Any other byte, such as 0, 28..31 or 0x7F and up, keeps its value with scan code 0.
  return {character, 0};
}

// A character of 0 marks a key that carries only its scan code.
KeyCode ExtendedKey(uint8_t scan) { return {0, scan}; }

}  // namespace platform
