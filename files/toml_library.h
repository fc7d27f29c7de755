// toml++ as the plan files compile it: header-only, so the programs need no toml++ library at
// run time, with the standard library's own number reading for floats (the distribution's
// shared library reads them through a string stream, several times slower on a 100-debt file).
// Every file that parses TOML includes this one header, so each compiles the same toml++.
#pragma once

#define TOML_HEADER_ONLY 1
#define TOML_FLOAT_CHARCONV 1
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>
