/*
 * Draws the program's permanent frame as one saved window, using either single or double
 * line-drawing characters. Along the top is a title row split into three panels by two dividers.
 * Below it are the body and a one-row strip under the body. The window is kept in frame_window so
 * that RemoveProgramFrame can restore what was under it, and ForgetProgramFrame drops it without
 * restoring anything.
 */
#include "shell/frame.h"

#include <string>

#include "platform/terminal/text_window.h"
#include "thornquillet_version.h"
#include "tui/screen.h"

namespace {

constexpr int kLineColour = 4;  // red on black
constexpr int kLabelColour = 15;
constexpr int kTitleColour = 14;
constexpr int kNoticeColour = 11;

const char* const kProductTitle = "Thornquillet(tm) Debt Liquidator " THORNQUILLET_VERSION;
// The notice line stays inside columns 20 to 60, under every box that opens over row 4.
const char* const kNoticeFirst = "Thornquillet(tm) Debt Planner";
const char* const kNoticeSecond = "Version " THORNQUILLET_VERSION;
const char* const kRightsNotice = "All Rights Reserved";

struct LineSet {
  char horizontal, vertical, top_left, top_right, bottom_left, bottom_right;
  char left_tee, right_tee, top_tee, bottom_tee;
};

// Index 0 is the single-line set and index 1 the double-line set. DrawProgramFrame picks index 1
// only for style 2.
constexpr LineSet kLineSets[2] = {
    {'\xC4', '\xB3', '\xDA', '\xBF', '\xC0', '\xD9', '\xC3', '\xB4', '\xC2', '\xC1'},
    {'\xCD', '\xBA', '\xC9', '\xBB', '\xC8', '\xBC', '\xCC', '\xB9', '\xCB', '\xCA'},
};

tui::SavedWindow frame_window;

std::string Run(char c, int count) { return std::string(static_cast<std::size_t>(count), c); }

// A frame row from column 1: a blank, then `first` at column 2, `fill` up to column 19,
// `divider` at 20, `fill` up to 60, `divider` at 61, `fill` up to 78 and `last` at 79.
std::string DividedRow(char first, char fill, char divider, char last) {
  return std::string(" ") + first + Run(fill, 17) + divider + Run(fill, 40) + divider +
         Run(fill, 17) + last;
}

// The 76 spaces between the two verticals keep side rows as wide as DividedRow's 79 columns.
std::string SideRow(char vertical) { return std::string(" ") + vertical + Run(' ', 76) + vertical; }

}  // namespace

void DrawProgramFrame(int line_style) {
  // Any style other than 2, not only 1, falls back to the single set.
  const LineSet& l = kLineSets[line_style == 2 ? 1 : 0];
  tui::OpenWindow(frame_window, 0, 3, 2, 78, 24, kLineColour, 0, 15, 0, "");
  tui::WriteAt(1, 1, kLineColour, 0, DividedRow(l.top_left, l.horizontal, l.top_tee, l.top_right));
  tui::WriteAt(1, 2, kLineColour, 0, DividedRow(l.vertical, ' ', l.vertical, l.vertical));
  // Row 3 closes the title panels with bottom tees and joins the body's side lines with the left
  // and right tees.
  tui::WriteAt(1, 3, kLineColour, 0,
               DividedRow(l.left_tee, l.horizontal, l.bottom_tee, l.right_tee));
  for (int row = 4; row <= 22; ++row) tui::WriteAt(1, row, kLineColour, 0, SideRow(l.vertical));
  tui::WriteAt(1, 23, kLineColour, 0,
               std::string(" ") + l.left_tee + Run(l.horizontal, 76) + l.right_tee);
  tui::WriteAt(1, 24, kLineColour, 0, SideRow(l.vertical));
  tui::WriteAt(1, 25, kLineColour, 0,
               std::string(" ") + l.bottom_left + Run(l.horizontal, 76) + l.bottom_right);

  tui::WriteCentred(2, kTitleColour, 0, kProductTitle);
  tui::WriteAt(4, 2, kLabelColour, 0, "File:");
  tui::WriteAt(63, 2, kLabelColour, 0, "Time:");
  // The body is cleared through the platform text window, set to columns 4 to 77 and rows 4 to 22,
  // inside the side lines.
  platform::SetTextWindow(4, 4, 77, 22);
  platform::SetTextAttr(kLineColour);
  platform::ClearTextWindow();
  tui::WriteCentred(4, kNoticeColour, 0, std::string(kNoticeFirst) + " " + kNoticeSecond);
  tui::WriteCentred(6, kNoticeColour, 0, kRightsNotice);
  tui::WriteCentred(21, kTitleColour, 0, " Press <F1> for Help ");
  // Recolours four cells of row 21 from column 37, inside the centred help prompt.
  tui::PaintAttr(37, 21, 15, 0, 4);
  // Recolours ten cells of row 2 from column 68, just right of the Time: label that fills columns
  // 63 to 67.
  tui::PaintAttr(68, 2, kTitleColour, 0, 10);
}

void RemoveProgramFrame() { tui::CloseWindow(frame_window); }

void ForgetProgramFrame() { frame_window = tui::SavedWindow{}; }
