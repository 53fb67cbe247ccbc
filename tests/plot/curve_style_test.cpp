/*
 * Tests curve styling. CurveColor picks from a cycle of 17 colours by listed-curve index.
 * MarkerCorners gives a closed outline of device points for a marker kind, sized from the device's
 * pixels per inch. CurvePenWidth grows with the width factor and with the resolution, rounding a
 * half to even.
 */
#include "plot/curve_style.h"

#include <gtest/gtest.h>

namespace {

TEST(CurveStyle, ColoursRepeatEverySeventeenListedCurves) {
  EXPECT_EQ(CurveColor(0), (TRgb{0, 0, 0}));
  EXPECT_EQ(CurveColor(1), (TRgb{0, 0, 255}));
  EXPECT_EQ(CurveColor(2), (TRgb{255, 0, 0}));
  EXPECT_EQ(CurveColor(3), (TRgb{0, 128, 0}));
  // Some colours occur twice within one cycle, so equal colours do not by themselves mean the
  // cycle wrapped.
  EXPECT_EQ(CurveColor(10), CurveColor(12));
  EXPECT_EQ(CurveColor(13), CurveColor(14));
  EXPECT_EQ(CurveColor(16), (TRgb{0, 255, 255}));
  // Index 17 wraps to 0, and 35 = 2 × 17 + 1 wraps to 1.
  EXPECT_EQ(CurveColor(17), CurveColor(0));
  EXPECT_EQ(CurveColor(35), CurveColor(1));
}

TEST(CurveStyle, MarkerCornersByKind) {
  using Corners = std::vector<TDevicePoint>;
  // A thirty-second of an inch: 2 pixels at 64 pixels per inch, 3 at 96.
  EXPECT_EQ(MarkerCorners(0, 64, 64), (Corners{{0, 2}, {-2, -1}, {2, -1}, {0, 2}}));  // pointing down
  EXPECT_EQ(MarkerCorners(1, 96, 96), (Corners{{2, -2}, {2, 2}, {-2, 2}, {-2, -2}, {2, -2}}));
  EXPECT_EQ(MarkerCorners(3, 96, 96), (Corners{{0, -3}, {3, 0}, {0, 3}, {-3, 0}, {0, -3}}));  // a diamond
  // 18.75 pixels at 600: a triangle pointing up.
  EXPECT_EQ(MarkerCorners(2, 600, 600), (Corners{{0, -19}, {16, 9}, {-16, 9}, {0, -19}}));
  // For kind 17 the outline has 19 points and ends where it starts.
  const Corners many = MarkerCorners(17, 96, 96);
  EXPECT_EQ(many.size(), 19u);
  EXPECT_EQ(many.front(), many.back());
}

TEST(CurveStyle, PenWidthGrowsWithTheDeviceAndTheFactor) {
  EXPECT_EQ(CurvePenWidth(96, 1), 1);
  EXPECT_EQ(CurvePenWidth(96, 4), 4);
  EXPECT_EQ(CurvePenWidth(600, 1), 3);
  EXPECT_EQ(CurvePenWidth(450, 1), 3);  // 1.5 rounds to 2
  EXPECT_EQ(CurvePenWidth(750, 2), 6);  // 2.5 rounds to 2
}

}  // namespace
