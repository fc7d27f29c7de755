// Seeded random keys for soak tests: every key the program knows, and a feeder that hands them
// to the headless machine one at a time so that screens run again and again never run dry.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/terminal/ascii_keys.h"
#include "platform/machines/headless_backend.h"
#include "tui/keys.h"

namespace random_keys {

// Every extended key of the program's key table.
inline const std::vector<uint8_t>& ExtendedScans() {
  static const std::vector<uint8_t> scans = {
      keys::kShiftTab, keys::kAltP, keys::kF1,   keys::kF2,   keys::kF3,    keys::kF4,
      keys::kF5,       keys::kF6,   keys::kF7,   keys::kF8,   keys::kF9,    keys::kF10,
      keys::kHome,     keys::kUp,   keys::kPgUp, keys::kLeft, keys::kRight, keys::kEnd,
      keys::kDown,     keys::kPgDn, keys::kIns,  keys::kDel,  keys::kAltF1};
  return scans;
}

// Draws keys from groups with weights that let forms make progress: plenty of digits and Enter
// so that values get accepted now and then, few Esc so that screens are not left at once.
class RandomKeys {
 public:
  explicit RandomKeys(uint32_t seed) : engine_(seed) {}

  platform::KeyCode Next() {
    const uint32_t group = Draw(100);
    if (group < 30) return Character(static_cast<uint8_t>('0' + Draw(10)));
    if (group < 36) return Character(Draw(2) == 0 ? '.' : '-');
    if (group < 50) return Character(static_cast<uint8_t>(1 + Draw(126)));  // any character
    if (group < 58) return Character(keys::kEnter);
    if (group < 61) return Character(keys::kEsc);
    if (group < 65) return Character(Draw(2) == 0 ? keys::kTab : keys::kBackspace);
    const std::vector<uint8_t>& scans = ExtendedScans();
    return platform::ExtendedKey(scans[Draw(static_cast<uint32_t>(scans.size()))]);
  }

 private:
  static platform::KeyCode Character(uint8_t character) {
    return platform::KeyOfCharacter(character);
  }
  // Plain modulo keeps the stream the same with every standard library.
  uint32_t Draw(uint32_t below) { return static_cast<uint32_t>(engine_() % below); }

  std::mt19937 engine_;
};

// Hands the machine one key each time the program waits for one: `count` random keys, then
// Esc, which every plan screen takes as the way out. After kMaxEscapes Esc keys it stops, so a
// screen that will not leave makes the machine throw ScriptExhausted instead of hanging. Once
// the feeder is gone, its last hook left in the machine's script feeds nothing.
class KeyFeeder {
 public:
  static constexpr int kMaxEscapes = 200;

  KeyFeeder(platform::HeadlessBackend& machine, uint32_t seed, int count)
      : state_(std::make_shared<State>(machine, seed, count)) {
    Hook(state_);
  }
  ~KeyFeeder() { state_->stopped = true; }
  KeyFeeder(const KeyFeeder&) = delete;
  KeyFeeder& operator=(const KeyFeeder&) = delete;

  bool RandomKeysUsed() const { return state_->given >= state_->count; }
  int KeysGiven() const { return state_->given; }

 private:
  struct State {
    State(platform::HeadlessBackend& machine, uint32_t seed, int count)
        : machine(machine), keys(seed), count(count) {}
    platform::HeadlessBackend& machine;
    RandomKeys keys;
    int count;
    int given = 0;
    bool stopped = false;
  };

  // The hook runs when the program next waits for a key: it adds one key and itself again.
  static void Hook(const std::shared_ptr<State>& state) {
    state->machine.Refill([state] { Feed(state); });
  }
  static void Feed(const std::shared_ptr<State>& state) {
    if (state->stopped) return;
    if (state->given < state->count) {
      state->machine.Key(state->keys.Next());
    } else if (state->given - state->count < kMaxEscapes) {
      state->machine.Key(platform::KeyOfCharacter(keys::kEsc));
    } else {
      return;
    }
    ++state->given;
    Hook(state);
  }

  std::shared_ptr<State> state_;
};

}  // namespace random_keys
