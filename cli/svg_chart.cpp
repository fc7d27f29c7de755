#include "cli/svg_chart.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "answers/output_text.h"
#include "cli/axis_ticks.h"
#include "cli/label_placement.h"
#include "cli/legend_text_width.h"
#include "engine/normal_profile.h"

namespace {

constexpr int kWidth = 800;
constexpr double kPlotLeft = 100, kPlotRight = 780, kPlotTop = 70, kPlotBottom = 390;
constexpr Box kPlot{kPlotLeft, kPlotTop, kPlotRight, kPlotBottom};
constexpr int kDollarSteps = 4;
constexpr int kMonthLabelGap = 70;  // pixels
constexpr double kFontSize = 12;
// A month label centred on its tick that would pass the picture's right edge ends this far
// before it instead.
constexpr double kEdgeMargin = 2;
// Legend entries run left to right and wrap: a 20-pixel swatch, its text 6 pixels after it, and
// 18 pixels before the next entry.
constexpr double kLegendLeft = 20, kLegendRight = kWidth - 20, kLegendTop = 450;
constexpr double kLegendRowHeight = 20, kSwatchWidth = 20, kTextGap = 6, kEntryGap = 18;
// Labels inside the plot keep this far from what they label, and try places this far apart.
constexpr double kLabelGap = 4, kLabelStep = 14;

const char* const kPlanLineColour = "#1a1a1a";
const char* const kMinimumLineColour = "#d62728";
const char* const kLineWidth = " stroke-width=\"2\"";
const char* const kDashes = " stroke-dasharray=\"6 4\"";
// Creditors' areas, from the highest priority up: ten colours, then the same ten striped one way
// and then the other, so that each of 30 creditors has a fill of its own.
const char* const kAreaColours[] = {"#4e79a7", "#f28e2b", "#59a14f", "#b07aa1", "#edc948",
                                    "#76b7b2", "#ff9da7", "#9c755f", "#bab0ac", "#e15759"};
constexpr std::size_t kColourCount = std::size(kAreaColours);
const char* const kStripeAngles[] = {"45", "-45"};  // the second and third round of colours
// What a plan that cannot finish still owes at its last month: a column striped in the plan
// line's colour.
const char* const kStillOwedPattern = "still-owed";
constexpr double kStillOwedWidth = 8;

const char* AreaColour(std::size_t row) { return kAreaColours[row % kColourCount]; }

std::string AreaPatternId(std::size_t row) { return "area-" + std::to_string(row + 1); }

// The fill of a creditor's area and of its legend swatch.
std::string AreaFill(std::size_t row) {
  if (row < kColourCount) {
    return " fill=\"" + std::string(AreaColour(row)) + "\" fill-opacity=\"0.6\"";
  }
  return " fill=\"url(#" + AreaPatternId(row) + ")\"";
}

std::string StripedPattern(const std::string& id, const char* angle, const char* colour,
                           const char* opacity) {
  return "<pattern id=\"" + id + "\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\" "
         "patternTransform=\"rotate(" + angle + ")\"><rect width=\"6\" height=\"6\" fill=\"" +
         colour + "\" fill-opacity=\"" + opacity + "\"/><line x1=\"0\" y1=\"0\" x2=\"0\" "
         "y2=\"6\" stroke=\"#ffffff\" stroke-width=\"2\"/></pattern>\n";
}

// The striped fills the picture uses; none for a plan of at most ten creditors that finishes.
std::string Patterns(const PayoffPicture& picture) {
  std::string patterns;
  for (std::size_t row = kColourCount; row < picture.balances.size(); ++row) {
    patterns += StripedPattern(AreaPatternId(row), kStripeAngles[row / kColourCount - 1],
                               AreaColour(row), "0.6");
  }
  if (picture.plan_undetermined) {
    patterns += StripedPattern(kStillOwedPattern, "45", kPlanLineColour, "1");
  }
  return patterns.empty() ? "" : "<defs>\n" + patterns + "</defs>\n";
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

struct Scale {
  int points;
  Money top;
  double X(double point) const { return kPlotLeft + point * (kPlotRight - kPlotLeft) / points; }
  double Y(Money value) const { return kPlotBottom - value / top * (kPlotBottom - kPlotTop); }
  std::string Point(int point, Money value) const {
    return Number(X(point)) + "," + Number(Y(value));
  }
};

std::string Text(double x, double y, const std::string& text, const std::string& attributes) {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\"" + attributes + ">" +
         XmlEscaped(text) + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& stroke,
                 const std::string& attributes = "") {
  return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
         "\" y2=\"" + Number(y2) + "\" stroke=\"" + stroke + "\"" + attributes + "/>\n";
}

// The top edge of each creditor's area: its balance on top of those of higher priority.
std::vector<std::vector<Money>> StackTops(const PayoffPicture& picture) {
  std::vector<std::vector<Money>> tops;
  std::vector<Money> below(picture.with_plan.size(), 0);
  for (const std::vector<Money>& balances : picture.balances) {
    std::vector<Money> above = below;
    for (std::size_t point = 0; point < balances.size(); ++point) {
      above[point] = below[point] + balances[point];
    }
    tops.push_back(above);
    below = above;
  }
  return tops;
}

// Each creditor's area: its top edge forward in month order, the top of the area below back.
std::string StackedAreas(const std::vector<std::vector<Money>>& tops, const Scale& scale) {
  std::string areas;
  for (std::size_t row = 0; row < tops.size(); ++row) {
    const std::vector<Money>& above = tops[row];
    std::string path;
    for (std::size_t point = 0; point < above.size(); ++point) {
      path += (point == 0 ? "M" : " L") + scale.Point(static_cast<int>(point), above[point]);
    }
    for (std::size_t point = above.size(); point-- > 0;) {
      path += " L" + scale.Point(static_cast<int>(point), row == 0 ? 0 : tops[row - 1][point]);
    }
    areas += "<path class=\"creditor\" d=\"" + path + " Z\"" + AreaFill(row) + "/>\n";
  }
  return areas;
}

std::string Polyline(const std::vector<Money>& line, int last_point, const Scale& scale,
                     const std::string& name, const std::string& style) {
  std::string points;
  for (int point = 0; point <= last_point; ++point) {
    points += (point == 0 ? "" : " ") + scale.Point(point, line[static_cast<std::size_t>(point)]);
  }
  return "<polyline class=\"" + name + "\" points=\"" + points + "\" fill=\"none\"" + style +
         "/>\n";
}

// The segments a line drawn through the points up to `last_point` is made of.
void AddSegments(const std::vector<Money>& line, int last_point, const Scale& scale,
                 std::vector<Segment>& segments) {
  for (int point = 1; point <= last_point; ++point) {
    segments.push_back({scale.X(point - 1), scale.Y(line[static_cast<std::size_t>(point - 1)]),
                        scale.X(point), scale.Y(line[static_cast<std::size_t>(point)])});
  }
}

std::string DollarAxis(const Scale& scale, Money step, int ticks,
                       std::vector<Segment>& segments) {
  std::string axis;
  for (int tick = 0; tick <= ticks; ++tick) {
    const double y = scale.Y(step * tick);
    axis += Line(kPlotLeft, y, kPlotRight, y, tick == 0 ? "#000000" : "#dddddd");
    segments.push_back({kPlotLeft, y, kPlotRight, y});
    axis += Text(kPlotLeft - 8, y + 4, DollarLabel(step * tick), " text-anchor=\"end\"");
  }
  const double middle = (kPlotTop + kPlotBottom) / 2;
  axis += Text(20, middle, "Total owed",
               " text-anchor=\"middle\" transform=\"rotate(-90 20 " + Number(middle) + ")\"");
  return axis;
}

// Every tick has its label, centred under it; the last one, near the right edge, ends before
// the picture's edge instead.
std::string MonthAxis(const PayoffPicture& picture, const Scale& scale) {
  std::string axis = Line(kPlotLeft, kPlotTop, kPlotLeft, kPlotBottom, "#000000");
  const int step =
      MonthStep(scale.points, static_cast<int>(kPlotRight - kPlotLeft), kMonthLabelGap);
  for (int point = 0; point <= scale.points; point += step) {
    const double x = scale.X(point);
    axis += Line(x, kPlotBottom, x, kPlotBottom + 5, "#000000");
    const std::string label = picture.calendar.ShortName(picture.MonthIndexOf(point + 1));
    if (x + SansTextWidth(label, kFontSize) / 2 <= kWidth - kEdgeMargin) {
      axis += Text(x, kPlotBottom + 20, label, " text-anchor=\"middle\"");
    } else {
      axis += Text(kWidth - kEdgeMargin, kPlotBottom + 20, label, " text-anchor=\"end\"");
    }
  }
  axis += Text((kPlotLeft + kPlotRight) / 2, kPlotBottom + 42, "Month", " text-anchor=\"middle\"");
  return axis;
}

std::string PlanLegendText(const PayoffPicture& picture) {
  if (picture.plan_undetermined) {
    return "With the plan: debts remain after month " +
           std::to_string(picture.MonthIndexOf(picture.plan_months));
  }
  return "With the plan: debt free after " + MonthsText(picture.PlanMonths());
}

std::string MinimumLegendText(const PayoffPicture& picture) {
  const std::string name = "Minimum payments only" + picture.baseline_note + ": ";
  if (picture.minimum_only_undetermined) {
    return name + "more than " + MonthsText(static_cast<int>(kUndeterminedMonths));
  }
  return name + MonthsText(picture.MinimumOnlyMonths());
}

// A label inside the plot: the first of the places tried where no line strikes through it and
// no other label covers it; it then keeps its place from the labels placed after it.
struct PlotLabels {
  std::vector<Segment> lines;
  std::vector<Box> taken;

  struct Place {
    double x, baseline;
    bool right_aligned;
  };
  std::string Put(const std::string& text, const std::vector<Place>& places,
                  const std::string& colour) {
    std::vector<Box> boxes;
    for (const Place& place : places) {
      boxes.push_back(TextBox(text, place.x, place.baseline, kFontSize, place.right_aligned));
    }
    const std::size_t chosen = ClearCandidate(boxes, kPlot, lines, taken);
    taken.push_back(boxes[chosen]);
    const Place& place = places[chosen];
    return Text(place.x, place.baseline, text,
                std::string(place.right_aligned ? " text-anchor=\"end\"" : "") + " fill=\"" +
                    colour + "\"");
  }
};

// Baselines from `first` on, `kLabelStep` apart, while they stay in the plot: downwards for a
// positive `direction`, upwards for a negative one.
std::vector<double> Baselines(double first, int direction) {
  std::vector<double> baselines;
  for (double y = first; y > kPlotTop && y < kPlotBottom + kFontSize; y += direction * kLabelStep) {
    baselines.push_back(y);
  }
  return baselines;
}

// A plan that cannot finish: a striped column at its last month as high as what is still owed
// then, with the amount beside it (right of the column, else left of it above the plan).
std::string StillOwedColumn(const PayoffPicture& picture, const Scale& scale, PlotLabels& labels) {
  if (!picture.plan_undetermined) return "";
  const Money owed = picture.with_plan.back();
  double left = scale.X(picture.PlanMonths());
  if (left + kStillOwedWidth > kPlotRight) left -= kStillOwedWidth;
  const double right = left + kStillOwedWidth, top = scale.Y(owed);
  std::string column = "<rect class=\"still-owed\" x=\"" + Number(left) + "\" y=\"" + Number(top) +
                       "\" width=\"" + Number(kStillOwedWidth) + "\" height=\"" +
                       Number(kPlotBottom - top) + "\" fill=\"url(#" + kStillOwedPattern +
                       ")\" stroke=\"" + kPlanLineColour + "\"/>\n";
  labels.lines.push_back({left, top, right, top});
  labels.lines.push_back({left, top, left, kPlotBottom});
  labels.lines.push_back({right, top, right, kPlotBottom});
  std::vector<PlotLabels::Place> places;
  const double below_top = top + kLabelGap + kFontSize;
  for (double y : Baselines(below_top, 1)) places.push_back({right + kLabelGap, y, false});
  for (double y : Baselines(below_top - kLabelStep, -1)) {
    places.push_back({right + kLabelGap, y, false});
  }
  for (double y : Baselines(top - kLabelGap - 3, -1)) {
    places.push_back({left - kLabelGap, y, true});
  }
  return column + labels.Put("$" + AmountText(owed) + " still owed", places, kPlanLineColour);
}

// The minimum payments line cut at the right edge: what it still owes there, at the edge, as
// near the line's end as nothing strikes through it.
std::string CutLineLabel(const PayoffPicture& picture, const Scale& scale, PlotLabels& labels) {
  if (!picture.MinimumLineCut()) return "";
  const Money owed = picture.OwedWhereMinimumLineEnds();
  const double end = scale.Y(owed);
  const double x = kPlotRight - kLabelGap;
  std::vector<PlotLabels::Place> places;
  const std::vector<double> below = Baselines(end + kLabelGap + kFontSize, 1);
  const std::vector<double> above = Baselines(end - kLabelGap - 3, -1);
  for (std::size_t i = 0; i < std::max(below.size(), above.size()); ++i) {
    if (i < below.size()) places.push_back({x, below[i], true});
    if (i < above.size()) places.push_back({x, above[i], true});
  }
  return labels.Put("$" + AmountText(owed) + " still owed", places, kMinimumLineColour);
}

struct Spot {
  double x, y;
};

enum class Swatch : uint8_t { kPlanLine, kMinimumLine, kArea };

struct LegendEntry {
  std::string text;
  Swatch swatch;
  std::size_t row = 0;  // the creditor of an area's entry
  Spot spot{};          // where the swatch starts, at the height of the text's middle
};

// Each entry as wide as its swatch and its text measured in the font; an entry that would
// pass the right margin starts the next row.
void LayOut(std::vector<LegendEntry>& entries) {
  Spot next{kLegendLeft, kLegendTop};
  for (LegendEntry& entry : entries) {
    const double width = kSwatchWidth + kTextGap + SansTextWidth(entry.text, kFontSize);
    if (next.x > kLegendLeft && next.x + width > kLegendRight) {
      next = {kLegendLeft, next.y + kLegendRowHeight};
    }
    entry.spot = next;
    next.x += width + kEntryGap;
  }
}

// The two lines, then the creditors in the order their areas are stacked as the eye meets them,
// from the top of the stack down.
std::vector<LegendEntry> LegendOf(const PayoffPicture& picture) {
  std::vector<LegendEntry> entries{{PlanLegendText(picture), Swatch::kPlanLine},
                                   {MinimumLegendText(picture), Swatch::kMinimumLine}};
  for (std::size_t row = picture.names.size(); row-- > 0;) {
    entries.push_back({std::to_string(row + 1) + ". " + picture.names[row], Swatch::kArea, row});
  }
  LayOut(entries);
  return entries;
}

std::string Legend(const std::vector<LegendEntry>& entries) {
  std::string legend;
  for (const LegendEntry& entry : entries) {
    const Spot spot = entry.spot;
    switch (entry.swatch) {
      case Swatch::kPlanLine:
        legend += Line(spot.x, spot.y, spot.x + kSwatchWidth, spot.y, kPlanLineColour, kLineWidth);
        break;
      case Swatch::kMinimumLine:
        legend += Line(spot.x, spot.y, spot.x + kSwatchWidth, spot.y, kMinimumLineColour,
                       std::string(kLineWidth) + kDashes);
        break;
      case Swatch::kArea:
        legend += "<rect x=\"" + Number(spot.x) + "\" y=\"" + Number(spot.y - 6) +
                  "\" width=\"20\" height=\"12\"" + AreaFill(entry.row) + "/>\n";
        break;
    }
    legend += Text(spot.x + kSwatchWidth + kTextGap, spot.y + 4, entry.text, " class=\"legend\"");
  }
  return legend;
}

std::string SavingsNote(const PayoffPicture& picture) {
  const std::string saved =
      "Interest saved against minimum payments only" + picture.baseline_note + ": ";
  if (picture.plan_undetermined) {
    return saved + "undetermined, debts remain after " +
           picture.calendar.ShortName(picture.MonthIndexOf(picture.PlanMonths()));
  }
  if (picture.minimum_only_undetermined) {
    return saved + "undetermined, minimum payments only take more than " +
           MonthsText(static_cast<int>(kUndeterminedMonths));
  }
  return saved + "$" + AmountText(picture.savings);
}

}  // namespace

std::string XmlEscaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string SvgChart(const PayoffPicture& picture) {
  const Money step = DollarStep(picture.HighestOwed(), kDollarSteps);
  const int ticks = TicksToReach(picture.HighestOwed(), step);
  const Scale scale{picture.DrawnMonths(), step * ticks};
  const std::vector<LegendEntry> legend = LegendOf(picture);
  const int height = static_cast<int>(legend.back().spot.y + kLegendRowHeight + 10);
  const std::string title =
      "Payoff with " + picture.strategy + ", pledge $" + AmountText(picture.pledge) + " a month";
  const std::vector<std::vector<Money>> tops = StackTops(picture);

  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      std::to_string(kWidth) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
      std::to_string(kWidth) + " " + std::to_string(height) +
      "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n";
  svg += "<title>" + XmlEscaped(title) + "</title>\n";
  svg += Patterns(picture);
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += Text(kWidth / 2.0, 28, title, " text-anchor=\"middle\" font-size=\"18\"");
  svg += Text(kWidth / 2.0, 50, SavingsNote(picture), " text-anchor=\"middle\"");
  PlotLabels labels;
  svg += DollarAxis(scale, step, ticks, labels.lines);
  svg += StackedAreas(tops, scale);
  for (const std::vector<Money>& top : tops) {
    AddSegments(top, static_cast<int>(top.size()) - 1, scale, labels.lines);
  }
  const double plan_end = scale.X(picture.PlanMonths());
  labels.lines.push_back({plan_end, scale.Y(picture.with_plan.back()), plan_end, kPlotBottom});
  svg += Polyline(picture.with_plan, picture.PlanMonths(), scale, "plan",
                  " stroke=\"" + std::string(kPlanLineColour) + "\"" + kLineWidth);
  svg += Polyline(picture.minimum_only, picture.DrawnMinimumMonths(), scale, "minimum-only",
                  " stroke=\"" + std::string(kMinimumLineColour) + "\"" + kLineWidth + kDashes);
  AddSegments(picture.minimum_only, picture.DrawnMinimumMonths(), scale, labels.lines);
  svg += StillOwedColumn(picture, scale, labels);
  svg += CutLineLabel(picture, scale, labels);
  svg += MonthAxis(picture, scale);
  svg += Legend(legend);
  return svg + "</svg>\n";
}
