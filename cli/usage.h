// What `planner --help` and `planner --version` print.
#pragma once

extern const char* const kUsageText;
extern const char* const kVersionText;
