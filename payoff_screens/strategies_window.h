// F5 on the results screen: the plan as it stands under every strategy and with minimum
// payments only, with the figures of the `compare` command, side by side; Enter makes the
// strategy under the bar the plan's.
#pragma once

#include <cstdint>
#include <optional>

#include "plan/plan.h"

// The strategy chosen with Enter (one a plan file holds), or nothing when the window was closed
// with Esc. The plan is not changed.
std::optional<uint8_t> ChooseFromStrategiesSideBySide(const Plan& plan);
