// The plan file of our own: a small TOML file a person writes in any editor, read straight into
// the general plan. Its keys, ranges and defaults are those of thornquillet-plan(5).
//
// A refusal is one message of two lines, in the compilers' form:
//   budget.toml:12:11: debt "Visa": balance has more than two decimals
//      12 | balance = 1.005
// the file name and the quoted line already shown as platform::ShownName shows text (control
// characters escaped), so the caller prints it as it is. Columns count characters, not bytes.
//
// Every amount and rate read is narrowed through the 6-byte form a `.TQL` holds, so a plan
// read here computes to the last bit what the same plan read from a `.TQL` computes.
#pragma once

#include <string>
#include <string_view>

#include "plan/debt_plan.h"

// Parses the text of a .toml plan file into the general plan. False with one message when it
// cannot be used; `plan` is then as it was.
bool ReadTomlPlan(std::string_view text, const std::string& shown_name, DebtPlan& plan,
                  std::string& error);

// Reads the file (through the platform's file calls) and parses it; open/read failures give
// platform::FileProblemText's text. `text`, when given, receives the file's text.
bool LoadTomlPlanFile(const std::string& file_name, DebtPlan& plan, std::string& error,
                      std::string* text = nullptr);

// The text of a .toml plan file holding `plan` (for convert); reading it back gives the same
// plan, bit for bit, whenever the plan keeps the file's rules (see TomlPlanProblem).
std::string TomlPlanText(const DebtPlan& plan);

// Empty when TomlPlanText(plan) reads back as the same plan; otherwise what stands in the way,
// without a file position ("debt 2: name "VISA" is used by debt 1 too ..."). A `.TQL` plan
// can break a rule of the .toml file: two creditors of one name, a payment that only covers
// the interest.
std::string TomlPlanProblem(const DebtPlan& plan);
