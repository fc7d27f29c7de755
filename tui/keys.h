// Character codes and scan codes of the keys the program acts on.
#pragma once

#include <cstdint>

namespace keys {

constexpr uint8_t kBackspace = 8;
constexpr uint8_t kTab = 9;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEsc = 27;

// Scan codes of extended keys (character 0).
constexpr uint8_t kShiftTab = 15;
constexpr uint8_t kAltP = 25;
constexpr uint8_t kF1 = 59;
constexpr uint8_t kF2 = 60;
constexpr uint8_t kF3 = 61;
constexpr uint8_t kF4 = 62;
constexpr uint8_t kF5 = 63;
constexpr uint8_t kF6 = 64;
constexpr uint8_t kF7 = 65;
constexpr uint8_t kF8 = 66;
constexpr uint8_t kF9 = 67;
constexpr uint8_t kF10 = 68;
constexpr uint8_t kHome = 71;
constexpr uint8_t kUp = 72;
constexpr uint8_t kPgUp = 73;
constexpr uint8_t kLeft = 75;
constexpr uint8_t kRight = 77;
constexpr uint8_t kEnd = 79;
constexpr uint8_t kDown = 80;
constexpr uint8_t kPgDn = 81;
constexpr uint8_t kIns = 82;
constexpr uint8_t kDel = 83;
constexpr uint8_t kAltF1 = 104;

}  // namespace keys
