#include "cli/svg_chart.h"

#include <iterator>
#include <cstdio>

#include "answers/output_text.h"
#include "cli/axis_ticks.h"
#include "cli/legend_text_width.h"
#include "engine/normal_profile.h"

namespace {

constexpr int kWidth = 800;
constexpr double kPlotLeft = 100, kPlotRight = 780, kPlotTop = 70, kPlotBottom = 390;
constexpr int kDollarSteps = 4;
constexpr int kMonthLabelGap = 70;  // pixels
constexpr double kFontSize = 12;
// Legend entries run left to right and wrap: a 20-pixel swatch, its text 6 pixels after it, and
// 18 pixels before the next entry.
constexpr double kLegendLeft = 20, kLegendRight = kWidth - 20, kLegendTop = 450;
constexpr double kLegendRowHeight = 20, kSwatchWidth = 20, kTextGap = 6, kEntryGap = 18;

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

std::string DollarAxis(const Scale& scale, Money step, int ticks) {
  std::string axis;
  for (int tick = 0; tick <= ticks; ++tick) {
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
  if (picture.plan_undetermined) {
    return "With the plan: debts remain after month " +
           std::to_string(picture.MonthIndexOf(picture.plan_months));
  }
  return "With the plan: debt free after " + MonthsText(picture.PlanMonths());
}

std::string MinimumLegendText(const PayoffPicture& picture) {
  if (picture.minimum_only_undetermined) {
    return "Minimum payments only: more than " +
           MonthsText(static_cast<int>(kUndeterminedMonths));
  }
  return "Minimum payments only: " + MonthsText(picture.MinimumOnlyMonths());
}

// The minimum payments line cut at the right edge: what it still owes there, above its end.
std::string CutLineLabel(const PayoffPicture& picture, const Scale& scale) {
  if (!picture.MinimumLineCut()) return "";
  const Money owed = picture.OwedWhereMinimumLineEnds();
  return Text(kPlotRight, scale.Y(owed) - 6, "$" + AmountText(owed) + " still owed",
              " text-anchor=\"end\" fill=\"" + std::string(kMinimumLineColour) + "\"");
}

struct Spot {
  double x, y;
};

struct LegendEntry {
  std::string text;
  Spot spot;  // where the swatch starts, at the height of the text's middle
};

// Each entry as wide as its swatch and its text measured in the font; an entry that would
// pass the right margin starts the next row.
std::vector<LegendEntry> LaidOutLegend(const std::vector<std::string>& texts) {
  std::vector<LegendEntry> entries;
  Spot next{kLegendLeft, kLegendTop};
  for (const std::string& text : texts) {
    const double width = kSwatchWidth + kTextGap + SansTextWidth(text, kFontSize);
    if (next.x > kLegendLeft && next.x + width > kLegendRight) {
      next = {kLegendLeft, next.y + kLegendRowHeight};
    }
    entries.push_back({text, next});
    next.x += width + kEntryGap;
  }
  return entries;
}

std::vector<LegendEntry> LegendOf(const PayoffPicture& picture) {
  std::vector<std::string> texts{PlanLegendText(picture), MinimumLegendText(picture)};
  for (std::size_t row = 0; row < picture.names.size(); ++row) {
    texts.push_back(std::to_string(row + 1) + ". " + picture.names[row]);
  }
  return LaidOutLegend(texts);
}

std::string Legend(const std::vector<LegendEntry>& entries) {
  std::string legend;
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    const Spot spot = entries[entry].spot;
    if (entry == 0) {
      legend += Line(spot.x, spot.y, spot.x + kSwatchWidth, spot.y, kPlanLineColour, kLineWidth);
    } else if (entry == 1) {
      legend += Line(spot.x, spot.y, spot.x + kSwatchWidth, spot.y, kMinimumLineColour,
                     std::string(kLineWidth) + kDashes);
    } else {
      legend += "<rect x=\"" + Number(spot.x) + "\" y=\"" + Number(spot.y - 6) +
                "\" width=\"20\" height=\"12\" fill=\"" + AreaColour(entry - 2) +
                "\" fill-opacity=\"0.6\"/>\n";
    }
    legend += Text(spot.x + kSwatchWidth + kTextGap, spot.y + 4, entries[entry].text,
                   " class=\"legend\"");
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
  const int ticks = TicksToReach(picture.HighestOwed(), step);
  const Scale scale{picture.DrawnMonths(), step * ticks};
  const std::vector<LegendEntry> legend = LegendOf(picture);
  const int height = static_cast<int>(legend.back().spot.y + kLegendRowHeight + 10);
  const std::string title =
      "Payoff with " + picture.strategy + ", pledge $" + AmountText(picture.pledge) + " a month";

  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      std::to_string(kWidth) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
      std::to_string(kWidth) + " " + std::to_string(height) +
      "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n";
  svg += "<title>" + XmlEscaped(title) + "</title>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += Text(kWidth / 2.0, 28, title, " text-anchor=\"middle\" font-size=\"18\"");
  svg += Text(kWidth / 2.0, 50, SavingsNote(picture), " text-anchor=\"middle\"");
  svg += DollarAxis(scale, step, ticks);
  svg += StackedAreas(picture, scale);
  svg += Polyline(picture.with_plan, picture.PlanMonths(), scale, "plan",
                  " stroke=\"" + std::string(kPlanLineColour) + "\"" + kLineWidth);
  svg += Polyline(picture.minimum_only, picture.DrawnMinimumMonths(), scale, "minimum-only",
                  " stroke=\"" + std::string(kMinimumLineColour) + "\"" + kLineWidth + kDashes);
  svg += CutLineLabel(picture, scale);
  svg += MonthAxis(picture, scale);
  svg += Legend(legend);
  return svg + "</svg>\n";
}
