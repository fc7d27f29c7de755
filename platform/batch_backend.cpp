#include "platform/batch_backend.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/local_clock.h"

namespace platform {

DateTime BatchBackend::Now() { return LocalNow(); }

bool StandardOutputTakesColour() {
  const char* no_colour = std::getenv("NO_COLOR");
  return ::isatty(STDOUT_FILENO) == 1 && (no_colour == nullptr || no_colour[0] == '\0');
}

}  // namespace platform
