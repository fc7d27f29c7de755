// Keys written as text for table-driven tests: plain characters stand for themselves and named
// keys go in angle brackets, e.g. "12<Left>.<Enter>". "<lt>" types a "<".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/ascii_keys.h"
#include "tui/keys.h"

namespace key_script {

// Looks the name up in order in a fixed table; named extended keys are KeyCodes with 0 first and
// the scan code second.
inline platform::KeyCode NamedKey(std::string_view name) {
  struct Named {
    std::string_view name;
    platform::KeyCode key;
  };
  static const Named kNamed[] = {
      {"Enter", platform::KeyOfCharacter(keys::kEnter)},
      {"Esc", platform::KeyOfCharacter(keys::kEsc)},
      {"Tab", platform::KeyOfCharacter(keys::kTab)},
      {"BS", platform::KeyOfCharacter(keys::kBackspace)},
      {"lt", platform::KeyOfCharacter('<')},
      {"ShiftTab", {0, keys::kShiftTab}},  {"AltP", {0, keys::kAltP}},
      {"F1", {0, keys::kF1}},              {"F2", {0, keys::kF2}},
      {"F3", {0, keys::kF3}},              {"F4", {0, keys::kF4}},
      {"F5", {0, keys::kF5}},              {"F6", {0, keys::kF6}},
      {"F7", {0, keys::kF7}},              {"F8", {0, keys::kF8}},
      {"F9", {0, keys::kF9}},              {"F10", {0, keys::kF10}},
      {"Home", {0, keys::kHome}},          {"Up", {0, keys::kUp}},
      {"PgUp", {0, keys::kPgUp}},          {"Left", {0, keys::kLeft}},
      {"Right", {0, keys::kRight}},        {"End", {0, keys::kEnd}},
      {"Down", {0, keys::kDown}},          {"PgDn", {0, keys::kPgDn}},
      {"Ins", {0, keys::kIns}},            {"Del", {0, keys::kDel}},
      {"AltF1", {0, keys::kAltF1}},
  };
  for (const Named& named : kNamed) {
    if (named.name == name) return named.key;
  }
  // An unknown name throws and quotes it, so a mistyped name in a test table fails at once instead
  // of sending a wrong key.
  throw std::invalid_argument("unknown key name <" + std::string(name) + ">");
}

// "12<Left>.<Enter>" gives five keys: 1, 2, Left, the full stop and Enter; a ">" outside brackets
// is an ordinary character.
inline std::vector<platform::KeyCode> Parse(std::string_view script) {
  std::vector<platform::KeyCode> keys;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '<') {
      const std::size_t close = script.find('>', i);
      // An opening bracket with no closing one after it throws, rather than typing the rest as
      // text.
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed <");
      // Empty brackets pass an empty name, which the table lacks, so they throw as well.
      keys.push_back(NamedKey(script.substr(i + 1, close - i - 1)));
      // Setting i to the closing bracket lets the loop's increment step past it.
      i = close;
    } else {
      // The cast keeps bytes above 127 from turning negative before they become a key.
      keys.push_back(platform::KeyOfCharacter(static_cast<uint8_t>(script[i])));
    }
  }
  return keys;
}

}  // namespace key_script
