// The colours of a pop-up whose highlight bar picks one of its items (the start month grid, the
// liquidation plan and strategy choosers).
#pragma once

namespace tui {

struct PickColours {
  int text_foreground, text_background;
  int bar_foreground, bar_background;
};

// The colours asked for; on the monochrome display the items are plain text in the text's
// foreground on black, so that the bar's reverse video sets it apart: the display shows a
// coloured background in reverse video too, which would leave the bar differing from the rest
// of the pop-up only by its missing bold.
PickColours PickListColours(const PickColours& colours);

}  // namespace tui
