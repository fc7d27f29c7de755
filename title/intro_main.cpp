#include "platform/terminal.h"
#include "title/intro.h"

int main() { return platform::RunOnTerminal(RunIntro); }
