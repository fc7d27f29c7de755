#include "cli/svg_chart.h"

#include <iterator>
#include <cstdio>

#include "cli/axis_ticks.h"
#include "cli/output_text.h"

namespace {

constexpr int kWidth = 800;
constexpr double kPlotLeft = 100, kPlotRight = 780, kPlotTop = 70, kPlotBottom = 390;
constexpr int kDollarSteps = 4;
constexpr int kMonthLabelGap = 70;  // pixels
constexpr double kLegendTop = 450, kLegendRowHeight = 20, kLegendColumnWidth = 245;
constexpr int kLegendColumns = 3;

const char* const kPlanLineColour = "#1a1a1a";
const char* const kMinimumLineColour = "#d62728";
const char* const kLineWidth = " stroke-width=\"2\"";
const char* const kDashes = " stroke-dasharray=\"6 4\"";
// Creditors' areas, from the highest priority up; a long list starts the colours again.
const char* const kAreaColours[] = {"#4e79a7", "#f28e2b", "#59a14f", "#b07aa1", "#edc948",
                                    "#76b7b2", "#ff9da7", "#9c755f", "#bab0ac", "#e15759"};

const char* AreaColour(std::size_t row) { return kAreaColours[row % std::size(kAreaColours)]; }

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

// Each creditor's balance stacked on those of higher priority: the top edge forward in month
// order, the bottom edge back.
std::string StackedAreas(const PayoffPicture& picture, const Scale& scale) {
  std::string areas;
  std::vector<Money> below(picture.with_plan.size(), 0);
  for (std::size_t row = 0; row < picture.balances.size(); ++row) {
    const std::vector<Money>& balances = picture.balances[row];
    std::string path;
    std::vector<Money> above = below;
    for (std::size_t point = 0; point < balances.size(); ++point) {
      above[point] = below[point] + balances[point];
      path += (point == 0 ? "M" : " L") + scale.Point(static_cast<int>(point), above[point]);
    }
    for (std::size_t point = balances.size(); point-- > 0;) {
      path += " L" + scale.Point(static_cast<int>(point), below[point]);
    }
    areas += "<path class=\"creditor\" d=\"" + path + " Z\" fill=\"" + AreaColour(row) +
             "\" fill-opacity=\"0.6\"/>\n";
    below = above;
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

std::string DollarAxis(const Scale& scale, Money step) {
  std::string axis;
  for (int tick = 0; tick <= kDollarSteps; ++tick) {
    const double y = scale.Y(step * tick);
    axis += Line(kPlotLeft, y, kPlotRight, y, tick == 0 ? "#000000" : "#dddddd");
    axis += Text(kPlotLeft - 8, y + 4, DollarLabel(step * tick), " text-anchor=\"end\"");
  }
  const double middle = (kPlotTop + kPlotBottom) / 2;
  axis += Text(20, middle, "Total owed",
               " text-anchor=\"middle\" transform=\"rotate(-90 20 " + Number(middle) + ")\"");
  return axis;
}

std::string MonthAxis(const PayoffPicture& picture, const Scale& scale) {
  std::string axis = Line(kPlotLeft, kPlotTop, kPlotLeft, kPlotBottom, "#000000");
  const int step =
      MonthStep(scale.points, static_cast<int>(kPlotRight - kPlotLeft), kMonthLabelGap);
  for (int point = 0; point <= scale.points; point += step) {
    const double x = scale.X(point);
    axis += Line(x, kPlotBottom, x, kPlotBottom + 5, "#000000");
    // A label centred on a tick near the right edge would be cut off by the picture's edge.
    if (x + kMonthLabelGap / 2.0 > kWidth) continue;
    axis += Text(x, kPlotBottom + 20, picture.calendar.ShortName(picture.MonthIndexOf(point + 1)),
                 " text-anchor=\"middle\"");
  }
  axis += Text((kPlotLeft + kPlotRight) / 2, kPlotBottom + 42, "Month", " text-anchor=\"middle\"");
  return axis;
}

std::string PlanLegendText(const PayoffPicture& picture) {
  if (picture.plan_undetermined) return "With the plan: debts remain after month 72";
  return "With the plan: debt free after " + MonthsText(picture.PlanMonths());
}

std::string MinimumLegendText(const PayoffPicture& picture) {
  if (picture.minimum_only_undetermined) return "Minimum payments only: never paid off";
  return "Minimum payments only: " + MonthsText(picture.MinimumOnlyMonths());
}

struct Spot {
  double x, y;
};

// Where a legend entry's mark starts: entries fill the rows from left to right.
Spot LegendSpot(int entry) {
  return {20 + (entry % kLegendColumns) * kLegendColumnWidth,
          kLegendTop + (entry / kLegendColumns) * kLegendRowHeight};
}

std::string LegendText(int entry, const std::string& text) {
  const Spot spot = LegendSpot(entry);
  return Text(spot.x + 26, spot.y + 4, text, "");
}

std::string Legend(const PayoffPicture& picture) {
  const Spot plan = LegendSpot(0), minimum = LegendSpot(1);
  std::string legend = Line(plan.x, plan.y, plan.x + 20, plan.y, kPlanLineColour, kLineWidth) +
                       LegendText(0, PlanLegendText(picture)) +
                       Line(minimum.x, minimum.y, minimum.x + 20, minimum.y, kMinimumLineColour,
                            std::string(kLineWidth) + kDashes) +
                       LegendText(1, MinimumLegendText(picture));
  for (std::size_t row = 0; row < picture.names.size(); ++row) {
    const int entry = static_cast<int>(row) + 2;
    const Spot spot = LegendSpot(entry);
    legend += "<rect x=\"" + Number(spot.x) + "\" y=\"" + Number(spot.y - 6) +
              "\" width=\"20\" height=\"12\" fill=\"" + AreaColour(row) +
              "\" fill-opacity=\"0.6\"/>\n" +
              LegendText(entry, std::to_string(row + 1) + ". " + picture.names[row]);
  }
  return legend;
}

std::string SavingsNote(const PayoffPicture& picture) {
  if (picture.plan_undetermined) {
    return "Interest saved against minimum payments only: undetermined, debts remain after " +
           picture.calendar.ShortName(picture.MonthIndexOf(picture.PlanMonths()));
  }
  return "Interest saved against minimum payments only: $" + AmountText(picture.savings);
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
  const Scale scale{picture.DrawnMonths(), step * kDollarSteps};
  const int legend_entries = static_cast<int>(picture.names.size()) + 2;
  const int legend_rows = (legend_entries + kLegendColumns - 1) / kLegendColumns;
  const int height = static_cast<int>(kLegendTop + legend_rows * kLegendRowHeight + 10);
  const std::string title =
      "Payoff with " + picture.strategy + ", pledge $" + AmountText(picture.pledge) + " a month";

  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      std::to_string(kWidth) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
      std::to_string(kWidth) + " " + std::to_string(height) +
      "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  svg += "<title>" + XmlEscaped(title) + "</title>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += Text(kWidth / 2.0, 28, title, " text-anchor=\"middle\" font-size=\"18\"");
  svg += Text(kWidth / 2.0, 50, SavingsNote(picture), " text-anchor=\"middle\"");
  svg += DollarAxis(scale, step);
  svg += StackedAreas(picture, scale);
  svg += Polyline(picture.with_plan, picture.PlanMonths(), scale, "plan",
                  " stroke=\"" + std::string(kPlanLineColour) + "\"" + kLineWidth);
  svg += Polyline(picture.minimum_only, picture.DrawnMinimumMonths(), scale, "minimum-only",
                  " stroke=\"" + std::string(kMinimumLineColour) + "\"" + kLineWidth + kDashes);
  svg += MonthAxis(picture, scale);
  svg += Legend(picture);
  return svg + "</svg>\n";
}
