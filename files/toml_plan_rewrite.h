// Saving a household plan over the text of its own .toml file, keeping what a person wrote: the
// file's text is the starting point, not the plan. Every byte stays (comments, blank lines,
// `250_000`, keys in an order of the person's own) but
// - the value of a key whose value changed, replaced where it stands;
// - a setting left out that no longer has its default: added under the last setting's line;
// - a key a debt now needs (minimum, a promotion, an order): added under its table's last key;
//   one it no longer needs (a promotion, an order): removed with its line ("minimum" stays,
//   as "fixed" when it went back to the default);
// - the table of a debt or one-time payment that is gone: cut with its own lines;
// - a debt or one-time payment typed since (`table` 0): a new table in TomlPlanText's form,
//   after the last table of its kind (new debts with no [[debt]] table left go before the
//   first [[extra]] table), each after one blank line;
// - tables whose order differs from the plan's: moved, with their own lines, into the places
//   of the tables of their kind, so the file lists them as the plan does (the order the file
//   lists them in is the last tie-break of every strategy).
// A table's own lines are its header, the comment lines directly above it (no blank line
// between), its keys and the comment lines directly under its last key (down to a blank line,
// and not those directly above the next header). A comment set apart from every table by blank
// lines belongs to the file and stays where it is. Blank lines directly above a cut table go
// with it when a blank line or the file's end follows it, so the tables around it stay as far
// apart as they were.
//
// Debts or one-time payments written as one inline array (`debt = [{ name = "Car", ... }]`)
// cannot be changed key by key safely: when any of them changed, the array is cut and all of
// them are written as tables of their own in TomlPlanText's form.
#pragma once

#include <string>
#include <string_view>

#include "plan/debt_plan.h"

// The text of the plan file `original` (a text ReadTomlPlan accepts) with `plan` written into
// it, in the file's own line breaks (LF or CRLF; none after the last line when the file has
// none there). ReadTomlPlan reads it back as `plan` whenever the plan keeps the file's rules
// (see TomlPlanProblem); a plan the file already holds gives `original` byte for byte. A text
// ReadTomlPlan refuses has nothing that could be kept safely: it gives TomlPlanText(plan).
std::string TomlPlanTextOver(std::string_view original, const DebtPlan& plan);
