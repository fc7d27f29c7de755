// Epson's printer language (ESC/P, as the FX printers and their followers speak it): how long the
// command an escape byte starts is, so that a page drawn from printer bytes shows only the text.
#pragma once

#include <cstddef>
#include <string_view>

namespace paper {

constexpr char kEscape = '\x1B';

// The number of bytes of the command that starts with the escape byte at `at`: the escape, the
// command byte and its parameters (and the graphics data or tab list some commands carry). An
// unknown command is taken as the escape and its command byte; a command cut short by the end of
// the stream takes the rest of it.
std::size_t EscapeSequenceLength(std::string_view stream, std::size_t at);

}  // namespace paper
