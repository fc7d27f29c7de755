// The animated title screen shown at start-up until a key is pressed.
#pragma once

void TitleAnimation();
