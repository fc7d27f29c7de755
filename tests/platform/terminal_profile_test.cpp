/*
 * Tests LoadTerminalProfile, which fills a TerminalProfile for a terminal name and returns false
 * with a reason in error when the terminal cannot serve a full-screen program. The profile's
 * colour flag, alternate-screen flag and block-cursor string are checked, along with the enter and
 * leave byte strings sent when the program starts and ends. Colour also depends on the NO_COLOR
 * environment variable, so the tests clear it first, set it per case, and clear it again
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/terminal/terminal_profile.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Per the table, an xterm-type terminal gets mode 1036 saved and set on entry and restored on
// leaving, while the other terminals get no mode 1036 bytes at all. Whatever the terminal, leave
// must begin with the same five bytes and carry no padding-delay text. Without an alternate
// screen, leave must clear the screen instead.
TEST(TerminalProfileTest, WhatEachKindOfTerminalGets) {
  struct Case {
    const char* terminal;
    bool colour;
    bool alternate_screen;
    const char* block_cursor;
    bool meta_sends_escape;  // set for the run so that Alt-P arrives as Esc and "p"
  };
  const Case cases[] = {
      {"xterm-256color", true, true, "\x1B[1 q", true},
      {"xterm", true, true, "\x1B[1 q", true},
      {"tmux-256color", true, true, "\x1B[1 q", false},
      {"linux", true, false, "\x1B[?8c", false},
      {"vt100", false, false, "", false},  // no colours: the monochrome display
  };
  ::unsetenv("NO_COLOR");  // the tester's own wish for plain output would turn colours off
  for (const Case& c : cases) {
    platform::TerminalProfile profile;
    std::string error;
    ASSERT_TRUE(platform::LoadTerminalProfile(c.terminal, profile, error)) << c.terminal << error;
    EXPECT_EQ(profile.colour, c.colour) << c.terminal;
    EXPECT_EQ(profile.alternate_screen, c.alternate_screen) << c.terminal;
    EXPECT_EQ(profile.cursor.block, c.block_cursor) << c.terminal;
    EXPECT_FALSE(Contains(profile.leave, "$<")) << c.terminal << ": delays are not sent as text";
    EXPECT_EQ(profile.leave.substr(0, 5), "\x18\x1B[0m") << c.terminal;
    if (c.meta_sends_escape) {
      EXPECT_TRUE(Contains(profile.enter, "\x1B[?1036s\x1B[?1036h")) << c.terminal;
      EXPECT_TRUE(Contains(profile.leave, "\x1B[?1036r")) << c.terminal << ": the user's setting";
    } else {
      EXPECT_FALSE(Contains(profile.enter + profile.leave, "1036")) << c.terminal;
    }
    if (c.alternate_screen) {
      EXPECT_TRUE(Contains(profile.enter, "\x1B[?1049h")) << c.terminal;
      EXPECT_TRUE(Contains(profile.leave, "\x1B[?1049l")) << c.terminal;
    } else {
      EXPECT_TRUE(Contains(profile.leave, "\x1B[H\x1B[2J"))
          << c.terminal << ": the screen is left blank";
    }
  }
}

// NO_COLOR asks for the monochrome display on a colour terminal; an empty setting asks nothing.
TEST(TerminalProfileTest, NoColourSetAndNotEmptyTurnsColoursOff) {
  struct Case {
    const char* no_colour;  // nullptr: unset
    bool colour;
  };
  const Case cases[] = {{nullptr, true}, {"", true}, {"1", false}, {"no", false}};
  // Each case sets or unsets NO_COLOR before loading, because the profile reads it when it is
  // loaded. Unsetting it after the loop keeps the last case's value from reaching later tests.
  for (const Case& c : cases) {
    if (c.no_colour == nullptr) {
      ::unsetenv("NO_COLOR");
    } else {
      ::setenv("NO_COLOR", c.no_colour, 1);
    }
    platform::TerminalProfile profile;
    std::string error;
    ASSERT_TRUE(platform::LoadTerminalProfile("xterm-256color", profile, error)) << error;
    EXPECT_EQ(profile.colour, c.colour) << "NO_COLOR=" << (c.no_colour ? c.no_colour : "(unset)");
  }
  ::unsetenv("NO_COLOR");
}

TEST(TerminalProfileTest, TerminalsAFullScreenProgramCannotUseAreRefusedWithAReason) {
  struct Case {
    const char* terminal;
    const char* reason;
  };
  // Matching with Contains checks only the reason, so the surrounding wording of the message may
  // change. An unknown terminal's name must appear in quotes.
  const Case cases[] = {
      {"dumb", "cannot place the cursor"},
      {"no-such-terminal-here", "no description of the terminal \"no-such-terminal-here\""},
  };
  for (const Case& c : cases) {
    platform::TerminalProfile profile;
    std::string error;
    EXPECT_FALSE(platform::LoadTerminalProfile(c.terminal, profile, error)) << c.terminal;
    EXPECT_TRUE(Contains(error, c.reason)) << error;
  }
}

}  // namespace
