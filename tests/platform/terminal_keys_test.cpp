/*
 * Tests the terminal key decoder by feeding it byte strings as terminals send them and comparing
 * the resulting keys as (character, scan) pairs. Most cases go through TerminalInput in a fixed
 * order: Append with an arrival time, Decode with the current time, then HasKey/PopKey until the
 * queue is empty. Other cases call DecodeKey directly to check a single decision and how many
 * bytes it consumed. Time matters because an Esc byte may be the start of a sequence. The decoder
 * holds it until kQuiet ms after it arrived, and MsUntilSequenceTimesOut and SleepMs tell the
 * caller's wait how long it may sleep without passing that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/terminal_input.h"
#include "platform/terminal/terminal_keys.h"

namespace {

using platform::KeyCode;

// The terminal has stopped sending. Written out, not taken from the decoder, so that a change of
// the decoder's wait fails here instead of moving the tests along with it.
constexpr int kQuiet = 25;

// Comparing these strings compares the number of keys, their order, and both fields of each key,
// and a failure prints both lists in readable form.
std::string Show(const std::vector<KeyCode>& keys) {
  std::string text;
  for (const KeyCode& key : keys) {
    text += "(" + std::to_string(key.character) + "," + std::to_string(key.scan) + ")";
  }
  return text;
}

// Every key the bytes stand for once the terminal has gone quiet.
std::vector<KeyCode> KeysOf(const std::string& bytes) {
  // Arrival at 0 and decoding at kQuiet means every trailing Esc or fragment has timed out, so
  // nothing is still held back when the keys are drained.
  platform::TerminalInput input;
  input.Append(bytes.data(), bytes.size(), 0);
  input.Decode(kQuiet);
  std::vector<KeyCode> keys;
  while (input.HasKey()) keys.push_back(input.PopKey());
  return keys;
}

// Every extended key in these tables has character 0, and only its scan code tells it apart.
KeyCode Ext(uint8_t scan) { return {0, scan}; }

struct Case {
  const char* what;
  std::string bytes;
  std::vector<KeyCode> keys;
};

// An empty keys vector expects the bytes to produce no key at all.
void ExpectDecoded(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(Show(KeysOf(c.bytes)), Show(c.keys)) << c.what;
  }
}

TEST(TerminalKeysTest, OrdinaryKeysGiveTheirCharacterAndScanCode) {
  // Both Backspace forms must produce the same key. Ctrl-@ is built with std::string(1, '\0')
  // because a literal "\0" converted through const char* would be an empty string.
  ExpectDecoded({
      {"Enter is CR", "\r", {{13, 28}}},
      {"Tab", "\t", {{9, 15}}},
      {"Backspace sent as DEL", "\x7F", {{8, 14}}},
      {"Backspace sent as Ctrl-H", "\x08", {{8, 14}}},
      {"lone Esc after the pause", "\x1B", {{27, 1}}},
      {"printable ASCII keeps its key's scan code", "aA9 ~",
       {{'a', 30}, {'A', 30}, {'9', 10}, {' ', 57}, {'~', 41}}},
      {"Ctrl-C is a key, not an interrupt", "\x03", {{3, 46}}},
      {"Ctrl-@", std::string(1, '\0'), {{0, 3}}},
  });
}

TEST(TerminalKeysTest, ExtendedKeysOfXtermCompatibleTerminals) {
  // The same key can arrive in several forms (SS3 or CSI, a letter or a number) and each form must
  // decode to one scan code. A modifier parameter after ';' selects a different scan code for Alt,
  // Shift or Ctrl, except that Shift with a cursor key gives the plain cursor key.
  ExpectDecoded({
      {"F1-F4 as SS3", "\x1BOP\x1BOQ\x1BOR\x1BOS", {Ext(59), Ext(60), Ext(61), Ext(62)}},
      {"F5-F10", "\x1B[15~\x1B[17~\x1B[18~\x1B[19~\x1B[20~\x1B[21~",
       {Ext(63), Ext(64), Ext(65), Ext(66), Ext(67), Ext(68)}},
      {"F1-F4 as VT220 numbers (rxvt)", "\x1B[11~\x1B[12~\x1B[13~\x1B[14~",
       {Ext(59), Ext(60), Ext(61), Ext(62)}},
      {"cursor keys", "\x1B[A\x1B[B\x1B[C\x1B[D", {Ext(72), Ext(80), Ext(77), Ext(75)}},
      {"cursor keys in application mode (tmux, screen)", "\x1BOA\x1BOB\x1BOC\x1BOD",
       {Ext(72), Ext(80), Ext(77), Ext(75)}},
      {"Home and End as letters", "\x1B[H\x1B[F\x1BOH\x1BOF", {Ext(71), Ext(79), Ext(71), Ext(79)}},
      {"Home and End as numbers (tmux, screen, rxvt)", "\x1B[1~\x1B[4~\x1B[7~\x1B[8~",
       {Ext(71), Ext(79), Ext(71), Ext(79)}},
      {"Ins Del PgUp PgDn", "\x1B[2~\x1B[3~\x1B[5~\x1B[6~", {Ext(82), Ext(83), Ext(73), Ext(81)}},
      {"Shift-Tab", "\x1B[Z", {Ext(15)}},
      {"Alt-P sent with Esc", "\x1Bp\x1BP", {Ext(25), Ext(25)}},
      {"Alt-F1", "\x1B[1;3P", {Ext(104)}},
      {"Alt-F1 of the old function-key form", "\x1BO3P", {Ext(104)}},
      {"Shift-F1 and Ctrl-F10", "\x1B[1;2P\x1B[21;5~", {Ext(84), Ext(103)}},
      {"Ctrl-Left and Ctrl-End", "\x1B[1;5D\x1B[1;5F", {Ext(115), Ext(117)}},
      {"Shift with a cursor key is the cursor key", "\x1B[1;2A", {Ext(72)}},
      {"F11 and F12", "\x1B[23~\x1B[24~", {Ext(133), Ext(134)}},
  });
}

TEST(TerminalKeysTest, ExtendedKeysOfTheLinuxConsole) {
  // Alt-F1 is missing: the console keeps it for switching to the first virtual console.
  ExpectDecoded({
      {"F1-F5", "\x1B[[A\x1B[[B\x1B[[C\x1B[[D\x1B[[E",
       {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63)}},
      {"F6-F10", "\x1B[17~\x1B[18~\x1B[19~\x1B[20~\x1B[21~",
       {Ext(64), Ext(65), Ext(66), Ext(67), Ext(68)}},
      {"Shift-F1 and Shift-F8 arrive as F13 and F20", "\x1B[25~\x1B[34~", {Ext(84), Ext(91)}},
      {"Home, End", "\x1B[1~\x1B[4~", {Ext(71), Ext(79)}},
      {"Ins Del PgUp PgDn", "\x1B[2~\x1B[3~\x1B[5~\x1B[6~", {Ext(82), Ext(83), Ext(73), Ext(81)}},
      {"cursor keys", "\x1B[A\x1B[B\x1B[C\x1B[D", {Ext(72), Ext(80), Ext(77), Ext(75)}},
      {"Shift-Tab is ESC Tab, not Esc and Tab", "\x1B\t", {Ext(15)}},
      {"Alt-P with the meta key sending Esc", "\x1Bp", {Ext(25)}},
      {"Backspace, Enter and Tab", "\x7F\r\t", {{8, 14}, {13, 28}, {9, 15}}},
  });
}

TEST(TerminalKeysTest, SequencesNoKeyStandsForAreDroppedWhole) {
  // These sequences are recognised but no key stands for them, so they are consumed in full and
  // none of their bytes leak out as typed characters. The keys on either side still come through.
  ExpectDecoded({
      {"focus report between keys", "a\x1B[Ib", {{'a', 30}, {'b', 48}}},
      {"mouse report", "\x1B[<0;12;5Mx", {{'x', 45}}},
      {"unknown function key number", "\x1B[99~\r", {{13, 28}}},
      {"Ctrl-Alt with a key has no code", "\x1B[1;7A", {}},
      {"Alt with punctuation has no code", "\x1B;", {}},
  });
}

TEST(TerminalKeysTest, EscapeIsToldFromSequencesByThePause) {
  struct Timed {
    const char* what;
    std::string bytes;
    int quiet_ms;
    platform::DecodedInput::Kind kind;
    KeyCode key;
    std::size_t length;
  };
  using Kind = platform::DecodedInput::Kind;
  // The second argument is the number of ms of quiet since the bytes arrived, and length is the
  // number of bytes consumed. kNeedMore consumes nothing, so the caller keeps the bytes. The
  // boundary is inclusive: 24 ms still waits and 25 ms decides. A stalled fragment gives up only
  // its Esc (length 1) and leaves the rest to decode as keys, while ESC O gives Alt-O (length 2).
  // A byte that cannot continue a sequence decides at once with no wait. A cut-off UTF-8 lead byte
  // is ignored but still consumes its 1 byte.
  const Timed cases[] = {
      {"Esc right after it arrived may start a sequence", "\x1B", 0, Kind::kNeedMore, {}, 0},
      {"Esc 24 ms after it arrived may still start one", "\x1B", 24, Kind::kNeedMore, {}, 0},
      {"Esc alone 25 ms after it arrived", "\x1B", 25, Kind::kKey, {27, 1}, 1},
      {"ESC [ still arriving", "\x1B[1;", 5, Kind::kNeedMore, {}, 0},
      {"a fragment that stopped is Esc, then keys", "\x1B[1;", kQuiet, Kind::kKey, {27, 1}, 1},
      {"ESC O that stopped is Alt-O", "\x1BO", kQuiet, Kind::kKey, {0, 24}, 2},
      {"Esc Esc gives the first Esc at once", "\x1B\x1B", 0, Kind::kKey, {27, 1}, 1},
      {"Esc then Enter gives Esc at once", "\x1B\r", 0, Kind::kKey, {27, 1}, 1},
      {"a sequence broken by a control byte", "\x1B[1\r", 0, Kind::kKey, {27, 1}, 1},
      {"UTF-8 still arriving", "\xC3", 0, Kind::kNeedMore, {}, 0},
      {"UTF-8 cut off", "\xC3", kQuiet, Kind::kIgnored, {}, 1},
  };
  for (const Timed& c : cases) {
    const platform::DecodedInput decoded = platform::DecodeKey(c.bytes, c.quiet_ms);
    EXPECT_EQ(decoded.kind, c.kind) << c.what;
    EXPECT_EQ(decoded.length, c.length) << c.what;
    // Only kKey results carry a key, so the key field is checked only for them.
    if (c.kind == Kind::kKey) {
      EXPECT_EQ(Show({decoded.key}), Show({c.key})) << c.what;
    }
  }
}

TEST(TerminalKeysTest, TypedCharactersOfTheCodePageArriveWithScanCodeZero) {
  // A UTF-8 character the code page has arrives as a code-page value with scan 0. One the code
  // page lacks, or a stray continuation byte, is dropped without disturbing the 'a' that follows.
  ExpectDecoded({
      {"e acute", "\xC3\xA9", {{0x82, 0}}},
      {"pound sign", "\xC2\xA3", {{0x9C, 0}}},
      {"a character the code page lacks", "\xE2\x82\xAC" "a", {{'a', 30}}},
      {"a stray continuation byte", "\x80" "a", {{'a', 30}}},
  });
}

TEST(TerminalKeysTest, ASequenceSplitAcrossReadsWaitsForItsEnd) {
  // Trace: "\x1B[1" arrives at 100 and is still incomplete at 105, so 25 - 5 = 20 ms remain. The
  // rest arrives at 110, which completes F5, but the new Esc is held until 110 + 25 = 135. After
  // it is popped, -1 means nothing is waiting.
  platform::TerminalInput input;
  input.Append("\x1B[1", 3, 100);
  input.Decode(105);
  EXPECT_FALSE(input.HasKey());
  EXPECT_EQ(input.MsUntilSequenceTimesOut(105), kQuiet - 5);
  input.Append("5~\x1B", 3, 110);  // F5, then an Esc whose fate is still open
  input.Decode(110);
  ASSERT_TRUE(input.HasKey());
  EXPECT_EQ(Show({input.PopKey()}), Show({Ext(63)}));
  EXPECT_FALSE(input.HasKey());
  input.Decode(110 + kQuiet);
  ASSERT_TRUE(input.HasKey());
  EXPECT_EQ(Show({input.PopKey()}), Show({{27, 1}}));
  EXPECT_EQ(input.MsUntilSequenceTimesOut(200), -1) << "nothing left waiting";
}

// The keyboard wait sleeps exactly until a lone Esc counts as a key: 25 ms after it arrived.
TEST(TerminalKeysTest, ALoneEscIsDueTwentyFiveMillisecondsAfterItArrived) {
  // The Esc arrives at 1000 and is due at 1025. At 1024 there is 1 ms left and no key yet. At 1025
  // it is delivered.
  platform::TerminalInput input;
  input.Append("\x1B", 1, 1000);
  EXPECT_EQ(input.MsUntilSequenceTimesOut(1000), 25);
  input.Decode(1024);
  EXPECT_FALSE(input.HasKey()) << "not yet at 24 ms";
  EXPECT_EQ(input.MsUntilSequenceTimesOut(1024), 1);
  input.Decode(1025);
  ASSERT_TRUE(input.HasKey()) << "delivered at 25 ms";
  EXPECT_EQ(Show({input.PopKey()}), Show({{27, 1}}));
}

TEST(TerminalKeysTest, TheKeyWaitSleepsNoLongerThanAnUnfinishedSequenceMayWait) {
  // SleepMs(asked, now) returns the smaller of asked and the time left on a pending sequence, and
  // -1 means no limit. With the Esc from 1000: at 1010 there are 15 ms left, an ask of 5 wins over
  // that, and at 1030 an overdue Esc gives 0, not a negative value.
  platform::TerminalInput idle;
  EXPECT_EQ(idle.SleepMs(-1, 0), -1) << "nothing typed: sleep until a key comes";
  EXPECT_EQ(idle.SleepMs(700, 0), 700);
  platform::TerminalInput esc;
  esc.Append("\x1B", 1, 1000);
  const struct {
    int asked, now, slept;
  } cases[] = {{-1, 1000, 25}, {-1, 1010, 15}, {999, 1010, 15}, {5, 1010, 5}, {-1, 1030, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(esc.SleepMs(c.asked, c.now), c.slept) << c.asked << " at " << c.now;
  }
}

// Where Caps Lock and Num Lock can be read, a wait looks at them again within a tenth of a
// second, however long the idle refresh would sleep.
TEST(TerminalKeysTest, TheKeyWaitLooksAtTheLockKeysEveryTenthOfASecond) {
  // The third argument caps every sleep at 100 ms, so -1 and 999 both become 100. A shorter ask
  // (40) or a pending Esc (15 ms left) still wins over the cap.
  platform::TerminalInput idle;
  EXPECT_EQ(idle.SleepMs(-1, 0, true), 100);
  EXPECT_EQ(idle.SleepMs(999, 0, true), 100);
  EXPECT_EQ(idle.SleepMs(40, 0, true), 40);
  platform::TerminalInput esc;
  esc.Append("\x1B", 1, 1000);
  EXPECT_EQ(esc.SleepMs(999, 1010, true), 15);
}

}  // namespace
