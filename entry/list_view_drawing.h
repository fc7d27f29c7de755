// What the creditor list view draws: the key lines, the settings panel with the table's lines,
// the record cells and the highlight bar.
#pragma once

#include "entry/list_view_state.h"
#include "plan/plan.h"

constexpr int kRecordCellWidth = 37;

// Where record n (1..30) starts: odd records in the left column, even ones in the right, two
// records to a row from row 8 on.
struct RecordCell {
  int column;
  int row;
};
RecordCell RecordCellOf(int record);

// Shows the key line that is due on the status line and makes the other one due.
void ShowDueKeyLine(ListViewState& state);

// The lines every list view of the plan draws on the program frame: the junctions with the
// frame's title boxes and sides, and the rules under the panel and under the headings.
void DrawListLines();
// The key line, the junctions and lines of the table, the settings panel and the headings.
void DrawPanel(const Plan& plan, const ListViewState& state);
// The key line and the four values of every record in use; rows beyond the count are left alone.
void DrawRecords(const Plan& plan, const ListViewState& state);

// The first bar of a visit, in the bar colours on any screen.
void PaintFirstBar(int record);
// Moves the bar: on a monochrome screen in normal and reverse video, otherwise in colour.
void MoveBar(int from_record, int to_record);
