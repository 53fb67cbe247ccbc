/*
 * Tests the pure zoom geometry of the graph windows. It covers zooming to a band between two data
 * corners, zooming out by doubling about a point, and clamping a device point into a rectangle. It
 * also covers mapping a device point to the data of the pane under it and the text of the position
 * caption. Each test runs a table of cases, and a failing case prints its label or point so the
 * row can be found without a debugger.
 */
#include "plot/plot_zoom.h"

#include <gtest/gtest.h>

#include "plot/plot_layout.h"

namespace {

// X spans [0, 100] and Y [0, 250] at full range.
const TPlotRanges kFull{0, 100, 0, 250};

// With kFull the least band is 5 wide in X and 12.5 in Y. In the case 48..52 the band is 4 wide,
// so it is widened to 5 about its centre 50, giving 47.5..52.5. In the flat case, Y=1 widens to
// -5.25..7.25 and is then shifted up into 0..12.5.
TEST(PlotZoom, ABandZoomsNoFurtherThanATwentiethOfTheFullRange) {
  struct Case {
    const char* what;
    TFloatPoint a, b;
    TPlotRanges zoomed;
  };
  const Case cases[] = {
      {"wide enough, corners in any order", {60, 200}, {20, 50}, {20, 60, 50, 200}},
      {"a 25th: widened about its centre", {48, 100}, {52, 200}, {47.5L, 52.5L, 100, 200}},
      {"exactly a 20th is taken as it is", {10, 0}, {15, 12.5L}, {10, 15, 0, 12.5L}},
      {"at the left edge: shifted back inside", {0, 100}, {1, 200}, {0, 5, 100, 200}},
      {"no width at the right edge: shifted left", {100, 100}, {100, 200}, {95, 100, 100, 200}},
      {"flat in Y near the top", {20, 1}, {60, 1}, {20, 60, 0, 12.5L}},
  };
  for (const Case& c : cases) EXPECT_EQ(ZoomToBand(c.a, c.b, kFull), c.zoomed) << c.what;
}

// The range doubles about the point: at X=45 the width 10 becomes 20, giving 35..55. When that
// leaves the full range it shifts back inside; for 0..10 at 2 the doubled range -8..12 becomes
// 0..20. A doubled width over the full one gives the full range.
TEST(PlotZoom, ZoomingOutDoublesAboutThePointInsideTheFullRange) {
  struct Case {
    const char* what;
    TPlotRanges current;
    TFloatPoint at;
    TPlotRanges widened;
  };
  const Case cases[] = {
      {"unzoomed stays", kFull, {30, 80}, kFull},
      {"twice as wide about the point", {40, 50, 100, 125}, {45, 110}, {35, 55, 85, 135}},
      {"shifted inward at the low end", {0, 10, 0, 25}, {2, 3}, {0, 20, 0, 50}},
      {"shifted inward at the high end", {90, 100, 225, 250}, {99, 249}, {80, 100, 200, 250}},
      {"over half the width: the full range", {10, 70, 0, 200}, {40, 100}, kFull},
  };
  for (const Case& c : cases) EXPECT_EQ(ZoomOut(c.current, kFull, c.at), c.widened) << c.what;
}

// Each coordinate is clamped on its own, and the rectangle's right and bottom edges count as
// inside: 769 and 569 come back as they are.
TEST(PlotZoom, ClampIntoHoldsAPointOnTheRectangle) {
  const TDeviceRect plot{41, 41, 769, 569};
  EXPECT_EQ(ClampInto({100, 200}, plot), (TDevicePoint{100, 200}));
  EXPECT_EQ(ClampInto({800, 10}, plot), (TDevicePoint{769, 41}));
  EXPECT_EQ(ClampInto({-5, 900}, plot), (TDevicePoint{41, 569}));
}

// In this three-pane layout, pane 2 spans X 301..509 and Y 41..569. The point (405, 305) is
// halfway across both, so it gives -100 + 0.5 * 200 = 0 and 0.5 * 10 = 5.
TEST(PlotZoom, PaneToDataFollowsThePaneUnderThePoint) {
  TGraphPlot graph;
  graph.ShowThree = true;
  const TDrawState state = ScreenLayout(graph, 800, 600, 96, 96, 14);
  // The device points in the cases depend on this pane geometry, so the test stops here if the
  // layout differs.
  ASSERT_EQ(state.Panes[1], (TDeviceRect{301, 41, 509, 569}));
  const std::array<TPlotRanges, 3> ranges{TPlotRanges{0, 1, 0, 10}, TPlotRanges{-100, 100, 0, 10},
                                          TPlotRanges{0, 8, 0, 10}};
  struct Case {
    TDevicePoint at;
    long double x, y;
  };
  const Case cases[] = {
      {{41, 41}, 0, 0},     // pane 1's top-left corner
      {{405, 305}, 0, 5},   // the middle of pane 2; depth grows downward
      {{769, 569}, 8, 10},  // pane 3's bottom-right corner
      {{275, 305}, 0, 0},   // between panes 1 and 2
  };
  // A point between panes is expected to give (0, 0) rather than data from the nearest pane.
  for (const Case& c : cases) {
    const TFloatPoint p = PaneToData(c.at, state, ranges, true);
    EXPECT_EQ(p.X, c.x) << c.at.X;
    EXPECT_EQ(p.Y, c.y) << c.at.X;
  }
}

// Five significant digits are kept with trailing zeros dropped. Exponent form shows at least two
// exponent digits, and a sign only when it is negative: 123456 becomes 1.2346E05 and 7E123 keeps
// three digits.
TEST(PlotZoom, ThePositionCaptionHasFiveDigitsAndTwoExponentDigits) {
  struct Case {
    TFloatPoint point;
    const char* caption;
  };
  const Case cases[] = {
      {{0.25L, 120}, "Deflection vs Depth X: 0.25 Y: 120"},
      {{1.234567L, -98765.4L}, "Deflection vs Depth X: 1.2346 Y: -98765"},
      {{123456, 0.00001L}, "Deflection vs Depth X: 1.2346E05 Y: 1E-05"},
      {{-2.5E-12L, 7E123L}, "Deflection vs Depth X: -2.5E-12 Y: 7E123"},
  };
  for (const Case& c : cases) EXPECT_EQ(PositionCaption("Deflection vs Depth", c.point), c.caption);
}

}  // namespace
