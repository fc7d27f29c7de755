/*
 * Decodes one UTF-8 character and rejects malformed, truncated, overlong, surrogate and
 * out-of-range sequences by returning length 0.
 */
#include "platform/text/utf8.h"

#include <cstdint>

namespace platform {

Utf8Character DecodeUtf8(std::string_view text) {
  if (text.empty()) return {};
  const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t lowest = 0;
  if ((lead & 0xE0) == 0xC0) length = 2, lowest = 0x80;
  else if ((lead & 0xF0) == 0xE0) length = 3, lowest = 0x800;
  else if ((lead & 0xF8) == 0xF0) length = 4, lowest = 0x10000;
  else return {};
  if (text.size() < length) return {};
  // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four.
  char32_t code_point = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
  // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is refused as overlong.
  if (code_point < lowest || code_point > 0x10FFFF || surrogate) return {};
  return {code_point, length};
}

}  // namespace platform
