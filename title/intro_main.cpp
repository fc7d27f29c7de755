#include <cstdio>
#include <cstring>

#include "platform/terminal/terminal.h"
#include "thornquillet_version.h"
#include "title/intro.h"

int main(int argc, char** argv) {
  // Answered without taking the terminal, so that scripts and package checks can ask.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::fputs("thornquillet-intro (Thornquillet(tm) Debt Liquidator) " THORNQUILLET_VERSION "\n",
               stdout);
    return 0;
  }
  return platform::RunOnTerminal(RunIntro);
}
