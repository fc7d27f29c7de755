// The intro program: the planner's title screen on its own, until a key is pressed.
#pragma once

// Runs the whole program on the installed machine; returns its exit code.
int RunIntro();
