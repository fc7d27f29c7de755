// A plan of named creditors on the program frame, and where the creditor list view's bar is.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "entry/list_view_drawing.h"
#include "shell/frame.h"
#include "plan/plan.h"
#include "support/headless_test.h"
#include "support/key_script.h"

class ListViewTest : public HeadlessTest {
 protected:
  ListViewTest() {
    ThePlan() = Plan{};
    ThePlan().StartMonth = 3;
    DrawProgramFrame(1);
  }
  ~ListViewTest() override { ThePlan() = Plan{}; }

  // Creditor n is named by the n-th letter ("A", "B", ...) padded to 12 characters, with the
  // APR n, the balance 1000 n + 0.25 and the payment 20 n.
  static void AddCreditors(int count) {
    Plan& plan = ThePlan();
    for (int n = 1; n <= count; ++n) {
      Creditor& c = plan.Creditors[n];
      c.CreditorName = NameOf(n);
      c.APR = n;
      c.Balance = 1000 * n + 0.25;
      c.MinimumPayment = 20 * n;
    }
    plan.CreditorCount = static_cast<uint8_t>(count);
  }
  static std::string NameOf(int n) {
    std::string name(1, static_cast<char>('A' + n - 1));
    name.resize(12, ' ');
    return name;
  }

  bool CellIsPainted(int record, uint8_t attribute) const {
    const RecordCell cell = RecordCellOf(record);
    for (int i = 0; i < kRecordCellWidth; ++i) {
      if (Attr(cell.column + i, cell.row) != attribute) return false;
    }
    return true;
  }
  // The record whose 37 cells all carry the bar colours; 0 when none does, -1 when several do.
  int BarRecord(uint8_t bar_attribute = Colour(15, 4)) const {
    int found = 0;
    for (int record = 1; record <= kMaxCreditors; ++record) {
      if (CellIsPainted(record, bar_attribute)) found = found == 0 ? record : -1;
    }
    return found;
  }
  std::string StatusLine() const { return TextAt(4, 24, 75); }
  void Script(std::string_view keys) {
    for (const platform::KeyCode& key : key_script::Parse(keys)) machine.Key(key);
  }

  // An 80-character row of blanks with texts placed at their columns.
  static std::string Placed(std::vector<std::pair<int, std::string>> parts) {
    std::string row(80, ' ');
    for (const auto& [column, text] : parts) row.replace(column - 1, text.size(), text);
    return row;
  }

  std::string Page() {
    return std::string(reinterpret_cast<const char*>(machine.Page()), platform::kPageBytes);
  }
  // The page without the status line, which the view leaves cleared.
  std::string PageAboveStatusLine() { return Page().substr(0, 23 * 160); }
};
