// The user's standing wish for output without colours, as the NO_COLOR convention puts it: the
// variable set to anything but an empty text. The commands and the full-screen programs both
// honour it.
#pragma once

namespace platform {

bool NoColourWanted();

}  // namespace platform
