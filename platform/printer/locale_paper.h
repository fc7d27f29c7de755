// The paper size the user's locale prints on: Letter in the Americas' letter countries and the
// Philippines, A4 everywhere else (and when the locale says nothing).
#pragma once

#include <string_view>

namespace platform {

enum class PaperSize { kA4, kLetter };

// From a locale name such as "en_US.UTF-8" or "fr_CA": its territory decides. Read from the name
// rather than the installed locale data, which many systems lack for all but "C".
PaperSize PaperOfLocale(std::string_view locale_name);
// The locale that decides the paper: LC_ALL, else LC_PAPER, else LANG, as setlocale takes them.
PaperSize LocalePaper();

}  // namespace platform
