// The known word a mistyped one most likely meant, for "did you mean" hints.
#pragma once

#include <initializer_list>
#include <string_view>

// The word of `known` with the fewest single-character insertions, deletions and substitutions
// from `typed` (the first of equals); empty when `known` is.
std::string_view NearestWord(std::string_view typed, std::initializer_list<const char*> known);
