// How the commands name the rule of minimum payments only beside its figures: the fixed baseline
// is named wherever its figures appear, so that no output passes them off as the screens'.
#pragma once

#include <string>

#include "engine/minimum_payment_rule.h"

// Added to a label or heading of minimum-only figures: empty for the screens' shrinking rule.
inline std::string BaselineNote(Baseline baseline) {
  return baseline == Baseline::kFixed ? " (fixed payments)" : "";
}
