/*
 * Buffers raw terminal bytes and turns them into key codes. Append stores bytes with their arrival
 * time, Decode feeds the buffer to DecodeKey until a sequence is incomplete, and PopKey hands keys
 * out oldest first. Quiet time since the last arrival lets a stalled sequence, such as a lone Esc,
 * count as complete.
 */
#include "platform/terminal/terminal_input.h"

#include <algorithm>

#include "platform/terminal/terminal_keys.h"

namespace platform {

void TerminalInput::Append(const char* bytes, std::size_t count, long long now_ms) {
  // An empty read must not restart the quiet time of a pending sequence.
  if (count == 0) return;
  pending_.append(bytes, count);
  last_arrival_ms_ = now_ms;
}

void TerminalInput::Decode(long long now_ms) {
  // Capped at 2^30 ms so the difference fits in an int.
  const int quiet_ms = static_cast<int>(std::min<long long>(now_ms - last_arrival_ms_, 1 << 30));
  std::size_t used = 0;
  while (used < pending_.size()) {
    const DecodedInput decoded = DecodeKey(std::string_view(pending_).substr(used), quiet_ms);
    // A partial sequence stays at the front for a later call; input decoded as no key is consumed
    // without queuing anything.
    if (decoded.kind == DecodedInput::Kind::kNeedMore) break;
    if (decoded.kind == DecodedInput::Kind::kKey) keys_.push_back(decoded.key);
    used += decoded.length;
  }
  pending_.erase(0, used);
}

KeyCode TerminalInput::PopKey() {
  const KeyCode key = keys_.front();
  keys_.pop_front();
  return key;
}

int TerminalInput::MsUntilSequenceTimesOut(long long now_ms) const {
  if (pending_.empty()) return -1;
  const long long due = last_arrival_ms_ + kEscapeSequenceWaitMs - now_ms;
  // A sequence already past due gives 0, so the next wait does not sleep at all.
  return static_cast<int>(std::max<long long>(due, 0));
}

int TerminalInput::SleepMs(int timeout_ms, long long now_ms, bool looking_at_locks) const {
  // A timeout of -1 or 500 becomes 100 while the locks are watched; 50 stays 50.
  if (looking_at_locks && (timeout_ms < 0 || timeout_ms > kLockLookMs)) timeout_ms = kLockLookMs;
  const int sequence_ms = MsUntilSequenceTimesOut(now_ms);
  if (sequence_ms < 0) return timeout_ms;
  // Timeout 100 with a sequence due in 20 gives 20.
  return timeout_ms < 0 ? sequence_ms : std::min(timeout_ms, sequence_ms);
}

void TerminalInput::Discard() {
  pending_.clear();
  keys_.clear();
}

}  // namespace platform
