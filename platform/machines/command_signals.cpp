/*
 * Sets the file size limit signal to be ignored for the whole process.
 */
#include "platform/machines/command_signals.h"

#include <csignal>

namespace platform {

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace platform
