/*
 * Each key becomes a new place through FittedPlace, which clamps the bar into the list and then
 * turns the page to show it.
 */
#include "entry/household_list_navigation.h"

#include <algorithm>

#include "tui/keys.h"

ListPlace FittedPlace(ListPlace place, int count, int rows) {
  place.selected = std::clamp(place.selected, 0, count - 1);
  place.first = std::clamp(place.first, 0, std::max(count - rows, 0));
  // The bar's rule comes last so it wins: with 30 debts, 15 rows, the bar on 3 and first 10, first
  // becomes 3.
  place.first = std::clamp(place.first, place.selected - rows + 1, place.selected);
  return place;
}

ListPlace MovedPlace(ListPlace place, int count, int rows, uint8_t scan) {
  switch (scan) {
    case keys::kUp: --place.selected; break;
    case keys::kDown: ++place.selected; break;
    case keys::kPgUp:
      place.selected -= rows;
      place.first -= rows;
      break;
    case keys::kPgDn:
      place.selected += rows;
      place.first += rows;
      break;
    case keys::kHome: place.selected = 0; break;
    case keys::kEnd: place.selected = count - 1; break;
    default: return place;
  }
  return FittedPlace(place, count, rows);
}
