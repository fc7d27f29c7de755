// The one-page summary: the creditors in the order the strategy pays them off, then the normal
// and the accelerated financial profiles side by side.
#pragma once

#include <cstdint>

void PriorityReport(uint8_t destination);
