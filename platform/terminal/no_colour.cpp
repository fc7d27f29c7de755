/*
 * True only when NO_COLOR is set to a non-empty value.
 */
#include "platform/terminal/no_colour.h"

#include <cstdlib>

namespace platform {

bool NoColourWanted() {
  const char* setting = std::getenv("NO_COLOR");
  return setting != nullptr && setting[0] != '\0';
}

}  // namespace platform
