#include "engine/strategy_chooser.h"

// Not written yet: the menu item returns at once.
void ChooseStrategy() {}
