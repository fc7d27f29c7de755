#include "title/title_animation.h"

#include "platform/platform.h"
#include "platform/terminal/text_window.h"
#include "title/screen_image.h"
#include "title/title_images.h"
#include "tui/screen.h"

namespace {

constexpr uint8_t kTitleScreenAttribute = 2;  // green on black
constexpr int kPictureRow = 2;
constexpr const char* kPressAnyKey = "Press any key to continue...";

}  // namespace

std::vector<TitleStep> TitleCycle(int first_line_slots, int second_line_slots) {
  const int mark = first_line_slots + second_line_slots;
  std::vector<TitleStep> steps;
  steps.push_back({mark, false});
  for (int b = mark - 1; b >= first_line_slots; --b) steps.push_back({b, false});
  for (int a = 0; a < first_line_slots; ++a) steps.push_back({a, false});
  for (int a = first_line_slots - 1; a >= 0; --a) steps.push_back({a, true});
  for (int b = first_line_slots; b < mark; ++b) steps.push_back({b, true});
  steps.push_back({mark, true});
  return steps;
}

void ShowTitlePicture() {
  tui::CursorHide();
  platform::SetTextAttr(kTitleScreenAttribute);
  platform::ClearTextWindow();
  DecodeScreenImage(kTitlePicture, platform::TheDisplay().Page(), 1, kPictureRow);
  tui::WriteAt(53, 25, 7, 0, kPressAnyKey);
}

void AnimateTitleUntilKey() {
  static const std::vector<TitleStep> cycle =
      TitleCycle(kFirstLineSlots, kLetterSlotCount - kFirstLineSlots - 1);
  do {
    for (const TitleStep& step : cycle) {
      if (platform::TheKeyboard().KeyWaiting()) break;
      const LetterSlot& slot = kLetterSlots[step.slot];
      // Frame images go to the colour page whatever the display; here there is one page.
      DecodeScreenImage(step.white ? slot.white : slot.light_red, platform::TheDisplay().Page(),
                        slot.column, slot.row);
      platform::TheClock().Delay(kTitleStepMilliseconds);
    }
  } while (!platform::TheKeyboard().KeyWaiting());
}

void TitleAnimation() {
  ShowTitlePicture();
  tui::FlushKeyboard();  // keys typed while the program loaded do not skip the title
  AnimateTitleUntilKey();
  platform::ClearTextWindow();  // still green on black
  tui::CursorNormal();
  tui::FlushKeyboard();  // the key that ended the title goes no further
}
