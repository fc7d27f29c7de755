// What `thornquillet --help` and `thornquillet --version` print.
#pragma once

extern const char* const kUsageText;
extern const char* const kVersionText;
