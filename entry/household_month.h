// A calendar month of a household plan as the screens show it and as a person types it. The
// plan counts months as indexes: 1 is January of its first year.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// "Aug 2027" for month index `month` (1 or later).
std::string ShownMonth(int first_year, int month);

// The month index a typed text names: "Aug 2027", "august 2027" or any start of a month's name
// of three letters or more, "2027-08" as the plan file writes it, or "8/2027". Blanks around
// it do not count; nothing for a text that names no month of the years 1900 to 9999.
std::optional<int> TypedMonth(std::string_view text, int first_year);
