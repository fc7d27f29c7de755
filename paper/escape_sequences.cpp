#include "paper/escape_sequences.h"

#include <algorithm>

namespace paper {
namespace {

// Commands with a fixed number of parameter bytes; every other command has none (ESC @, ESC E,
// ESC M, ESC SI and their kind).
constexpr std::string_view kOneParameter = "!-/3ACIJNQRSUWaijklmprstwx\x19";
constexpr std::string_view kTwoParameters = "$\\?ecf";
constexpr std::string_view kThreeParameters = "X:";

// Bit-image graphics densities that send three bytes per column (24-pin); the others send one.
constexpr std::string_view kThreeByteDensities = "\x20\x21\x26\x27\x28\x47\x48\x49";

std::size_t Byte(std::string_view stream, std::size_t at) {
  return at < stream.size() ? static_cast<unsigned char>(stream[at]) : 0;
}

// A little-endian count in the two bytes at `at`.
std::size_t Count(std::string_view stream, std::size_t at) {
  return Byte(stream, at) + 256 * Byte(stream, at + 1);
}

// After a tab list's command: the stops up to and including the NUL that ends them.
std::size_t ThroughNul(std::string_view stream, std::size_t from) {
  const std::size_t nul = stream.find('\0', from);
  return nul == std::string_view::npos ? stream.size() : nul + 1;
}

}  // namespace

std::size_t EscapeSequenceLength(std::string_view stream, std::size_t at) {
  const std::size_t command_at = at + 1;
  if (command_at >= stream.size()) return stream.size() - at;
  const char command = stream[command_at];
  const std::size_t after = command_at + 1;  // the first parameter byte
  std::size_t end = after;
  if (kOneParameter.find(command) != std::string_view::npos) {
    // ESC C NUL n sets the page length in inches rather than lines.
    end = after + (command == 'C' && Byte(stream, after) == 0 ? 2 : 1);
  } else if (kTwoParameters.find(command) != std::string_view::npos) {
    end = after + 2;
  } else if (kThreeParameters.find(command) != std::string_view::npos) {
    end = after + 3;
  } else if (command == 'K' || command == 'L' || command == 'Y' || command == 'Z') {
    end = after + 2 + Count(stream, after);
  } else if (command == '*') {
    const bool three_bytes =
        kThreeByteDensities.find(static_cast<char>(Byte(stream, after))) != std::string_view::npos;
    end = after + 3 + Count(stream, after + 1) * (three_bytes ? 3 : 1);
  } else if (command == '(') {  // ESC ( letter nL nH and nL + 256 nH bytes of data
    end = after + 3 + Count(stream, after + 1);
  } else if (command == 'B' || command == 'D') {
    end = ThroughNul(stream, after);
  } else if (command == 'b') {  // a channel, then its tab list
    end = ThroughNul(stream, after + 1);
  }
  return std::min(end, stream.size()) - at;
}

}  // namespace paper
