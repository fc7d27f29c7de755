#include <cstdio>

#include "platform/terminal.h"

// Placeholder until the terminal backend lands.
int platform::RunOnTerminal(int (*)()) {
  std::fputs("planner: the terminal backend is not built yet\n", stderr);
  return 1;
}
