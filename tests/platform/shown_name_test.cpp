// Names and words from outside shown in messages: whatever could move or reprogram a terminal,
// and bytes that are not UTF-8, come out as \xHH; real characters stay as they are.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/file_problem.h"

namespace {

TEST(ShownName, ControlsAndWhatIsNotUtf8AreEscapedByteByByte) {
  const std::pair<std::string, std::string> cases[] = {
      {"caf\xC3\xA9 \xE2\x82\xAC.tql", "caf\xC3\xA9 \xE2\x82\xAC.tql"},  // é and € stay
      {"\x1B[2J", "\\x1b[2J"},
      {"a\x7F" "b", "a\\x7fb"},                     // DEL
      {"a\xC2\x85" "b", "a\\xc2\\x85b"},            // C1 control NEL, as UTF-8
      {"a\xC2\x9B" "2J", "a\\xc2\\x9b2J"},          // C1 CSI
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},          // a surrogate
      {"\xC3" "A", "\\xc3A"},                       // a continuation byte missing
      {"\xE2\x82", "\\xe2\\x82"},                   // cut short at the end
      {"\xC0\xAF", "\\xc0\\xaf"},                   // an overlong '/'
      {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // beyond U+10FFFF
  };
  for (const auto& [name, shown] : cases) {
    EXPECT_EQ(platform::ShownName(name), shown) << shown;
  }
}

}  // namespace
