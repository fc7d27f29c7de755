// The pledge a goal needs: the smallest monthly pledge money, to the cent, with which the plan
// pays every debt off within a given number of months.
#pragma once

#include "plan/debt_plan.h"
#include "plan/payoff_run.h"

struct PledgeGoal {
  bool reachable = false;  // false: not even the largest pledge the plan can hold finishes in time
  Money pledge = 0;
  int months = 0;          // to debt free at that pledge, counted from the start month
  Money interest = 0;
  int debt_free_month = 0;  // month index of the last payment (1 = January of the first year)
};

// True when the plan, run as it stands, leaves nothing owed at the end of its `months`-th month
// (months past the plan's last month count as its last month). `run` is scratch space.
bool FinishesWithin(DebtPlan plan, int months, PayoffRun& run);

// Searches the cents from 0 to the plan's largest pledge under its own strategy and settings.
// Finishing is monotone in the pledge (more money each month never leaves a debt owing longer;
// the engine tests check this over random plans), so a binary search finds the smallest.
PledgeGoal SmallestPledgeFinishingWithin(const DebtPlan& plan, int months, PayoffRun& run);
