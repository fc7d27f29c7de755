// The working record the creditor list view and its drawing helpers share while the view runs.
#pragma once

struct ListViewState {
  int selected = 1;  // the record under the highlight bar
  int wanted = 1;    // the record the bar moves to after the current key
  bool redraw = false;  // the table was rewritten: paint the bar even if it does not move
  bool second_key_line_due = false;  // which key line Alt-F1 shows next
  bool quit = false;
};
