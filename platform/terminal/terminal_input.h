// The keyboard buffer of the terminal: bytes as they arrive from the terminal, decoded into key
// code pairs once each key's sequence is complete.
#pragma once

#include <deque>
#include <string>

#include "platform/platform.h"

namespace platform {

constexpr int kLockLookMs = 100;

class TerminalInput {
 public:
  // Bytes read from the terminal at the given time (milliseconds of a steady clock).
  void Append(const char* bytes, std::size_t count, long long now_ms);
  // Decodes every key whose sequence is complete at the given time.
  void Decode(long long now_ms);

  bool HasKey() const { return !keys_.empty(); }
  KeyCode PopKey();  // the oldest key; call only when HasKey()
  // Milliseconds from now until an unfinished sequence counts as complete; -1 when none waits.
  int MsUntilSequenceTimesOut(long long now_ms) const;
  // How long a wait for keys may sleep: the timeout asked for (-1: none), cut short to when an
  // unfinished sequence counts as complete, so that a lone Esc is never kept waiting longer,
  // and, while the lock keys' state is looked at (they send nothing), to kLockLookMs, so that
  // a Caps Lock or Num Lock change shows that soon.
  int SleepMs(int timeout_ms, long long now_ms, bool looking_at_locks = false) const;
  // Forgets everything typed so far, decoded or not.
  void Discard();

 private:
  std::string pending_;  // bytes not yet decoded
  long long last_arrival_ms_ = 0;
  std::deque<KeyCode> keys_;
};

}  // namespace platform
