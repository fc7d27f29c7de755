#include "title/intro.h"

#include "platform/platform.h"
#include "platform/terminal/text_window.h"
#include "title/title_animation.h"
#include "tui/idle.h"
#include "tui/screen.h"

int RunIntro() {
  // Taken before anything changes it: the end clears the screen in this colour.
  const uint8_t start_attribute = platform::TextAttr();
  tui::KeyboardModuleStartup();
  ShowTitlePicture();
  // Unlike the planner, a key typed ahead is kept, so it ends the title at once.
  AnimateTitleUntilKey();
  platform::TheClock().Delay(kTitleStepMilliseconds);
  platform::SetTextAttr(start_attribute);
  platform::ClearTextWindow();
  tui::CursorNormal();
  tui::FlushKeyboard();  // the key that ended the title never reaches the shell
  return 0;
}
