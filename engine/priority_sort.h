// The priority order of a plan's debts: the order the pledge money goes to them.
#pragma once

#include <vector>

#include "plan/debt_plan.h"

// The debts' indexes in priority order, by the plan's strategy, as of its first month. Every
// sort is stable and starts from the plan's own order, so that order is the last tie-break.
std::vector<int> PriorityOrderOf(const DebtPlan& plan);

// The highest-rate order of `month`: `by_balance` (indexes, largest balance first) re-ranked
// by each debt's rate in that month, so a card leaves the bottom of the order when its
// promotion ends.
void RankByRateInMonth(const DebtPlan& plan, int month, std::vector<int>& by_balance);

// Stable sort of items[0..count), largest key first. An element moves ahead of another only
// when that one's key is strictly less, which gives the same order as an exchange sort that
// swaps neighbours on "less than"; insertion costs fewer moves on the nearly sorted tables
// this is run on, and nothing is allocated.
template <typename Item, typename KeyOf>
void StableSortDescending(Item* items, int count, KeyOf key_of) {
  for (int next = 1; next < count; ++next) {
    Item moving = items[next];
    const auto moving_key = key_of(moving);
    int slot = next;
    for (; slot > 0 && key_of(items[slot - 1]) < moving_key; --slot) items[slot] = items[slot - 1];
    items[slot] = moving;
  }
}
