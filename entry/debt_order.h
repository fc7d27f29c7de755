// A household plan's order of the user's own, kept whole by the screens: every debt has a place
// from 1 to the number of debts and no two share one, or (a plan file written without one) no
// debt has a place at all.
#pragma once

#include "plan/debt_plan.h"

// Whether the debts carry an order; a plan without debts starts one with its first debt.
bool KeepsOwnOrder(const DebtPlan& plan);

// The place a debt added now starts with: the last one, or none in a plan without an order.
int NewDebtOrder(const DebtPlan& plan);

// Moves debt `index` to place `order` (1..Debts()); the debts between its old place and the new
// one close up behind it or make room in front of it, keeping their own sequence. A debt
// without a place yet (one just added) comes from the end; a plan without an order is first
// numbered in the sequence of its list. Place 0 leaves a plan without an order as it is.
void MoveInOrder(DebtPlan& plan, int index, int order);

// Removes debt `index`; the debts behind it in the order move up one place.
void RemoveDebt(DebtPlan& plan, int index);
