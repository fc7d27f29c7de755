// Text from other programs on the text page: UTF-8 in, code page 437 bytes out.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/code_page_text.h"

namespace {

// Each input character gives one output byte, its code page byte or '?'. Tabs become blanks, while
// ESC, BEL and C1 controls become '?'. Each byte of an invalid or overlong sequence becomes a '?'
// of its own, so an overlong slash is never read as '/'.
TEST(CodePageText, EachCharacterBecomesItsCodePageByteOrAQuestionMark) {
  const struct {
    const char* description;
    std::string utf8;
    std::string shown;
  } cases[] = {
      {"plain ASCII stays", "lp: The printer or class does not exist.",
       "lp: The printer or class does not exist."},
      {"accents and guillemets of the code page", "B\xC3\xBCro \xC2\xAB" "caf\xC3\xA9\xC2\xBB",
       "B\x81ro \xAE" "caf\x82\xAF"},
      {"a character the code page lacks", "a \xE2\x80\x93 b", "a ? b"},
      {"control characters show no pictures", "\x1B[1m\x07", "?[1m?"},
      {"a tab is a blank", "a\tb", "a b"},
      {"a C1 control", "\xC2\x9B" "2J", "?2J"},
      {"bytes that are not UTF-8, one mark each", "\xFF\xC3", "??"},
      {"an overlong slash", "\xC0\xAF", "??"},
  };
  // Each case is converted on its own, with no state carried between calls.
  for (const auto& c : cases) {
    EXPECT_EQ(platform::CodePageTextOf(c.utf8), c.shown) << c.description;
  }
}

}  // namespace
