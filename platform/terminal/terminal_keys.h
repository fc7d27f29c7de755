// Turns the bytes a terminal sends for its keys into the key code pairs of the PC keyboard.
// A pure function of the bytes and of how long the terminal has been quiet, so every sequence
// of xterm-compatible terminals (tmux, screen, common emulators) and of the Linux console is
// tested from a table.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/platform.h"

namespace platform {

// A lone Esc is told from the start of a key's escape sequence by the pause after it; the
// sequences of one key arrive together, well inside this time.
constexpr int kEscapeSequenceWaitMs = 25;

struct DecodedInput {
  enum class Kind {
    kKey,       // `key` was typed; it used `length` bytes
    kIgnored,   // `length` bytes stand for nothing the keyboard can give (e.g. Ctrl-Alt-Up)
    kNeedMore,  // the bytes may be the start of a longer sequence still arriving
  };
  Kind kind = Kind::kNeedMore;
  KeyCode key;
  std::size_t length = 0;
};

// Decodes the key at the front of `bytes`. `quiet_ms` is the time since the last byte arrived;
// once it reaches kEscapeSequenceWaitMs an unfinished sequence is taken as what was typed so far.
DecodedInput DecodeKey(std::string_view bytes, int quiet_ms);

}  // namespace platform
