#include "platform/terminal.h"
#include "shell/planner.h"

int main() { return platform::RunOnTerminal(RunPlanner); }
