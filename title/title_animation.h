// The animated title screen: the title picture, whose block letters change colour one after
// another in a running wave until a key is pressed.
#pragma once

#include <vector>

// The planner's title screen, run at start-up: keys typed while loading do not skip it; returns
// once a key has been pressed, with the screen cleared in green on black, the normal cursor and
// an empty keyboard buffer.
void TitleAnimation();

// The pieces the intro program shares.
constexpr int kTitleStepMilliseconds = 107;
// Hides the cursor, clears the screen in green on black and draws the picture with its
// "Press any key" line.
void ShowTitlePicture();
// Runs whole cycles of the wave until a key is waiting; a waiting key makes the rest of the
// cycle do nothing.
void AnimateTitleUntilKey();

// One step of the cycle: the slot (an index into kLetterSlots) drawn in light red or white.
struct TitleStep {
  int slot;
  bool white;
};
// The light red wave runs from the mark back along the second line, then forward along the
// first; the white wave comes back the way it went.
std::vector<TitleStep> TitleCycle(int first_line_slots, int second_line_slots);
