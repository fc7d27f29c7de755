/*
 * Moves a window of kViewLines lines and kViewColumns columns over a report store's linked lines.
 * The window is a pair of first and last line pointers that always move together, plus a column
 * offset. ActOnViewerKey only changes a ReportView and reports what the loop should do.
 * ReportViewer alone draws the view, beeps at a refused key, shows help and returns when Esc or
 * Alt-P ends viewing.
 */
#include "report_screens/report_viewer.h"

#include "help/help.h"
#include "platform/terminal/text_window.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace {

// A page step keeps one line of the old view on screen.
constexpr int kPageStep = kViewLines - 1;
constexpr int kTabStep = 10;
constexpr int kFirstColumn = 4;
constexpr int kFirstRow = 4;
constexpr int kTextColour = 11;
constexpr int kRefuseTone = 600;
constexpr int kRefuseToneMs = 50;

// Moving first and last together keeps the number of shown lines fixed. It needs last to be set
// whenever first is.
bool StepBack(ReportView& view) {
  if (view.first == nullptr || view.first->previous == nullptr) return false;
  view.first = view.first->previous;
  view.last = view.last->previous;
  return true;
}

bool StepForward(ReportView& view) {
  if (view.last == nullptr || view.last->next == nullptr) return false;
  view.first = view.first->next;
  view.last = view.last->next;
  return true;
}

// Steps up to a page's worth; refused only when not even one step was possible.
ViewerAction Page(ReportView& view, bool (*step)(ReportView&)) {
  // With kViewLines 19, a page moves up to 18 lines. Near either end it moves fewer, and it is
  // still a redraw.
  if (!step(view)) return ViewerAction::kRefused;
  int moved = 1;
  while (moved < kPageStep && step(view)) ++moved;
  return ViewerAction::kRedraw;
}

// Moves the left margin to `offset`; refused when it is there already. Nothing moves sideways
// in an empty store either.
ViewerAction Scroll(ReportView& view, int offset) {
  // A step that clamps to the current offset counts as refused. At offset 0, Left asks for 0 again
  // and beeps.
  if (view.first == nullptr || offset == view.offset) return ViewerAction::kRefused;
  view.offset = offset;
  return ViewerAction::kRedraw;
}

ViewerAction ActOnExtendedKey(ReportView& view, uint8_t scan) {
  switch (scan) {
    case keys::kAltP:
      return ViewerAction::kPrint;
    case keys::kF1:
      return ViewerAction::kHelp;
    case keys::kUp:
      return StepBack(view) ? ViewerAction::kRedraw : ViewerAction::kRefused;
    case keys::kDown:
      return StepForward(view) ? ViewerAction::kRedraw : ViewerAction::kRefused;
    case keys::kPgUp:
      return Page(view, StepBack);
    case keys::kPgDn:
      return Page(view, StepForward);
    case keys::kLeft:
      return Scroll(view, view.offset > 0 ? view.offset - 1 : 0);
    case keys::kRight:
      return Scroll(view, view.offset < kLastOffset ? view.offset + 1 : kLastOffset);
    case keys::kHome:
      return Scroll(view, 0);
    case keys::kEnd:
      return Scroll(view, kLastOffset);
    case keys::kShiftTab:
      // From offset 15, Shift-Tab goes to 5; from 7 it goes to 0.
      return Scroll(view, view.offset > kTabStep ? view.offset - kTabStep : 0);
    default:
      return ViewerAction::kRedraw;
  }
}

void DrawView(const ReportView& view) {
  int row = kFirstRow;
  // Rows are drawn from kFirstRow down until the view's last line has been written.
  for (const ReportLine* line = view.first; line != nullptr; line = line->next, ++row) {
    tui::WriteAt(kFirstColumn, row, kTextColour, 0,
                 line->Text().substr(view.offset, kViewColumns));
    if (line == view.last) break;
  }
}

}  // namespace

ReportView TopOfReport(const ReportLine* first_line) {
  ReportView view;
  view.first = first_line;
  view.last = first_line;
  // Counting starts at 1 for the first line, so the loop stops at kViewLines lines or at the
  // store's end. An empty store leaves both pointers null.
  for (int shown = 1; view.last != nullptr && shown < kViewLines && view.last->next != nullptr;
       ++shown) {
    view.last = view.last->next;
  }
  return view;
}

ViewerAction ActOnViewerKey(ReportView& view, platform::KeyCode key) {
  if (key.character == keys::kEsc) return ViewerAction::kDone;
  if (key.character == keys::kTab) {
    // From offset 40, Tab goes to 50. From 50 it would pass 58, so it clamps to kLastOffset.
    return Scroll(view, view.offset < kLastOffset - kTabStep ? view.offset + kTabStep
                                                             : kLastOffset);
  }
  // Extended keys come with character 0 and are told apart by their scan code.
  if (key.character == 0) return ActOnExtendedKey(view, key.scan);
  return ViewerAction::kRedraw;
}

bool ReportViewer(const ReportStore& store) {
  ReportView view = TopOfReport(store.FirstLine);
  // The window is blanked once here, because DrawView writes only the lines it shows.
  platform::ClearTextWindow();
  bool redraw = true;
  for (;;) {
    if (redraw) {
      DrawView(view);
    } else {
      tui::Beep(kRefuseTone, kRefuseToneMs);
    }
    // A refused key skips only one drawing, so the next key, and the return from help, draw again.
    redraw = true;
    platform::KeyCode key;
    tui::ReadKeyCode(key.character, key.scan, 0);
    switch (ActOnViewerKey(view, key)) {
      case ViewerAction::kDone:
        return false;
      case ViewerAction::kPrint:
        return true;
      case ViewerAction::kHelp:
        ShowHelp(HelpTopic::kViewReports);
        break;
      case ViewerAction::kRefused:
        redraw = false;
        break;
      case ViewerAction::kRedraw:
        break;
    }
  }
}
