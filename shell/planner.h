// The planner from start-up to exit, on whichever backend is installed.
#pragma once

// Runs the start-up sequence, the main menu and the exit sequence; returns the exit code.
int RunPlanner();
