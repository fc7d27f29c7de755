/*
 * On the monochrome display, keeps the text foreground but puts it on black, and draws the bar
 * black on light grey.
 */
#include "tui/pick_colours.h"

#include "tui/screen.h"

namespace tui {

PickColours PickListColours(const PickColours& colours) {
  if (!IsMonochrome()) return colours;
  constexpr int kBlack = 0, kLightGrey = 7;
  return {colours.text_foreground, kBlack, kBlack, kLightGrey};
}

}  // namespace tui
