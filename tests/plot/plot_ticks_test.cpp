/*
 * Checks CalcTicks, which takes a target rectangle, axis ranges, a font height and a count. It
 * returns a minor step for each axis and the range of tick indices at multiples of that step. It
 * returns no value when the target, the font or the ranges leave no usable step. TickLabel prints
 * four significant digits with the chosen decimal separator, and IsMajorTick marks every fifth
 * index.
 */
#include "plot/plot_ticks.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/decimal_separator.h"
#include "support/near.h"

namespace {

TEST(PlotTicks, StepsAndIndexRangesOfThePartsExamples) {
  // 560 pixels high with fh 14: 6 intervals; [0, 250] gives 20 and 4.
  std::optional<TTickRecord> ticks = CalcTicks({0, 0, 840, 560}, {0, 1, 0, 250}, 14, 6);
  ASSERT_TRUE(ticks.has_value());
  EXPECT_EQ(ticks->StepY, 4.0L);
  EXPECT_EQ(ticks->FirstY, 0);
  // 62 times 4 is 248, the last multiple inside 250; 63 times 4 is 252, which is past it.
  EXPECT_EQ(ticks->LastY, 62);

  // [-3, 7] in 10 intervals: steps of 0.2 summed from 0 pass -3 at the
  // fifteenth subtraction, so -3 itself gets no tick.
  ticks = CalcTicks({0, 0, 840, 560}, {-3, 7, 0, 1}, 14, 6);
  ASSERT_TRUE(ticks.has_value());
  EXPECT_EQ(ticks->StepX, 0.2L);
  EXPECT_EQ(ticks->FirstX, -14);
  EXPECT_EQ(ticks->LastX, 35);
}

TEST(PlotTicks, MajorStepsAreOneTwoFiveOrTenTimesAPowerOfTen) {
  // One interval per 10 pixels: raw step = span / 10.
  const std::pair<long double, long double> cases[] = {
      {15, 1},          // raw 1.5: m 1
      {20, 2},          // raw 2: m 2
      {49, 2},          // raw 4.9: m 4
      {50, 5},          // raw 5
      {89, 5},          // raw 8.9
      {90, 10},         // raw 9
      {0.07L, 0.005L},  // raw 0.007
  };
  // Each case gives both axes the same span, so StepX and StepY must match.
  for (const auto& [span, major] : cases) {
    std::optional<TTickRecord> ticks = CalcTicks({0, 0, 100, 100}, {0, span, 0, span}, 10, 1);
    ASSERT_TRUE(ticks.has_value()) << static_cast<double>(span);
    EXPECT_LONG_DOUBLE_NEAR(ticks->StepX * 5, major, major * 1e-15L) << static_cast<double>(span);
    EXPECT_EQ(ticks->StepX, ticks->StepY);
  }
}

TEST(PlotTicks, TheIndexRangeHoldsZeroWhenTheRangeDoesNot) {
  // Neither 100 to 110 nor -20 to -10 holds zero, yet X indices run from 0 to 55, where 55 times 2
  // is 110. Y indices run from -10, which is -20, up to 0.
  std::optional<TTickRecord> ticks = CalcTicks({0, 0, 100, 100}, {100, 110, -20, -10}, 10, 10);
  ASSERT_TRUE(ticks.has_value());
  EXPECT_EQ(ticks->StepX, 2.0L);
  EXPECT_EQ(ticks->FirstX, 0);
  EXPECT_EQ(ticks->LastX, 55);
  EXPECT_EQ(ticks->FirstY, -10);
  EXPECT_EQ(ticks->LastY, 0);
}

TEST(PlotTicks, NoTicksForATargetTooSmallOrAStepThatIsNotUsable) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  struct Case {
    TDeviceRect target;
    TPlotRanges ranges;
    int32_t fh;
  };
  // Six font heights of 14 make 84 pixels, one more than the 83 of the first two cases.
  const Case cases[] = {
      {{0, 0, 83, 560}, {0, 1, 0, 1}, 14},   // under 6 fh wide
      {{0, 0, 840, 83}, {0, 1, 0, 1}, 14},   // under 6 fh high
      {{10, 10, 10, 10}, {0, 1, 0, 1}, 14},  // no size at all
      {{0, 0, 840, 560}, {0, 1, 0, 1}, 0},   // no font height
      {{0, 0, 840, 560}, {5, 5, 0, 1}, 14},  // a flat range
      {{0, 0, 840, 560}, {0, 1, 1, 0}, 14},  // a reversed one
      {{0, 0, 840, 560}, {0, nan, 0, 1}, 14},
      {{0, 0, 840, 560}, {0, 1, 0, std::numeric_limits<long double>::infinity()}, 14},
      {{0, 0, 840, 560}, {1e20L, 1e20L + 1e5L, 0, 1}, 14},  // too many steps from 0
  };
  for (const Case& c : cases)
    EXPECT_FALSE(CalcTicks(c.target, c.ranges, c.fh, 6).has_value()) << c.target.Right << " " << c.fh;
}

TEST(PlotTicks, LabelsHaveFourSignificantDigits) {
  const std::pair<long double, const char*> cases[] = {
      {20, "20"},        {0.25L, "0.25"},     {1250, "1250"},     {0, "0"},
      {-0.0L, "0"},      {150000, "1.5E5"},   {0.00002L, "2E-5"}, {12346, "1.235E4"},
      {9999.4L, "9999"}, {0.0001L, "0.0001"}, {-2.4L, "-2.4"},    {0.6000000000000000001L, "0.6"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(TickLabel(value), text) << static_cast<double>(value);
  // The separator is global, so it is set back to '.' before the tests that follow.
  SetDecimalSeparator(',');
  EXPECT_EQ(TickLabel(0.25L), "0,25");
  SetDecimalSeparator('.');
}

TEST(PlotTicks, MajorTicksAreEveryFifthOnBothSidesOfZero) {
  // Indices count from zero, so every fifth index holds on the negative side as well.
  for (int32_t k : {0, 5, -5, 35, -15}) EXPECT_TRUE(IsMajorTick(k)) << k;
  for (int32_t k : {1, -1, 4, -14, 36}) EXPECT_FALSE(IsMajorTick(k)) << k;
}

}  // namespace
