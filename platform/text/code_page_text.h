// Text from other programs (a printer command's complaint) as the text page can show it: the
// page holds code page 437 bytes, the programs of today speak UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Each UTF-8 character as its code page 437 byte; a character the code page lacks, a control
// character or a byte that is not UTF-8 becomes "?", and a tab a blank.
std::string CodePageTextOf(std::string_view utf8);

// Text for the page itself (a name a plan holds): every character the page can show, its
// pictures of the control codes included, as its byte, anything else as "?". The inverse of
// showing the page's bytes as UTF-8, except that 00 and the blank look alike and come back as
// the blank.
std::string CodePageBytesOf(std::string_view utf8);

// The page's bytes as UTF-8, each as the page shows it (its pictures of the control codes
// included).
std::string Utf8OfCodePage(std::string_view code_page_text);

}  // namespace platform
