#include "entry/list_view_navigation.h"

#include "tui/keys.h"

namespace {

bool IsOdd(int record) { return record % 2 == 1; }

// The last record of the column that `record` stands in (odd records left, even right).
int LastOfColumn(int count, int record) {
  return IsOdd(record) == IsOdd(count) ? count : count - 1;
}

}  // namespace

int ArrowKeyTarget(int count, int selected, uint8_t scan) {
  switch (scan) {
    case keys::kLeft:
      return selected == 1 ? count : selected - 1;
    case keys::kRight:
      return selected == count ? 1 : selected + 1;
    case keys::kUp:
      return selected <= 2 ? LastOfColumn(count, selected) : selected - 2;
    case keys::kDown:
      return selected + 2 > count ? (IsOdd(selected) ? 1 : 2) : selected + 2;
    default:
      return selected;
  }
}
