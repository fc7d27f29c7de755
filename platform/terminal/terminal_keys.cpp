#include "platform/terminal/terminal_keys.h"

#include <vector>

#include "platform/terminal/ascii_keys.h"
#include "platform/terminal/terminal_glyphs.h"

namespace platform {
namespace {

using Kind = DecodedInput::Kind;

constexpr char kEscByte = '\x1B';
constexpr KeyCode kEscKey{27, 1};
constexpr KeyCode kShiftTabKey{0, 15};

DecodedInput Key(KeyCode key, std::size_t length) { return {Kind::kKey, key, length}; }
DecodedInput Ignored(std::size_t length) { return {Kind::kIgnored, {}, length}; }
DecodedInput NeedMore() { return {}; }

// The scan codes the PC keyboard gives for one extended key alone and with Shift, Ctrl or
// Alt held; 0 where it gives nothing.
struct ExtendedScans {
  uint8_t plain, shift, ctrl, alt;
};

enum Named { kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
             kHome, kUp, kPgUp, kLeft, kRight, kEnd, kDown, kPgDn, kIns, kDel };

constexpr ExtendedScans kScans[] = {
    {59, 84, 94, 104},    {60, 85, 95, 105},    {61, 86, 96, 106},    {62, 87, 97, 107},
    {63, 88, 98, 108},    {64, 89, 99, 109},    {65, 90, 100, 110},   {66, 91, 101, 111},
    {67, 92, 102, 112},   {68, 93, 103, 113},   {133, 135, 137, 139}, {134, 136, 138, 140},
    {71, 71, 119, 151},   {72, 72, 141, 152},   {73, 73, 132, 153},   {75, 75, 115, 155},
    {77, 77, 116, 157},   {79, 79, 117, 159},   {80, 80, 145, 154},   {81, 81, 118, 161},
    {82, 82, 146, 162},   {83, 83, 147, 163},
};

// Keys sent as ESC [ number ~ (xterm, VT220, rxvt, Linux console). The Linux console sends
// Shift-F1 to Shift-F8 as the numbers of F13 to F20.
constexpr int kShiftModifier = 2;
struct TildeKey {
  int number;
  Named key;
  int implied_modifier;
};
constexpr TildeKey kTildeKeys[] = {
    {1, kHome, 1},   {2, kIns, 1},    {3, kDel, 1},    {4, kEnd, 1},    {5, kPgUp, 1},
    {6, kPgDn, 1},   {7, kHome, 1},   {8, kEnd, 1},    {11, kF1, 1},    {12, kF2, 1},
    {13, kF3, 1},    {14, kF4, 1},    {15, kF5, 1},    {17, kF6, 1},    {18, kF7, 1},
    {19, kF8, 1},    {20, kF9, 1},    {21, kF10, 1},   {23, kF11, 1},   {24, kF12, 1},
    {25, kF1, kShiftModifier}, {26, kF2, kShiftModifier}, {28, kF3, kShiftModifier},
    {29, kF4, kShiftModifier}, {31, kF5, kShiftModifier}, {32, kF6, kShiftModifier},
    {33, kF7, kShiftModifier}, {34, kF8, kShiftModifier},
};

// Keys sent as ESC [ letter or ESC O letter, with an optional modifier parameter.
struct LetterKey {
  char final;
  Named key;
};
constexpr LetterKey kLetterKeys[] = {
    {'A', kUp}, {'B', kDown}, {'C', kRight}, {'D', kLeft}, {'H', kHome},
    {'F', kEnd}, {'P', kF1},  {'Q', kF2},    {'R', kF3},   {'S', kF4},
};

// The xterm modifier parameter is 1 + a bit set: 1 Shift, 2 Alt, 4 Ctrl, 8 Meta.
DecodedInput ExtendedKey(Named named, int modifier, std::size_t length) {
  const int bits = modifier > 1 ? modifier - 1 : 0;
  const bool shift = bits & 1, alt = bits & (2 | 8), ctrl = bits & 4;
  if (ctrl && alt) return Ignored(length);
  const ExtendedScans& scans = kScans[named];
  const uint8_t scan = ctrl ? scans.ctrl : alt ? scans.alt : shift ? scans.shift : scans.plain;
  return scan == 0 ? Ignored(length) : Key({0, scan}, length);
}

DecodedInput LetterSequence(char final, int modifier, std::size_t length) {
  for (const LetterKey& letter : kLetterKeys) {
    if (letter.final == final) return ExtendedKey(letter.key, modifier, length);
  }
  return Ignored(length);
}

// Alt with a character key, sent as ESC and the character. The keyboard has codes for
// Alt with a letter, a digit, "-", "=" and Backspace only. ESC Tab is the Linux console's
// Shift-Tab; read as Esc and Tab it would cancel the form the user meant to step back in.
DecodedInput AltKey(char c) {
  const uint8_t byte = static_cast<uint8_t>(c);
  if (c == '\t') return Key(kShiftTabKey, 2);
  if (c == kEscByte || byte < 0x20) return Key(kEscKey, 1);  // Esc, then the control key
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (letter) return Key({0, KeyOfCharacter(byte).scan}, 2);
  if (c >= '1' && c <= '9') return Key({0, static_cast<uint8_t>(120 + c - '1')}, 2);
  if (c == '0') return Key({0, 129}, 2);
  if (c == '-') return Key({0, 130}, 2);
  if (c == '=') return Key({0, 131}, 2);
  if (byte == 0x7F) return Key({0, 14}, 2);
  return Ignored(2);
}

// Parameters "n;m" of a control sequence; false when they hold anything but digits and ";"
// (private sequences such as mouse reports).
bool ParseParameters(std::string_view text, std::vector<int>& numbers) {
  numbers.assign(1, 0);
  for (char c : text) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      numbers.back() = numbers.back() * 10 + (c - '0');
      if (numbers.back() > 9999) return false;
    } else {
      return false;
    }
  }
  return true;
}

// ESC [ parameters intermediates final, or the Linux console's ESC [ [ A..E for F1..F5.
DecodedInput DecodeCsi(std::string_view bytes) {
  if (bytes.size() < 3) return NeedMore();
  if (bytes[2] == '[') {
    if (bytes.size() < 4) return NeedMore();
    const char final = bytes[3];
    if (final < 'A' || final > 'E') return Ignored(4);
    return ExtendedKey(static_cast<Named>(kF1 + final - 'A'), 1, 4);
  }
  std::size_t end = 2;
  while (end < bytes.size() && bytes[end] >= 0x30 && bytes[end] <= 0x3F) ++end;
  const std::size_t parameters_end = end;
  while (end < bytes.size() && bytes[end] >= 0x20 && bytes[end] <= 0x2F) ++end;
  if (end == bytes.size()) return NeedMore();
  const char final = bytes[end];
  if (final < 0x40 || final > 0x7E) return Key(kEscKey, 1);  // broken off by another key
  const std::size_t length = end + 1;
  std::vector<int> numbers;
  if (parameters_end != end || !ParseParameters(bytes.substr(2, parameters_end - 2), numbers)) {
    return Ignored(length);
  }
  const int modifier = numbers.size() > 1 ? numbers[1] : 1;
  if (final == 'Z') return Key(kShiftTabKey, length);
  if (final != '~') return LetterSequence(final, modifier, length);
  for (const TildeKey& tilde : kTildeKeys) {
    if (tilde.number == numbers[0]) {
      return ExtendedKey(tilde.key, modifier > 1 ? modifier : tilde.implied_modifier, length);
    }
  }
  return Ignored(length);
}

// ESC O [modifier] letter: cursor keys in application mode and F1 to F4.
DecodedInput DecodeSs3(std::string_view bytes) {
  std::size_t end = 2;
  int modifier = 0;
  while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9' && end < 4) {
    modifier = modifier * 10 + (bytes[end] - '0');
    ++end;
  }
  if (end == bytes.size()) return NeedMore();
  return LetterSequence(bytes[end], modifier, end + 1);
}

DecodedInput DecodeEscape(std::string_view bytes, bool timed_out) {
  if (bytes.size() == 1) return timed_out ? Key(kEscKey, 1) : NeedMore();
  const char second = bytes[1];
  DecodedInput sequence;
  if (second == '[') {
    sequence = DecodeCsi(bytes);
  } else if (second == 'O') {
    sequence = DecodeSs3(bytes);
  } else {
    return AltKey(second);
  }
  if (sequence.kind != Kind::kNeedMore) return sequence;
  if (!timed_out) return NeedMore();
  // Nothing more came: ESC [ or ESC O alone was Alt with that key; a longer fragment was an
  // Esc followed by ordinary keys.
  return bytes.size() == 2 ? AltKey(second) : Key(kEscKey, 1);
}

bool IsContinuation(char c) { return (static_cast<uint8_t>(c) & 0xC0) == 0x80; }

// A UTF-8 character: delivered as its code page 437 character with scan code 0, the way the PC
// delivers characters typed as Alt and a number; characters the code page lacks are dropped.
DecodedInput DecodeUtf8(std::string_view bytes, bool timed_out) {
  const uint8_t lead = static_cast<uint8_t>(bytes[0]);
  std::size_t length = 0;
  char32_t code_point = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code_point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code_point = lead & 0x07;
  } else {
    return Ignored(1);
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return timed_out ? Ignored(i) : NeedMore();
    if (!IsContinuation(bytes[i])) return Ignored(i);
    code_point = (code_point << 6) | (static_cast<uint8_t>(bytes[i]) & 0x3F);
  }
  const uint8_t character = CodePage437Of(code_point);
  return character >= 0x80 ? Key({character, 0}, length) : Ignored(length);
}

KeyCode OrdinaryKey(uint8_t byte) {
  if (byte == 0x7F) return KeyOfCharacter(8);  // terminals send DEL for Backspace
  if (byte == 0) return {0, 3};                // Ctrl-@
  return KeyOfCharacter(byte);
}

}  // namespace

DecodedInput DecodeKey(std::string_view bytes, int quiet_ms) {
  if (bytes.empty()) return NeedMore();
  const bool timed_out = quiet_ms >= kEscapeSequenceWaitMs;
  const uint8_t first = static_cast<uint8_t>(bytes[0]);
  if (first == 0x1B) return DecodeEscape(bytes, timed_out);
  if (first >= 0x80) return DecodeUtf8(bytes, timed_out);
  return Key(OrdinaryKey(first), 1);
}

}  // namespace platform
