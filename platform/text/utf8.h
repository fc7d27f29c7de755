// One UTF-8 character read off the front of a text, for the places that turn text from other
// programs or the command line into what a screen or terminal may show.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

struct Utf8Character {
  char32_t code_point = 0;
  std::size_t length = 0;  // bytes; 0 when the text does not start with a whole character
};

// The character at the start of `text`. Overlong forms, surrogates and code points past
// U+10FFFF are not characters: they could hide a control character from a check.
Utf8Character DecodeUtf8(std::string_view text);

}  // namespace platform
