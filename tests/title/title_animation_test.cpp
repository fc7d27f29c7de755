/*
 * Drives the title picture and its letter animation on a headless machine and checks what each
 * entry point leaves behind. Each step recolours one letter slot and then waits kStep, so the
 * elapsed milliseconds, always a whole number of steps, tell how many steps ran before a key
 * stopped them. A slot's colour is read from its top-left cell, a letter cell, and coded 'w' or
 * 'r' so that a whole state compares as one string. The planner title and the intro differ in
 * whether a key typed before them counts.
 */
#include "title/title_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/text_window.h"
#include "support/headless_test.h"
#include "title/art/title_art.h"
#include "title/intro.h"
#include "title/title_images.h"
#include "tui/idle.h"

namespace {

// The only two attributes a letter takes during the animation; any other value shows as '?'.
constexpr uint8_t kWhiteOnRed = 0x4F, kLightRedOnRed = 0x4C;
constexpr long long kStep = 107;

class TitleAnimationTest : public HeadlessTest {
 protected:
  // The colour of a slot's letter on screen: its top-left cell is always a letter cell.
  uint8_t LetterColour(int slot) const {
    return Attr(kLetterSlots[slot].column, kLetterSlots[slot].row);
  }
  // Per slot in reading order: 'w' white, 'r' light red, '?' anything else.
  std::string LetterColours() const {
    std::string colours;
    for (int s = 0; s < kLetterSlotCount; ++s) {
      const uint8_t colour = LetterColour(s);
      colours += colour == kWhiteOnRed ? 'w' : colour == kLightRedOnRed ? 'r' : '?';
    }
    return colours;
  }
  void ExpectClearedScreen(uint8_t attribute) {
    for (int row = 1; row <= 25; ++row) {
      ASSERT_EQ(Row(row), std::string(80, ' ')) << "row " << row << Screen();
      for (int column = 1; column <= 80; ++column) {
        ASSERT_EQ(Attr(column, row), attribute) << "column " << column << " row " << row;
      }
    }
    uint8_t start = 0, end = 0;
    machine.CursorShape(start, end);
    EXPECT_EQ(start, 6) << "the normal cursor";
    EXPECT_EQ(end, 7);
  }
};

// TitleCycle(2, 3) is a small layout of two first-line slots, three second-line slots and the
// mark. The light red wave runs from the mark back through the second line and then along the
// first, and the white wave is the exact reverse: 12 steps for 6 slots.
TEST(TitleCycleTest, TheLightRedWaveThenTheWhiteWaveBack) {
  // Slots: first line 0 and 1, second line 2, 3 and 4, the mark 5.
  const std::vector<TitleStep> cycle = TitleCycle(2, 3);
  std::string order;
  for (const TitleStep& step : cycle) {
    order += std::to_string(step.slot) + (step.white ? "w " : "r ");
  }
  EXPECT_EQ(order, "5r 4r 3r 2r 0r 1r 1w 0w 2w 3w 4w 5w ");
}

TEST_F(TitleAnimationTest, PictureAndPromptWithTheCursorHidden) {
  ShowTitlePicture();
  EXPECT_EQ(TextAt(53, 25, 28), "Press any key to continue...");
  EXPECT_EQ(Attr(53, 25), 0x07);
  EXPECT_EQ(Attr(80, 25), 0x07);
  EXPECT_EQ(Row(1), std::string(80, ' '));
  EXPECT_EQ(Attr(1, 1), 0x02) << "cleared in green on black";
  EXPECT_EQ(TextAt(3, 5, 7), "\xC9\xCD\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(LetterColours(), std::string(13, 'w')) << "the picture shows every letter white";
  uint8_t start = 0, end = 0;
  machine.CursorShape(start, end);
  // A start line of 0x20 is what this test takes as the hidden cursor.
  EXPECT_EQ(start, 0x20);
}

// A key arriving at a given moment of the animation: how many steps were drawn, and the
// letters' colours they left.
TEST_F(TitleAnimationTest, StepsInOrderEvery107MillisecondsUntilAKey) {
  // With 13 slots, a cycle is 26 steps, and after n steps the first n slots of the red order are
  // light red. So 9 steps colour the mark, all seven letters of the second line and the first
  // letter of the first line, while 14 steps turn the first line's last letter white again.
  const struct {
    const char* what;
    int key_after_ms;
    long long elapsed;
    const char* colours;  // slots A1..A5, B1..B7, M
  } cases[] = {
      {"a key during the first step", 1, kStep, "wwwwwwwwwwwwr"},
      {"after four steps: the mark and the second line from its end", 4 * kStep - 10, 4 * kStep,
       "wwwwwwwwwrrrr"},
      {"the light red wave reaches the first line", 9 * kStep, 9 * kStep, "rwwwwrrrrrrrr"},
      {"all light red", 13 * kStep, 13 * kStep, "rrrrrrrrrrrrr"},
      {"the white wave starts at the first line's end", 14 * kStep, 14 * kStep,
       "rrrrwrrrrrrrr"},
      {"a whole cycle leaves every letter white", 26 * kStep, 26 * kStep, "wwwwwwwwwwwww"},
      {"the second cycle starts again with the mark", 26 * kStep + 50, 27 * kStep,
       "wwwwwwwwwwwwr"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own machine, so its elapsed time starts at zero and its script holds only
    // this case's pause and key.
    platform::HeadlessBackend fresh;
    platform::Install(&fresh);
    ShowTitlePicture();
    fresh.Pause(c.key_after_ms);
    fresh.Text("x");
    AnimateTitleUntilKey();
    EXPECT_EQ(fresh.ElapsedMs(), c.elapsed) << "a key stops the animation within one step";
    std::string colours;
    for (int s = 0; s < kLetterSlotCount; ++s) {
      const uint8_t colour =
          fresh.AttributeAt(kLetterSlots[s].column, kLetterSlots[s].row);
      colours += colour == kWhiteOnRed ? 'w' : colour == kLightRedOnRed ? 'r' : '?';
    }
    EXPECT_EQ(colours, c.colours);
    EXPECT_FALSE(fresh.ScriptDone()) << "the key is left for the caller";
  }
  // Puts the fixture's own machine back as the installed one, since each case left its fresh
  // machine installed.
  platform::Install(&machine);
}

// No key is scripted, so the machine throws ScriptExhausted when the animation asks for one,
// rather than the test waiting for ever.
TEST_F(TitleAnimationTest, WaitingForAKeyThatNeverComesFailsTheTestInsteadOfHanging) {
  ShowTitlePicture();
  EXPECT_THROW(AnimateTitleUntilKey(), platform::ScriptExhausted);
}

// "ab" comes before the title starts and is dropped, so the title runs until "c", three steps in,
// and that key is then thrown away instead of being left for the caller.
TEST_F(TitleAnimationTest, PlannerTitleIgnoresKeysTypedWhileLoading) {
  platform::SetTextAttr(0x1E);
  Type("ab");  // typed while the program loaded
  machine.Pause(3 * kStep - 5);
  Type("c");
  TitleAnimation();
  EXPECT_EQ(machine.ElapsedMs(), 3 * kStep) << "the title ran until the key after loading";
  EXPECT_TRUE(machine.ScriptDone()) << "the key that ended the title was discarded";
  // Whatever attribute was current before, the title leaves green on black behind it.
  EXPECT_EQ(platform::TextAttr(), 0x02);
  ExpectClearedScreen(0x02);
}

// Unlike the planner title, the intro accepts a key typed ahead. It ends after a single kStep with
// nothing drawn, and it clears the screen in the colour that was current when it started, not in
// green.
TEST_F(TitleAnimationTest, IntroEndsAtOnceOnAKeyTypedAheadAndGivesTheColoursBack) {
  const uint8_t start_colour = Colour(7, 1);
  platform::SetTextAttr(start_colour);
  machine.SetProgramPath("/opt/DIVUVI.EXE");
  Type("q");
  EXPECT_EQ(RunIntro(), 0);
  EXPECT_EQ(machine.ElapsedMs(), kStep) << "no step drawn, then the 107 ms pause";
  EXPECT_TRUE(machine.ScriptDone()) << "the key was consumed";
  ExpectClearedScreen(start_colour);
  EXPECT_EQ(tui::TheIdleState().layout, tui::ClockLayout::kStatusLine)
      << "the keyboard start-up ran";
}

// Five steps fill 535 ms, and the closing pause of one more kStep makes 642.
TEST_F(TitleAnimationTest, IntroAnimatesUntilAKey) {
  machine.Pause(5 * kStep - 1);
  Type("q");
  EXPECT_EQ(RunIntro(), 0);
  EXPECT_EQ(machine.ElapsedMs(), 6 * kStep) << "five steps, then the pause";
  EXPECT_TRUE(machine.ScriptDone());
  ExpectClearedScreen(0x07);
}

}  // namespace
