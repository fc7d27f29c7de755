// `thornquillet chart`: the payoff in the terminal, as an SVG picture and as CSV figures.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "cli/command_fixture.h"
#include "cli/svg_picture.h"
#include "engine/accelerated_plan.h"
#include "engine/normal_profile.h"

namespace command_test {
namespace {

class ChartCommandTest : public CommandTest {};

std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == ',') {
      fields.emplace_back();
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return fields;
}

// The month axis spans the plan's 7 months and as many again; the dollar axis ends at the first
// tick at or above the 1,500.00 owed.
TEST_F(ChartCommandTest, TheTerminalChartWithItsAxesAndLegend) {
  WritePlan("worked.tql", WorkedExample());
  const CommandRun run = Run({"chart", "worked.tql"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out,
            "Total still owed - Highest Annual Percentage Rate, pledge $100.00 a month\n"
            "$1,600 ┤\n"
            "       │▇▃⠤⣀\n"
            "       │███▄▁⠒⠤⣀\n"
            "       │█████▅▁ ⠉⠒⠤⢄⡀\n"
            "$1,200 ┤███████▆▂   ⠈⠉⠒⠤⣀⡀\n"
            "       │█████████▆▃      ⠈⠉⠒⠤⢄⣀\n"
            "       │███████████▇▃          ⠉⠑⠒⠤⢄⣀\n"
            "       │██████████████▄              ⠉⠑⠒⠢⠤⣀⡀\n"
            "  $800 ┤████████████████▄▁                 ⠈⠉⠑⠒⠢⠤⢄⣀⡀\n"
            "       │██████████████████▅▁                       ⠈⠉⠑⠒⠢⠤⠤⣀⣀⡀\n"
            "       │████████████████████▅▁                              ⠈⠉⠑⠒⠒⠢⠤⠤⣀⣀⣀  $422.64\n"
            "       │██████████████████████▆▂                                       ⠉⠉⠉⠒⠒⠒⠤⠤⠤\n"
            "  $400 ┤████████████████████████▆▂\n"
            "       │██████████████████████████▆▂\n"
            "       │████████████████████████████▇▃\n"
            "       │██████████████████████████████▇▅▄▃▂▁\n"
            "    $0 └┬─────────┬─────────┬─────────┬─────────┬──────────┬─────────┬─────────┬\n"
            "        Jan 2027  Mar 2027  May 2027  Jul 2027  Sep 2027   Nov 2027  Jan 2028\n"
            "█ With the plan: debt free after 7 months, in Jul 2027\n"
            "⠤ Minimum payments only: debt free after 31 months, in Jul 2029\n"
            "  The minimum payments line is cut at Feb 2028, still owing $422.64.\n");
}

// Characters as a terminal counts them: UTF-8 continuation bytes take no column.
std::size_t Columns(const std::string& line) {
  std::size_t columns = 0;
  for (unsigned char c : line) columns += (c & 0xC0) != 0x80;
  return columns;
}

TEST_F(ChartCommandTest, LongAndUnfinishedPayoffsStayWithin80ColumnsAndSaySo) {
  // Minimum payments never pay this off, and the plan still owes after month 72.
  WritePlan("never.tql", MakePlan({{"A", 18, 10000, 150}}));
  const CommandRun run = Run({"chart", "never.tql"});
  const std::vector<std::string> lines = run.OutLines();
  ASSERT_EQ(lines.size(), 22u);
  for (const std::string& line : lines) EXPECT_LE(Columns(line), 80u) << line;
  // The plan's area ends at month 72, half way across, with a shaded column beside it as high
  // as what is still owed and the amount beside that; the minimum payments line runs on to the
  // right edge, where what it still owes is written.
  EXPECT_EQ(lines[1].rfind("$10,000 ┤████████████████████████████████████▒⠉", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2], "        │████████████████████████████████████▒ $10,000.00 still owed  "
                      "$10,000.00");
  for (std::size_t row = 3; row <= 16; ++row) {
    EXPECT_EQ(lines[row].substr(lines[row].size() - 6), "█▒") << lines[row];
  }
  EXPECT_EQ(lines[19], "█ With the plan: $10,000.00 still owed after Dec 2032 (undetermined)");
  EXPECT_EQ(lines[20],
            "⠤ Minimum payments only: $10,000.00 still owed after 999 months (undetermined)");
  EXPECT_EQ(lines[21], "  The minimum payments line is cut at Dec 2038, still owing $10,000.00.");
  // Twice the plan's 72 months from January 2027 on the axis.
  EXPECT_EQ(lines[18].rfind("         Jan 2027   ", 0), 0u) << lines[18];
  EXPECT_NE(lines[18].find("Jan 2037"), std::string::npos) << lines[18];
}

TEST_F(ChartCommandTest, ColourCodesOnlyWhenStandardOutputTakesThem) {
  WritePlan("worked.tql", WorkedExample());
  const std::string plain = Run({"chart", "worked.tql"}, false).out;
  const std::string coloured = Run({"chart", "worked.tql"}, true).out;
  EXPECT_EQ(plain.find('\x1b'), std::string::npos);
  EXPECT_NE(coloured.find("\x1b[32m█████▅▁\x1b[0m \x1b[31m⠉⠒⠤⢄⡀\x1b[0m\n"), std::string::npos);
  EXPECT_NE(coloured.find("\x1b[32m█\x1b[0m With the plan"), std::string::npos);
  EXPECT_NE(coloured.find("\x1b[31m⠤\x1b[0m Minimum payments only"), std::string::npos);
}

struct Computed {
  Plan plan;
  std::unique_ptr<Results> results = std::make_unique<Results>();
};

Computed Compute(const Plan& plan) {
  Computed computed{plan};
  SilentProgress silent;
  ComputeNormalProfile(computed.plan, computed.results->Totals, silent);
  RunAcceleratedPlan(computed.plan, *computed.results, silent);
  return computed;
}

TEST_F(ChartCommandTest, TheCsvSeriesFollowTheEngineMonthByMonth) {
  Plan late = WorkedExample();
  late.StartMonth = 5;
  late.LiquidationPlan = 2;
  struct Case {
    Plan plan;
    const char* first_line_start;  // the monthly reports' year: 2026 unless a January start
  };
  const Case cases[] = {{WorkedExample(), "1,2027-01,"}, {late, "1,2026-05,"},
                        {FourDebts(), "1,2027-01,"}};
  for (const Case& c : cases) {
    const Plan& plan = c.plan;
    SCOPED_TRACE(RowOrder(plan));
    WritePlan("plan.tql", plan);
    const std::vector<std::string> lines = Run({"chart", "--csv", "plan.tql"}).OutLines();
    const Computed computed = Compute(plan);
    const Results& results = *computed.results;
    const int normal_months = static_cast<int>(results.Totals.NormalMonths);
    const int first = results.ScheduleStartMonth;
    ASSERT_EQ(static_cast<int>(lines.size()) - 1,
              std::max(normal_months, static_cast<int>(results.Totals.AcceleratedMonths)));
    EXPECT_EQ(lines[1].substr(0, 10), c.first_line_start);
    for (int month = 1; month < static_cast<int>(lines.size()); ++month) {
      const std::vector<std::string> fields = CsvFields(lines[static_cast<std::size_t>(month)]);
      ASSERT_EQ(fields.size(), 4u);
      EXPECT_EQ(fields[0], std::to_string(month));
      // Still owed with minimum payments until the normal profile's last month.
      EXPECT_EQ(fields[2] == "0.00", month >= normal_months) << month;
      Money owed = 0;
      const int index = first + month - 1;
      for (int row = 1; index <= kLastMonth && row <= plan.CreditorCount; ++row) {
        owed += results.BalanceSchedule[row][index];
      }
      EXPECT_EQ(fields[3], Cents(owed)) << month;
    }
  }
}

TEST_F(ChartCommandTest, AnUnfinishedPlanLeavesItsFiguresAfterMonth72Empty) {
  WritePlan("never.tql", MakePlan({{"A", 18, 10000, 150}}));
  const std::vector<std::string> lines = Run({"chart", "--csv", "never.tql"}).OutLines();
  ASSERT_EQ(lines.size(), 3001u);
  EXPECT_EQ(lines[72], "72,2032-12,10000.00,10000.00\r");
  EXPECT_EQ(lines[73], "73,2033-01,10000.00,\r");
}

TEST_F(ChartCommandTest, TheSvgPictureIsWellFormedWithEscapedNamesAndPointsInMonthOrder) {
  Plan plan = FourDebts();
  plan.Creditors[1].CreditorName = "Car & <Loan>";
  WritePlan("four.tql", plan);
  ASSERT_EQ(Run({"chart", "--svg", "four.svg", "four.tql"}).exit_code, 0);
  const std::vector<uint8_t> bytes = TemporaryDirectory::ReadBytes("four.svg");
  const SvgPicture svg(std::string(bytes.begin(), bytes.end()));
  ASSERT_TRUE(svg.Parsed());

  const std::vector<xmlNode*> root = svg.Find("/s:svg");
  ASSERT_EQ(root.size(), 1u);
  const double width = std::stod(SvgPicture::Attribute(root[0], "width"));
  const double height = std::stod(SvgPicture::Attribute(root[0], "height"));
  // Standalone: nothing that runs or loads anything.
  EXPECT_TRUE(svg.Find("//s:script | //s:image | //s:use | //@href | //s:style").empty());

  const std::vector<std::string> texts = svg.Texts();
  auto shows = [&](const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  EXPECT_TRUE(shows("Payoff with Highest Annual Percentage Rate, pledge $140.00 a month"));
  // Minimum payments never pay these debts off: what the plan saves against them is unknown.
  EXPECT_TRUE(shows("Interest saved against minimum payments only: undetermined, minimum payments "
                    "only take more than 999 months"));
  EXPECT_TRUE(shows("1. Visa, Gold"));
  EXPECT_TRUE(shows("3. Car & <Loan>"));
  EXPECT_TRUE(shows("Jan 2027"));
  EXPECT_TRUE(shows("Total owed"));
  EXPECT_TRUE(shows("Month"));

  const std::vector<xmlNode*> lines = svg.Find("//s:polyline");
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<Point> plan_line = PointsOf(SvgPicture::Attribute(lines[0], "points"));
  EXPECT_EQ(plan_line.size(), 33u);  // the start and 32 months to debt free
  for (xmlNode* line : lines) {
    const std::vector<Point> points = PointsOf(SvgPicture::Attribute(line, "points"));
    ASSERT_GT(points.size(), 1u);
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_GE(points[i].x, 0);
      EXPECT_LE(points[i].x, width);
      EXPECT_GE(points[i].y, 0);
      EXPECT_LE(points[i].y, height);
      if (i > 0) {
        EXPECT_GT(points[i].x, points[i - 1].x) << "month order";
      }
    }
  }
  // One stacked area per creditor: forward along its top edge, back along its bottom edge.
  const std::vector<xmlNode*> areas = svg.Find("//s:path[@class='creditor']");
  ASSERT_EQ(areas.size(), 4u);
  for (xmlNode* area : areas) {
    const std::vector<Point> points = PointsOf(SvgPicture::Attribute(area, "d"));
    ASSERT_EQ(points.size(), 2 * plan_line.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_GE(points[i].y, 0);
      EXPECT_LE(points[i].y, height);
      const Point& along = plan_line[i < plan_line.size() ? i : points.size() - 1 - i];
      EXPECT_DOUBLE_EQ(points[i].x, along.x);
    }
  }
  // The top area's top edge is the plan line.
  const std::vector<Point> top = PointsOf(SvgPicture::Attribute(areas.back(), "d"));
  for (std::size_t i = 0; i < plan_line.size(); ++i) EXPECT_DOUBLE_EQ(top[i].y, plan_line[i].y);
}

// Long names and a long plan line: every legend text ends before the next entry's swatch
// starts on its row, and none runs past the picture's right edge or below its bottom, however
// many rows the legend takes.
TEST_F(ChartCommandTest, LegendTextsNeverReachTheNextEntryInTheFontTheyAreDrawnIn) {
  const FontRuler ruler;
  ASSERT_TRUE(ruler.Ready());
  Plan plan = MakePlan({{"WWWWWWWWWWWW", 18, 10000, 150},
                        {"MMMMMMMMMMMM", 12, 900, 90},
                        {"@@@@@@@@@@@@", 9, 800, 80},
                        {"\x8e\x99\x9a\x84\x94\x81\xe1 & Co", 7, 700, 70},
                        {"iiiiiiiiiiii", 5, 600, 60},
                        {"Mortgage Ltd", 4, 500, 50}});
  WritePlan("wide.tql", plan);
  ASSERT_EQ(Run({"chart", "--svg", "wide.svg", "wide.tql"}).exit_code, 0);
  const std::vector<uint8_t> bytes = TemporaryDirectory::ReadBytes("wide.svg");
  const SvgPicture svg(std::string(bytes.begin(), bytes.end()));
  ASSERT_TRUE(svg.Parsed());
  const double width = std::stod(SvgPicture::Attribute(svg.Find("/s:svg")[0], "width"));
  const double height = std::stod(SvgPicture::Attribute(svg.Find("/s:svg")[0], "height"));
  EXPECT_NE(SvgPicture::Attribute(svg.Find("/s:svg")[0], "font-family").find("DejaVu Sans"),
            std::string::npos);
  // Swatches: the two line samples and the areas' rectangles, in legend order.
  std::vector<Point> swatches;
  for (xmlNode* node : svg.Find("//s:line[@stroke-width='2'] | //s:rect[@height='12']")) {
    const bool line = SvgPicture::Attribute(node, "x1") != "";
    swatches.push_back({std::stod(SvgPicture::Attribute(node, line ? "x1" : "x")),
                        std::stod(SvgPicture::Attribute(node, line ? "y1" : "y")) + (line ? 0 : 6)});
  }
  const std::vector<xmlNode*> texts = svg.Find("//s:text[@class='legend']");
  ASSERT_EQ(texts.size(), 8u);
  ASSERT_EQ(swatches.size(), texts.size());
  ASSERT_GT(std::stod(SvgPicture::Attribute(texts.back(), "y")),
            std::stod(SvgPicture::Attribute(texts.front(), "y")))
      << "the legend takes more than one row";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string text = SvgPicture::Content(texts[i]);
    SCOPED_TRACE(text);
    const double left = std::stod(SvgPicture::Attribute(texts[i], "x"));
    const double right = left + ruler.Width(text);
    const double y = std::stod(SvgPicture::Attribute(texts[i], "y"));
    EXPECT_GE(left, swatches[i].x + 20) << "over its own swatch";
    EXPECT_LE(right, width);
    EXPECT_LE(y + 4, height) << "below the picture";
    if (i + 1 < texts.size() && std::stod(SvgPicture::Attribute(texts[i + 1], "y")) == y) {
      EXPECT_LT(right, swatches[i + 1].x) << "into the next entry";
    }
  }
}

// The dollar axis ends at the first tick at or above the most owed, and a plan that ends early
// still fills at least half the month axis.
TEST_F(ChartCommandTest, TheAxesFitThePlanNotTheMinimumPayments) {
  WritePlan("cards.tql", MakePlan({{"Car", 6, 30000, 600},
                                   {"Visa", 18, 20000, 500},
                                   {"Store", 24, 5200, 150}},
                                  {kHighestRate, 1, 1, 300}));
  ASSERT_EQ(Run({"chart", "--svg", "cards.svg", "cards.tql"}).exit_code, 0);
  const std::vector<uint8_t> bytes = TemporaryDirectory::ReadBytes("cards.svg");
  const SvgPicture svg(std::string(bytes.begin(), bytes.end()));
  const std::vector<std::string> texts = svg.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "$60,000"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "$80,000"), texts.end());
  const std::vector<Point> plan_line =
      PointsOf(SvgPicture::Attribute(svg.Find("//s:polyline[@class='plan']")[0], "points"));
  EXPECT_GE(plan_line.back().x, 440.0 - 0.05);  // the middle of the plot
  const std::vector<Point> minimum_line = PointsOf(
      SvgPicture::Attribute(svg.Find("//s:polyline[@class='minimum-only']")[0], "points"));
  EXPECT_DOUBLE_EQ(minimum_line.back().x, 780.0);  // cut at the right edge ...
  bool written = false;  // ... and what it still owes written there
  for (const std::string& text : texts) written = written || text.find(" still owed") != std::string::npos;
  EXPECT_TRUE(written);

  const std::vector<std::string> chart = Run({"chart", "cards.tql"}).OutLines();
  EXPECT_EQ(chart[1].rfind("$60,000 ┤", 0), 0u) << chart[1];
  EXPECT_EQ(chart[16].rfind("     $0 └", 0), 0u) << chart[16];  // three ticks of five rows
}

// compare and chart agree on when minimum payments are undetermined: above 999 months.
TEST_F(ChartCommandTest, MinimumPaymentsAreUndeterminedAbove999MonthsAsCompareSays) {
  WritePlan("999.tql", MakePlan({{"A", 0, 14985, 15}}, {kHighestRate, 1, 1, 500}));
  WritePlan("1000.tql", MakePlan({{"A", 0, 15000, 15}}, {kHighestRate, 1, 1, 500}));
  EXPECT_EQ(Run({"chart", "999.tql"}).OutLines()[20],
            "⠤ Minimum payments only: debt free after 999 months, in Mar 2110");
  EXPECT_EQ(Run({"chart", "1000.tql"}).OutLines()[20],
            "⠤ Minimum payments only: $15.00 still owed after 999 months (undetermined)");
}

}  // namespace
}  // namespace command_test
