/*
 * Checks how CalcExtents turns a line list into axis ranges. Each axis is widened outward to a
 * multiple of its step and widened to take in zero. Points with a non-finite coordinate are
 * skipped, and no ranges come back when a span overflows or its step falls below the smallest
 * real. Also checks that RoundAwayFromZero clamps at the int32 limits and that PowerOfTen reaches
 * zero or infinity at extreme exponents.
 */
#include "plot/plot_ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "plot/graph_plot.h"
#include "support/near.h"

namespace {

// One line through the given points.
void Fill(TGraphPlot& graph, const std::vector<TFloatPoint>& points) {
  // An empty vector still leaves one line with no points, and the empty case below expects that
  // line to give flat ranges of plus and minus 0.01.
  graph.SetLineCount(1);
  graph.SetPointCount(static_cast<int32_t>(points.size()));
  for (size_t j = 0; j < points.size(); ++j) graph.Points(0, static_cast<int32_t>(j)) = points[j];
}

TEST(PlotRanges, CalcExtentsRoundsEachAxisOutwardToItsStep) {
  struct Case {
    std::vector<TFloatPoint> points;
    TPlotRanges expected;
  };
  // Worked cases: a top of 251 ends at 260, a multiple of ten, while 350 ends at 400. X from -3 to
  // 7 stays as it is, and Y from 12 to 97 grows down to 0 and up to 100.
  const Case cases[] = {
      {{{0, 0}, {1, 250}}, {0, 1, 0, 250}},  // leading digits below 3: a tenth of the power
      {{{0, 0}, {1, 251}}, {0, 1, 0, 260}},
      {{{0, 0}, {1, 350}}, {0, 1, 0, 400}},
      {{{-3, 12}, {7, 97}}, {-3, 7, 0, 100}},  // 0 is always inside
      {{{0.5L, -0.5L}, {0.7L, -0.2L}}, {0, 0.7L, -0.5L, 0}},
      {{{2, 5}, {2, 5}}, {0, 2, 0, 5}},
      {{}, {-0.01L, 0.01L, -0.01L, 0.01L}},  // no points: a flat 0 on both axes
      {{{0, 0}, {0, 0}}, {-0.01L, 0.01L, -0.01L, 0.01L}},
  };
  for (const Case& c : cases) {
    TGraphPlot graph;
    Fill(graph, c.points);
    const std::optional<TPlotRanges> ranges = CalcExtents(graph.LineList());
    ASSERT_TRUE(ranges.has_value());
    EXPECT_LONG_DOUBLE_NEAR(ranges->XMin, c.expected.XMin, 1e-15L) << c.expected.YMax;
    EXPECT_LONG_DOUBLE_NEAR(ranges->XMax, c.expected.XMax, 1e-15L) << c.expected.YMax;
    EXPECT_LONG_DOUBLE_NEAR(ranges->YMin, c.expected.YMin, 1e-15L) << c.expected.YMax;
    EXPECT_LONG_DOUBLE_NEAR(ranges->YMax, c.expected.YMax, 1e-15L) << c.expected.YMax;
  }
}

TEST(PlotRanges, EveryLineCountsListedOrNotAndNonFinitePointsAreSkipped) {
  TGraphPlot graph;
  graph.SetLineCount(2);
  graph.SetPointCount(2);
  // A NaN X does not drop this point's Y of 40, nor does the infinite Y below drop its X of 3:
  // each coordinate is judged on its own, and the unlisted line's -8 and -90 still count.
  graph.Points(0, 0) = {std::numeric_limits<long double>::quiet_NaN(), 40};
  graph.Points(0, 1) = {3, std::numeric_limits<long double>::infinity()};
  graph.Lines(1).Listed = false;
  graph.Points(1, 1) = {-8, -90};
  const std::optional<TPlotRanges> ranges = CalcExtents(graph.LineList());
  ASSERT_TRUE(ranges.has_value());
  EXPECT_EQ(*ranges, (TPlotRanges{-8, 3, -90, 40}));
}

TEST(PlotRanges, AnAxisWithoutAUsableStepGivesNoRanges) {
  // Three quarters of the largest long double, so the span from -huge to huge is one and a half
  // times the largest and overflows to infinity.
  const long double huge = std::numeric_limits<long double>::max() * 0.75L;
  const long double tiny = std::numeric_limits<long double>::denorm_min();
  const std::vector<TFloatPoint> cases[] = {
      {{0, -huge}, {0, huge}},  // the Y span overflows
      {{-huge, 0}, {huge, 0}},  // and so does the X span
      {{0, tiny}, {0, 0}},      // a Y span whose step is below the smallest real
      {{tiny, 0}, {0, 0}},
  };
  for (const auto& points : cases) {
    TGraphPlot graph;
    Fill(graph, points);
    EXPECT_FALSE(CalcExtents(graph.LineList()).has_value()) << static_cast<double>(points[0].X);
  }
}

TEST(PlotRanges, RoundAwayFromZeroAndPowersOfTen) {
  // Non-integers round away from zero, integers and both zeros stay as they are, values past the
  // int32 range clamp to its ends, and NaN gives INT32_MIN.
  const std::pair<long double, int32_t> rounded[] = {{2.1L, 3},   {2.0L, 2},   {0.0L, 0},          {-0.0L, 0},
                                                     {-2.1L, -3}, {-2.0L, -2}, {1e30L, INT32_MAX}, {-1e30L, INT32_MIN}};
  for (const auto& [value, expected] : rounded)
    EXPECT_EQ(RoundAwayFromZero(value), expected) << static_cast<double>(value);
  EXPECT_EQ(RoundAwayFromZero(std::numeric_limits<long double>::quiet_NaN()), INT32_MIN);
  EXPECT_EQ(PowerOfTen(3), 1000.0L);
  EXPECT_EQ(PowerOfTen(0), 1.0L);
  EXPECT_EQ(PowerOfTen(-2), 1.0L / 100.0L);
  EXPECT_EQ(PowerOfTen(-6000), 0.0L);
  EXPECT_TRUE(std::isinf(PowerOfTen(6000)));
}

}  // namespace
