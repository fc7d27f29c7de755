/*
 * Converts between UTF-8 and code page 437 bytes by searching kCodePage437, in two ways.
 * CodePageTextOf treats control codes as unprintable. CodePageBytesOf accepts the page's own
 * pictures for them. Both decode one UTF-8 character at a time through ConvertedText, and
 * Utf8OfCodePage goes back the other way, one glyph per byte.
 */
#include "platform/text/code_page_text.h"

#include <cstdint>

#include "platform/terminal/terminal_glyphs.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

char CodePageByteOf(char32_t code_point) {
  if (code_point == U'\t') return ' ';
  // Below the blank and DEL the page shows pictures, not what the program meant.
  if (code_point < 0x20 || code_point == 0x7F) return '?';
  if (code_point < 0x7F) return static_cast<char>(code_point);
  // Bytes below 0x80 were settled above, so only the upper half of the table is searched.
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    if (kCodePage437[byte] == code_point) return static_cast<char>(byte);
  }
  return '?';
}

char PageByteOf(char32_t code_point) {
  if (code_point >= 0x20 && code_point < 0x7F) return static_cast<char>(code_point);
  // Byte 0x00 is never searched, so no character converts to it. The control-code pictures in
  // 0x01-0x1F are found here.
  for (int byte = 0x01; byte <= 0xFF; ++byte) {
    if (kCodePage437[byte] == code_point) return static_cast<char>(byte);
  }
  return '?';
}

template <typename ByteOf>
std::string ConvertedText(std::string_view utf8, ByteOf byte_of) {
  std::string text;
  while (!utf8.empty()) {
    const Utf8Character character = DecodeUtf8(utf8);
    text += character.length == 0 ? '?' : byte_of(character.code_point);
    // After a malformed byte, only that one byte is skipped, so decoding picks up again at the
    // next byte.
    utf8.remove_prefix(character.length == 0 ? 1 : character.length);
  }
  return text;
}

}  // namespace

std::string CodePageBytesOf(std::string_view utf8) { return ConvertedText(utf8, PageByteOf); }

std::string Utf8OfCodePage(std::string_view code_page_text) {
  std::string utf8;
  for (char c : code_page_text) AppendGlyph(utf8, static_cast<uint8_t>(c));
  return utf8;
}

std::string CodePageTextOf(std::string_view utf8) { return ConvertedText(utf8, CodePageByteOf); }

}  // namespace platform
