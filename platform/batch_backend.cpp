/*
 * Gives the batch backend the local time, and colour only on a terminal when colour isn't
 * declined.
 */
#include "platform/batch_backend.h"

#include <unistd.h>

#include "platform/local_clock.h"
#include "platform/no_colour.h"

namespace platform {

DateTime BatchBackend::Now() { return LocalNow(); }

bool StandardOutputTakesColour() { return ::isatty(STDOUT_FILENO) == 1 && !NoColourWanted(); }

}  // namespace platform
