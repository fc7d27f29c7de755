// The stable priority sorts: largest key first, rows with equal keys keeping the order they
// had, so the order before a sort is the last tie-break.
#pragma once

#include "plan/plan.h"

enum class SortKey { kBalance, kAPR, kPaymentRatio };

// Re-orders creditor rows 1..CreditorCount of the plan itself; a row moves as a whole.
void SortCreditorsBy(Plan& plan, SortKey key);

// The snowball order: smallest balance first, equal balances by the higher APR, then the order
// the rows had.
void SortSmallestBalanceFirst(Plan& plan);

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
