// How the keys move the bar over the household plan's list of debts, one debt to a row, when
// the list may be longer than the rows that show it: the page follows the bar.
#pragma once

#include <cstdint>

struct ListPlace {
  int selected = 0;  // the debt under the bar, 0 first
  int first = 0;     // the debt on the first row

  bool operator==(const ListPlace& other) const {
    return selected == other.selected && first == other.first;
  }
};

// The place after the key with this scan code in a list of `count` debts (1 or more) shown
// `rows` at a time: Up and Down one debt, PgUp and PgDn a page with the bar keeping its row,
// Home and End the first and last debt; none of them wraps. Any other key leaves the place.
ListPlace MovedPlace(ListPlace place, int count, int rows, uint8_t scan);

// A place made whole again for a list of `count` debts (after one was added or removed): the
// bar on a debt that exists, shown on the page, and no blank rows under the last debt that
// earlier debts could fill.
ListPlace FittedPlace(ListPlace place, int count, int rows);
