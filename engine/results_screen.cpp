#include "engine/results_screen.h"

// Not written yet: the menu item returns at once.
void ShowResults() {}
