// The one plan the full-screen planner holds, of one of two kinds. A `.TQL` plan is edited by
// its own screens on the fixed record its file, screens and reports were made for (rows 1..30,
// months to December of the sixth year). A household plan is the general plan itself, the one
// every command computes on, read from and saved to a `.toml` file. Every computation of either
// kind runs on the general plan (see plan/tql_conversion.h for the `.TQL` kind).
#pragma once

#include <cstdint>
#include <string>

#include "plan/debt_plan.h"
#include "plan/plan.h"

enum class PlanKind : uint8_t { kTql, kHousehold };

struct HouseholdPlan {
  DebtPlan plan;
  // The .toml file the plan was loaded from or last saved as; empty until it has one.
  std::string file_name;
  // That file's text as it was read or written: saving over the file rewrites its values in
  // place and keeps everything else a person wrote in it.
  std::string file_text;
};

struct HeldPlan {
  PlanKind kind = PlanKind::kTql;
  Plan tql;                 // the plan while kind is kTql
  HouseholdPlan household;  // the plan while kind is kHousehold

  bool IsHousehold() const { return kind == PlanKind::kHousehold; }
  bool Empty() const {
    return IsHousehold() ? household.plan.debts.empty() : tql.CreditorCount == 0;
  }
};

// A new, empty household plan: starting the month after today's, 600 months long, the
// strategy and liquidation plan of a new `.TQL` plan, no file yet.
HouseholdPlan NewHouseholdPlan(int today_year, int today_month);

// The `.TQL` plan as a household plan: the same debts, settings and months (a `.TQL` plan runs
// to December of its sixth year), every debt still on a shrinking minimum. The year of the
// start month is the first one from today's month on.
HouseholdPlan HouseholdPlanOf(const Plan& plan, int today_year, int today_month);
