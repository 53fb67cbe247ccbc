/*
 * Checks how plot points become device pixels and back. ToScreen maps data ranges onto a
 * rectangle, rounding half to even and holding results within kDeviceLimit, and ToData reverses it
 * for points within the rectangle's columns. TraceCurve builds a line's path and marker positions,
 * skipping non-finite points.
 */
#include "plot/plot_mapping.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/near.h"

namespace {

// A rectangle 728 pixels wide and 528 high from the corner (41, 41).
constexpr TDeviceRect kPlot{41, 41, 769, 569};
// X runs from -3 to 7 and Y from 0 to 250.
constexpr TPlotRanges kRanges{-3, 7, 0, 250};

TEST(PlotMapping, ToScreenPutsTheRangesOnTheRectangleEitherWayUp) {
  struct Case {
    TFloatPoint point;
    bool xOnTop;
    TDevicePoint expected;
  };
  const Case cases[] = {
      {{-3, 0}, true, {41, 41}},                                      // depth plots: Y grows downward
      {{7, 250}, true, {769, 569}},     {{-3, 0}, false, {41, 569}},  // Y grows upward from the bottom
      {{7, 250}, false, {769, 41}},     {{2, 125}, true, {405, 305}},
      {{-13, 500}, true, {-687, 1097}},  // outside the ranges: outside the rectangle
      {{0.5L, 0}, true, {296, 41}},      // 254.8 rounds to 255
      {{-2.25L, 0}, true, {96, 41}},     // 54.6 rounds to 55
  };
  // The midpoint (2, 125) lands halfway: 41 + 728 / 2 = 405 and 41 + 528 / 2 = 305. With the x
  // axis on top, Y 0 sits on the top edge; otherwise it sits on the bottom.
  for (const Case& c : cases)
    EXPECT_EQ(ToScreen(c.point, kPlot, kRanges, c.xOnTop), c.expected) << static_cast<double>(c.point.X);
}

TEST(PlotMapping, ToScreenRoundsHalfToEven) {
  // 8 pixels for a range of 16: halves fall on .5 exactly.
  const TDeviceRect target{0, 0, 8, 8};
  const TPlotRanges ranges{0, 16, 0, 16};
  // One data unit is half a pixel, so 1 and 3 give 0.5 and 1.5, rounding to 0 and 2, while 5 and 7
  // give 2.5 and 3.5, rounding to 2 and 4.
  EXPECT_EQ(ToScreen({1, 3}, target, ranges, true), (TDevicePoint{0, 2}));
  EXPECT_EQ(ToScreen({5, 7}, target, ranges, true), (TDevicePoint{2, 4}));
}

TEST(PlotMapping, DeviceCoordinatesAreHeldWithinTheLimit) {
  const long double huge = std::numeric_limits<long double>::max();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  // Huge values on the far side stop at kDeviceLimit itself, while on the near side the result is
  // the rectangle's edge minus kDeviceLimit; NaN lands where minus infinity would.
  EXPECT_EQ(ToScreen({huge, -huge}, kPlot, kRanges, true), (TDevicePoint{kDeviceLimit, 41 - kDeviceLimit}));
  EXPECT_EQ(ToScreen({-huge, huge}, kPlot, kRanges, false), (TDevicePoint{41 - kDeviceLimit, 569 - kDeviceLimit}));
  EXPECT_EQ(ToScreen({nan, 0}, kPlot, kRanges, true).X, 41 - kDeviceLimit);
  // Far-off rectangles stay within the limit too.
  EXPECT_EQ(ToScreen({huge, huge}, {kDeviceLimit - 5, 0, kDeviceLimit, 5}, kRanges, true).X, kDeviceLimit);
  // An empty range maps to the left or top edge.
  EXPECT_EQ(ToScreen({5, 5}, kPlot, {1, 1, 2, 2}, true), (TDevicePoint{41, 41}));
}

TEST(PlotMapping, ToDataInvertsToScreenWithinAPixel) {
  for (bool xOnTop : {true, false}) {
    for (const TFloatPoint& point : {TFloatPoint{-3, 0}, TFloatPoint{1.3L, 77}, TFloatPoint{7, 250}}) {
      const TFloatPoint back = ToData(ToScreen(point, kPlot, kRanges, xOnTop), kPlot, kRanges, xOnTop);
      // The tolerances are one pixel's worth of data: 10 units over 728 pixels across and 250 over
      // 528 down.
      EXPECT_LONG_DOUBLE_NEAR(back.X, point.X, 10.0L / 728) << xOnTop;
      EXPECT_LONG_DOUBLE_NEAR(back.Y, point.Y, 250.0L / 528) << xOnTop;
    }
  }
}

TEST(PlotMapping, ToDataOutsideTheRectangleOrOfAnEmptyOneIsTheOrigin) {
  const TFloatPoint left = ToData({40, 100}, kPlot, kRanges, true);
  const TFloatPoint right = ToData({770, 100}, kPlot, kRanges, true);
  const TFloatPoint flat = ToData({41, 41}, {41, 41, 41, 90}, kRanges, true);
  for (const TFloatPoint& p : {left, right, flat}) {
    // Columns 40 and 770 lie one pixel outside 41 to 769, and a zero-width rectangle has no
    // columns at all.
    EXPECT_EQ(p.X, 0.0L);
    EXPECT_EQ(p.Y, 0.0L);
  }
  // Rows are not limited to the rectangle.
  EXPECT_LONG_DOUBLE_NEAR(ToData({41, 569 + 528}, kPlot, kRanges, true).Y, 500.0L, 1e-15L);
}

TEST(PlotMapping, TraceCurveSkipsNonFinitePointsAndPlacesMarkers) {
  TGraphPlot graph;
  graph.SetLineCount(1);
  graph.SetPointCount(10);
  for (int32_t j = 0; j < 10; ++j) graph.Points(0, j) = {static_cast<long double>(j), 0};
  graph.Points(0, 3).Y = std::numeric_limits<long double>::quiet_NaN();
  const TDeviceRect target{0, 0, 90, 90};
  const TPlotRanges ranges{0, 9, 0, 9};
  TCurveTrace trace;
  // With 10 pixels per unit, a last point of 9 and a marker every third point, the NaN at point 3
  // is left out of both the path and the markers.
  TraceCurve(graph.Lines(0), 9, target, ranges, true, 3, trace);
  ASSERT_EQ(trace.Path.size(), 9u);
  // Path entry 3 is point 4 once point 3 is skipped, at 4 * 10 = 40.
  EXPECT_EQ(trace.Path[3], (TDevicePoint{40, 0}));
  ASSERT_EQ(trace.Markers.size(), 3u);  // 0, 6, 9; point 3 is skipped
  EXPECT_EQ(trace.Markers[1], (TDevicePoint{60, 0}));

  // A last point past the line's own count stops at the line's end.
  TraceCurve(graph.Lines(0), 40, target, ranges, true, 0, trace);
  EXPECT_EQ(trace.Path.size(), 9u);
  // A spacing of 0 places no markers.
  EXPECT_TRUE(trace.Markers.empty());
  // The last point is inclusive: points 0 to 4 less the skipped one leave 4, each marked at a
  // spacing of 1.
  TraceCurve(graph.Lines(0), 4, target, ranges, true, 1, trace);
  EXPECT_EQ(trace.Path.size(), 4u);
  EXPECT_EQ(trace.Markers.size(), 4u);
}

}  // namespace
