// The main menu: the program's only loop at the top.
#pragma once

#include <cstdint>

// The item run last; the menu opens with its bar there. Lives for the whole run.
extern uint8_t LastMenuItem;

// Runs until the user quits with item 9 (and, for a changed plan, answers the question).
void MainMenu();
