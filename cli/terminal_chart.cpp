#include "cli/terminal_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "answers/output_text.h"
#include "cli/axis_ticks.h"
#include "engine/normal_profile.h"
#include "platform/text/real_text.h"
#include "platform/terminal/terminal_glyphs.h"

namespace {

constexpr int kChartWidth = 80;
constexpr int kMostPlotRows = 16;
constexpr int kDollarSteps = 4;
constexpr int kDotsPerRow = 4;
constexpr int kEighthsPerRow = 8;
constexpr int kMonthLabelGap = 10;  // "Mar 2027" and two blanks

const char* const kPlanInk = "\x1b[32m";
const char* const kMinimumInk = "\x1b[31m";
const char* const kPlainInk = "\x1b[0m";
const char* const kFullBlock = "\u2588";
const char* const kShade = "\u2592";
const char* const kLowerBlocks[kEighthsPerRow - 1] = {"\u2581", "\u2582", "\u2583", "\u2584",
                                                      "\u2585", "\u2586", "\u2587"};
const char* const kMinimumLegendGlyph = "\u2824";

// The braille dot of each of a cell's two dot columns, dot rows from the top.
constexpr uint8_t kBrailleDots[2][kDotsPerRow] = {{0x01, 0x02, 0x04, 0x40},
                                                  {0x08, 0x10, 0x20, 0x80}};

enum class Ink : uint8_t { kNone, kPlan, kMinimum };

struct Cell {
  std::string glyph = " ";
  Ink ink = Ink::kNone;
  uint8_t dots = 0;
};

// Maps points (months) and dollars onto the plot: `columns` cells of two braille dot columns,
// `rows` rows of four dot rows.
struct Scale {
  int columns;
  int rows;
  int points;  // the last point drawn
  Money top;

  int DotColumns() const { return 2 * columns; }
  double PointOfDotColumn(double dot_column) const {
    return dot_column * points / (DotColumns() - 1);
  }
  // A cell's block stands for the point between its two dot columns.
  double PointOfColumn(int column) const { return PointOfDotColumn(2 * column + 0.5); }
  int ColumnOfPoint(int point) const {
    return static_cast<int>(point * static_cast<double>(DotColumns() - 1) / points) / 2;
  }
  // From the bottom. The top dot of a row stands for the value at the row's top edge, where
  // the dollar axis labels it.
  int DotRowOf(Money value) const {
    const int last = rows * kDotsPerRow - 1;
    return std::clamp(static_cast<int>(std::lround(value / top * last)), 0, last);
  }
  int EighthsOf(Money value) const {
    return static_cast<int>(std::lround(value / top * rows * kEighthsPerRow));
  }
};

// The line's value between its months, read straight across; the line must reach `point`.
Money ValueAt(const std::vector<Money>& line, double point) {
  const int before = static_cast<int>(point);
  const int after = std::min(before + 1, static_cast<int>(line.size()) - 1);
  return line[before] + (line[after] - line[before]) * (point - before);
}

using Plot = std::vector<std::vector<Cell>>;  // rows from the top, then columns

void SetDot(Plot& plot, int dot_column, int dot_row) {
  Cell& cell = plot[plot.size() - 1 - static_cast<std::size_t>(dot_row / kDotsPerRow)]
                   [static_cast<std::size_t>(dot_column / 2)];
  cell.dots |= kBrailleDots[dot_column % 2][kDotsPerRow - 1 - dot_row % kDotsPerRow];
}

// Minimum payments only as a line of braille dots, steep drops filled in so it stays unbroken.
void DrawMinimumLine(Plot& plot, const Scale& scale, const std::vector<Money>& line) {
  const double end = std::min<double>(static_cast<double>(line.size()) - 1, scale.points);
  int previous = -1;
  for (int dot_column = 0; dot_column < scale.DotColumns(); ++dot_column) {
    const double point = scale.PointOfDotColumn(dot_column);
    if (point > end) break;
    const int row = scale.DotRowOf(ValueAt(line, point));
    const int from = previous < 0 || previous == row ? row : previous + (row < previous ? -1 : 1);
    for (int r = std::min(from, row); r <= std::max(from, row); ++r) SetDot(plot, dot_column, r);
    previous = row;
  }
  for (auto& cells : plot) {
    for (Cell& cell : cells) {
      if (cell.dots == 0) continue;
      cell.glyph.clear();
      platform::AppendUtf8(cell.glyph, 0x2800 + cell.dots);
      cell.ink = Ink::kMinimum;
    }
  }
}

// The plan as an area of block characters, drawn over the line; returns the last column drawn.
int DrawPlanArea(Plot& plot, const Scale& scale, const std::vector<Money>& line) {
  const double end = static_cast<double>(line.size()) - 1;
  int last = -1;
  for (int column = 0; column < scale.columns; ++column) {
    const double point = std::min(scale.PointOfColumn(column), end);
    if (scale.PointOfDotColumn(2 * column) > end) break;
    const int eighths = scale.EighthsOf(ValueAt(line, point));
    for (int row = 0; row < scale.rows; ++row) {
      const int below = (scale.rows - 1 - row) * kEighthsPerRow;
      Cell& cell = plot[row][column];
      if (eighths >= below + kEighthsPerRow) {
        cell = Cell{kFullBlock, Ink::kPlan};
      } else if (eighths > below) {
        cell = Cell{kLowerBlocks[eighths - below - 1], Ink::kPlan};
      }
    }
    last = column;
  }
  return last;
}

// The cells from `first` on take `count` characters without covering anything drawn.
bool FreeCells(const std::vector<Cell>& cells, int first, int count) {
  if (first < 0 || first + count > static_cast<int>(cells.size())) return false;
  for (int column = first; column < first + count; ++column) {
    if (cells[static_cast<std::size_t>(column)].ink != Ink::kNone) return false;
  }
  return true;
}

// Debts left after the plan's last month: a shaded column beside the area's last column (in it when the area
// reaches the right edge), as high as what is still owed, and the amount beside the column, in
// the row nearest its top where nothing else is drawn.
void MarkStillOwed(Plot& plot, const Scale& scale, int last_column, Money owed) {
  if (last_column < 0) return;
  const int column = std::min(last_column + 1, scale.columns - 1);
  const int eighths = std::max(scale.EighthsOf(owed), 1);
  const int top_row = scale.rows - 1 - (eighths - 1) / kEighthsPerRow;
  for (int row = top_row; row < scale.rows; ++row) plot[row][column] = Cell{kShade, Ink::kPlan};
  const std::string label = " $" + AmountText(owed) + " still owed";
  const int size = static_cast<int>(label.size());
  std::vector<int> rows;
  for (int row = top_row; row < scale.rows; ++row) rows.push_back(row);
  for (int row = top_row - 1; row >= 0; --row) rows.push_back(row);
  for (int row : rows) {
    if (!FreeCells(plot[row], column + 1, size)) continue;
    for (int i = 0; i < size; ++i) {
      plot[row][column + 1 + i] = Cell{std::string(1, label[i]), Ink::kPlan};
    }
    return;
  }
}

// A minimum payments line cut at the right edge: what it still owes there, written at the edge
// just above the line's end (below it when the end is in the top row), a blank apart from
// whatever the line draws in that row.
void MarkCutLine(Plot& plot, const Scale& scale, Money owed) {
  const std::string label = " $" + AmountText(owed);
  const int end_row = scale.rows - 1 - scale.DotRowOf(owed) / kDotsPerRow;
  const int row = end_row > 0 ? end_row - 1 : end_row + 1;
  const int first = scale.columns - static_cast<int>(label.size());
  for (std::size_t i = 0; i < label.size(); ++i) {
    plot[row][static_cast<std::size_t>(first) + i] = Cell{std::string(1, label[i]), Ink::kMinimum};
  }
}

std::string Inked(const std::string& text, Ink ink, bool colour) {
  if (!colour || ink == Ink::kNone) return text;
  return (ink == Ink::kPlan ? kPlanInk : kMinimumInk) + text + kPlainInk;
}

// One plot row; runs of one ink share their colour codes, and trailing blanks are left off.
std::string PlotRowText(const std::vector<Cell>& cells, bool colour) {
  std::size_t used = cells.size();
  while (used > 0 && cells[used - 1].ink == Ink::kNone) --used;
  std::string text;
  std::size_t start = 0;
  while (start < used) {
    std::size_t end = start;
    std::string run;
    while (end < used && cells[end].ink == cells[start].ink) run += cells[end++].glyph;
    text += Inked(run, cells[start].ink, colour);
    start = end;
  }
  return text;
}

std::string MonthAxis(const PayoffPicture& picture, const Scale& scale, int indent) {
  const int step = MonthStep(scale.points, scale.columns, kMonthLabelGap);
  std::string ticks(static_cast<std::size_t>(scale.columns), '-');
  std::string labels;
  for (int point = 0; point <= scale.points; point += step) {
    const int column = scale.ColumnOfPoint(point);
    ticks[static_cast<std::size_t>(column)] = '+';
    const std::string label = picture.calendar.ShortName(picture.MonthIndexOf(point + 1));
    const int free_from = static_cast<int>(labels.size()) + (labels.empty() ? 0 : 2);
    if (column >= free_from && column + static_cast<int>(label.size()) <= scale.columns) {
      labels += std::string(static_cast<std::size_t>(column) - labels.size(), ' ') + label;
    }
  }
  std::string axis;
  for (char c : ticks) axis += c == '+' ? "\u252C" : "\u2500";
  return platform::RightAligned("$0", indent - 2) + " \u2514" + axis + "\n" +
         std::string(static_cast<std::size_t>(indent), ' ') + labels + "\n";
}

std::string Legend(const PayoffPicture& picture, bool colour) {
  std::string plan = "With the plan: ";
  if (picture.plan_undetermined) {
    plan += "$" + AmountText(picture.with_plan.back()) + " still owed after " +
            picture.calendar.ShortName(picture.MonthIndexOf(picture.PlanMonths())) +
            " (undetermined)";
  } else {
    plan += "debt free after " + MonthsText(picture.PlanMonths()) + ", in " +
            picture.calendar.ShortName(picture.MonthIndexOf(picture.PlanMonths()));
  }
  std::string minimum = "Minimum payments only" + picture.baseline_note + ": ";
  if (picture.minimum_only_undetermined) {
    minimum += "$" + AmountText(picture.minimum_only[kUndeterminedMonths]) + " still owed after " +
               MonthsText(static_cast<int>(kUndeterminedMonths)) + " (undetermined)";
  } else {
    minimum += "debt free after " + MonthsText(picture.MinimumOnlyMonths()) + ", in " +
               picture.calendar.ShortName(picture.MonthIndexOf(picture.MinimumOnlyMonths()));
  }
  std::string legend = Inked(kFullBlock, Ink::kPlan, colour) + " " + plan + "\n" +
                       Inked(kMinimumLegendGlyph, Ink::kMinimum, colour) + " " + minimum + "\n";
  if (picture.MinimumLineCut()) {
    legend += "  The minimum payments line is cut at " +
              picture.calendar.ShortName(picture.MonthIndexOf(picture.DrawnMinimumMonths())) +
              ", still owing $" + AmountText(picture.OwedWhereMinimumLineEnds()) + ".\n";
  }
  return legend;
}

}  // namespace

std::string TerminalChart(const PayoffPicture& picture, bool colour) {
  const Money step = DollarStep(picture.HighestOwed(), kDollarSteps);
  const int ticks = TicksToReach(picture.HighestOwed(), step);
  const int rows_per_tick = kMostPlotRows / ticks;
  int label_width = 0;
  for (int tick = 0; tick <= ticks; ++tick) {
    label_width = std::max(label_width, static_cast<int>(DollarLabel(step * tick).size()));
  }
  const int indent = label_width + 2;
  const Scale scale{kChartWidth - indent, rows_per_tick * ticks, picture.DrawnMonths(),
                    step * ticks};

  Plot plot(static_cast<std::size_t>(scale.rows),
            std::vector<Cell>(static_cast<std::size_t>(scale.columns)));
  DrawMinimumLine(plot, scale, picture.minimum_only);
  if (picture.MinimumLineCut()) MarkCutLine(plot, scale, picture.OwedWhereMinimumLineEnds());
  const int last_plan_column = DrawPlanArea(plot, scale, picture.with_plan);
  if (picture.plan_undetermined) {
    MarkStillOwed(plot, scale, last_plan_column, picture.with_plan.back());
  }

  std::string chart = "Total still owed - " + picture.strategy + ", pledge $" +
                      AmountText(picture.pledge) + " a month\n";
  for (int row = 0; row < scale.rows; ++row) {
    const bool tick = row % rows_per_tick == 0;
    const std::string label =
        tick ? DollarLabel(step * (ticks - row / rows_per_tick)) : std::string();
    chart += platform::RightAligned(label, label_width) + (tick ? " \u2524" : " \u2502") +
             PlotRowText(plot[row], colour) + "\n";
  }
  return chart + MonthAxis(picture, scale, indent) + Legend(picture, colour);
}
