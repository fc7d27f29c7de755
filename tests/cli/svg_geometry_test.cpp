// The SVG chart checked by its geometry, measured in the font it names: no text is struck
// through by a line or covered by another text, every month tick has its label, and 30
// creditors are 30 fills a reader can tell apart, listed in the legend as they are stacked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/command_fixture.h"
#include "cli/svg_picture.h"

namespace command_test {
namespace {

struct TextBox {
  std::string text;
  double left, top, right, bottom;
};

struct Segment {
  Point from, to;
};

double Number(xmlNode* node, const char* name) {
  const std::string value = SvgPicture::Attribute(node, name);
  return value.empty() ? 0 : std::stod(value);
}

// Liang-Barsky: the part of the segment inside the box is not empty.
bool Crosses(const Segment& s, const TextBox& box) {
  const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {s.from.x - box.left, box.right - s.from.x, s.from.y - box.top,
                      box.bottom - s.from.y};
  double low = 0, high = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) low = std::max(low, t);
    if (p[i] > 0) high = std::min(high, t);
  }
  return low <= high;
}

bool Overlap(const TextBox& a, const TextBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class SvgGeometryTest : public CommandTest {
 protected:
  SvgPicture Chart(const Plan& plan, const std::vector<std::string>& options = {}) {
    WritePlan("plan.tql", plan);
    std::vector<std::string> arguments{"chart", "--svg", "plan.svg"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back("plan.tql");
    EXPECT_EQ(Run(arguments).exit_code, 0);
    const std::vector<uint8_t> bytes = TemporaryDirectory::ReadBytes("plan.svg");
    return SvgPicture(std::string(bytes.begin(), bytes.end()));
  }

  // Every text's box: its advance widths, from the font's ascent above the baseline to its
  // descent below, placed by its anchor and turned as its transform turns it.
  std::vector<TextBox> TextBoxes(const SvgPicture& svg) const {
    std::vector<TextBox> boxes;
    for (xmlNode* node : svg.Find("//s:text")) {
      const std::string text = SvgPicture::Content(node);
      const double size =
          SvgPicture::Attribute(node, "font-size").empty() ? 12 : Number(node, "font-size");
      const double width = ruler.Width(text) * size / 12;
      const double x = Number(node, "x"), y = Number(node, "y");
      const std::string anchor = SvgPicture::Attribute(node, "text-anchor");
      const double left = anchor == "end" ? x - width : anchor == "middle" ? x - width / 2 : x;
      TextBox box{text, left, y - ruler.Ascent() * size / 12, left + width,
                  y + ruler.Descent() * size / 12};
      if (SvgPicture::Attribute(node, "transform").rfind("rotate(-90 ", 0) == 0) {
        // A quarter turn to the left about the text's own anchor point (x, y).
        box = {text, x + (box.top - y), y - (box.right - x), x + (box.bottom - y),
               y - (box.left - x)};
      }
      boxes.push_back(box);
    }
    return boxes;
  }

  // Every line drawn, outside the fill patterns: lines, polylines, the areas' outlines and the
  // edges of rectangles drawn as marks.
  static std::vector<Segment> Segments(const SvgPicture& svg) {
    std::vector<Segment> segments;
    for (xmlNode* node : svg.Find("//s:line[not(ancestor::s:defs)]")) {
      segments.push_back(
          {{Number(node, "x1"), Number(node, "y1")}, {Number(node, "x2"), Number(node, "y2")}});
    }
    auto add_path = [&](const std::vector<Point>& points, bool closed) {
      for (std::size_t i = 1; i < points.size(); ++i)
        segments.push_back({points[i - 1], points[i]});
      if (closed && points.size() > 2) segments.push_back({points.back(), points.front()});
    };
    for (xmlNode* node : svg.Find("//s:polyline")) {
      add_path(PointsOf(SvgPicture::Attribute(node, "points")), false);
    }
    for (xmlNode* node : svg.Find("//s:path")) {
      add_path(PointsOf(SvgPicture::Attribute(node, "d")), true);
    }
    for (xmlNode* node : svg.Find("//s:rect[@class='still-owed']")) {
      const double x = Number(node, "x"), y = Number(node, "y");
      const double w = Number(node, "width"), h = Number(node, "height");
      add_path({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, true);
    }
    return segments;
  }

  void ExpectEveryTextClear(const SvgPicture& svg) const {
    const std::vector<TextBox> boxes = TextBoxes(svg);
    const std::vector<Segment> segments = Segments(svg);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (const Segment& s : segments) {
        EXPECT_FALSE(Crosses(s, boxes[i]))
            << "\"" << boxes[i].text << "\" struck by the line from " << s.from.x << "," << s.from.y
            << " to " << s.to.x << "," << s.to.y;
      }
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(Overlap(boxes[i], boxes[j]))
            << "\"" << boxes[i].text << "\" and \"" << boxes[j].text << "\"";
      }
    }
  }

  // The month ticks hang 5 pixels below the plot's bottom line at 390; their labels' baseline
  // is at 410.
  void ExpectEveryTickLabelled(const SvgPicture& svg) const {
    std::vector<TextBox> labels;
    for (const TextBox& box : TextBoxes(svg)) {
      if (box.bottom > 405 && box.top < 410) labels.push_back(box);
    }
    const std::vector<xmlNode*> ticks = svg.Find("//s:line[@y1='390.0' and @y2='395.0']");
    ASSERT_GE(ticks.size(), 2u);
    std::set<std::string> used;
    for (xmlNode* tick : ticks) {
      const double x = Number(tick, "x1");
      int under = 0;
      for (const TextBox& label : labels) {
        if (label.left <= x && x <= label.right) {
          ++under;
          used.insert(label.text);
        }
      }
      EXPECT_EQ(under, 1) << "the tick at " << x;
    }
    EXPECT_EQ(used.size(), ticks.size()) << "one label a tick";
  }

  FontRuler ruler;
};

// Thirty creditors for the fill test; their balances shrink so that every area shows.
Plan ThirtyCreditors() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (int i = 1; i <= 30; ++i) list.push_back("Creditor " + std::to_string(i));
    return list;
  }();
  Plan plan = MakePlan({}, {kHighestRate, 1, 1, 500});
  for (int i = 1; i <= 30; ++i) {
    AddCreditor(plan, {names[static_cast<std::size_t>(i - 1)].c_str(), 30.0 - i * 0.5,
                       2000.0 + 100 * i, 60});
  }
  return plan;
}

TEST_F(SvgGeometryTest, NoTextIsStruckThroughOrCoveredAndEveryTickHasItsLabel) {
  ASSERT_TRUE(ruler.Ready());
  struct Case {
    const char* what;
    Plan plan;
    std::vector<std::string> options;
  };
  const Case cases[] = {
      // The minimum payments line is cut at the right edge, falling to its label.
      {"a plan that finishes early", WorkedExample(), {}},
      // Both lines flat at the top of the plot: the plan's still-owed column and the cut line's
      // label must both find room.
      {"nothing is ever paid off", MakePlan({{"A", 18, 10000, 150}}), {}},
      {"a plan that cannot finish below a falling line",
       MakePlan({{"Home", 6.5, 90000, 700}}, {kHighestRate, 1, 1, 100}),
       {}},
      {"the same on fixed payments",
       MakePlan({{"Home", 6.5, 90000, 700}}, {kHighestRate, 1, 1, 100}),
       {"--baseline", "fixed"}},
      {"four debts", FourDebts(), {}},
      {"thirty creditors", ThirtyCreditors(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SvgPicture svg = Chart(c.plan, c.options);
    ASSERT_TRUE(svg.Parsed());
    ExpectEveryTextClear(svg);
    ExpectEveryTickLabelled(svg);
  }
}

// A plan that cannot finish ends in a column as high as what is still owed, with the amount.
TEST_F(SvgGeometryTest, AnUnfinishedPlanShowsWhatItStillOwesAtItsLastMonth) {
  const SvgPicture svg = Chart(MakePlan({{"Home", 6.5, 90000, 700}}, {kHighestRate, 1, 1, 100}));
  const std::vector<xmlNode*> columns = svg.Find("//s:rect[@class='still-owed']");
  ASSERT_EQ(columns.size(), 1u);
  const std::vector<Point> plan_line =
      PointsOf(SvgPicture::Attribute(svg.Find("//s:polyline[@class='plan']")[0], "points"));
  EXPECT_DOUBLE_EQ(Number(columns[0], "x"), plan_line.back().x) << "at the plan's last month";
  EXPECT_DOUBLE_EQ(Number(columns[0], "y"), plan_line.back().y) << "as high as what is owed";
  EXPECT_DOUBLE_EQ(Number(columns[0], "y") + Number(columns[0], "height"), 390.0);
  const std::vector<std::string> texts = svg.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "$62,571.51 still owed"), texts.end());
  // A plan that finishes has no such column.
  EXPECT_TRUE(Chart(WorkedExample()).Find("//s:rect[@class='still-owed']").empty());
}

// The fill of an area: its colour, and the stripes' angle of a patterned one.
std::string LookOf(const SvgPicture& svg, xmlNode* node) {
  const std::string fill = SvgPicture::Attribute(node, "fill");
  if (fill.rfind("url(#", 0) != 0) return fill + " solid";
  const std::string id = fill.substr(5, fill.size() - 6);
  const std::vector<xmlNode*> patterns = svg.Find(("//s:defs/s:pattern[@id='" + id + "']").c_str());
  if (patterns.size() != 1) return "missing " + id;
  const std::vector<xmlNode*> ground =
      svg.Find(("//s:defs/s:pattern[@id='" + id + "']/s:rect").c_str());
  if (ground.size() != 1) return "no ground in " + id;
  return SvgPicture::Attribute(ground[0], "fill") + " " +
         SvgPicture::Attribute(patterns[0], "patternTransform");
}

int Channel(const std::string& colour, int at) {
  return std::stoi(colour.substr(1 + 2 * static_cast<std::size_t>(at), 2), nullptr, 16);
}

TEST_F(SvgGeometryTest, ThirtyCreditorsAreThirtyFillsListedAsTheyAreStacked) {
  const SvgPicture svg = Chart(ThirtyCreditors());
  const std::vector<xmlNode*> areas = svg.Find("//s:path[@class='creditor']");
  ASSERT_EQ(areas.size(), 30u);
  std::vector<std::string> looks;
  std::set<std::string> colours;
  for (xmlNode* area : areas) {
    looks.push_back(LookOf(svg, area));
    colours.insert(looks.back().substr(0, 7));
  }
  EXPECT_EQ(std::set<std::string>(looks.begin(), looks.end()).size(), 30u)
      << "every creditor's fill differs in colour or stripes";
  for (const std::string& look : looks) EXPECT_EQ(look.find("missing"), std::string::npos);
  // Fills of one colour differ by their stripes; fills of different colours differ plainly.
  for (const std::string& a : colours) {
    for (const std::string& b : colours) {
      if (a >= b) continue;
      double distance = 0;
      for (int at = 0; at < 3; ++at) distance += std::pow(Channel(a, at) - Channel(b, at), 2);
      EXPECT_GT(std::sqrt(distance), 50) << a << " and " << b;
    }
  }
  // The legend lists the areas from the top of the stack down: the last drawn area first.
  const std::vector<xmlNode*> swatches = svg.Find("//s:rect[@height='12']");
  const std::vector<xmlNode*> texts = svg.Find("//s:text[@class='legend']");
  ASSERT_EQ(swatches.size(), 30u);
  ASSERT_EQ(texts.size(), 32u);  // the two lines, then the creditors
  for (std::size_t i = 0; i < 30; ++i) {
    EXPECT_EQ(LookOf(svg, swatches[i]), looks[29 - i]) << i;
    EXPECT_EQ(SvgPicture::Content(texts[2 + i]),
              std::to_string(30 - i) + ". Creditor " + std::to_string(30 - i));
  }
}

}  // namespace
}  // namespace command_test
