#include "title/title_animation.h"

// The title pictures are not drawn yet; start-up goes straight on to the program frame.
void TitleAnimation() {}
