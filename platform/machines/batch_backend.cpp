/*
 * Gives the batch machine the real local clock, and decides whether output written to standard
 * output may carry colour.
 */
#include "platform/machines/batch_backend.h"

#include <unistd.h>

#include "platform/machines/local_clock.h"
#include "platform/terminal/no_colour.h"

namespace platform {

DateTime BatchBackend::Now() { return LocalNow(); }

bool StandardOutputTakesColour() { return ::isatty(STDOUT_FILENO) == 1 && !NoColourWanted(); }

}  // namespace platform
