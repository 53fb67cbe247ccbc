/*
 * Tests BitmapSize, which multiplies width and height in inches by pixels per inch and rounds half
 * to even. It gives no size when a side would pass 32 bits or round to zero.
 */
#include "plot/bitmap_size.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

TEST(BitmapSize, InchesTimesPixelsPerInchRoundedHalfToEven) {
  struct Case {
    long double width, height;
    int32_t ppi;
    std::optional<TBitmapSize> size;
  };
  const Case cases[] = {
      {6, 4, 72, TBitmapSize{432, 288}},
      {8, 5, 300, TBitmapSize{2400, 1500}},
      {2, 2, 10, TBitmapSize{20, 20}},
      {2.25L, 2.75L, 10, TBitmapSize{22, 28}},
      {100000, 4, std::numeric_limits<int32_t>::max(), std::nullopt},  // past any 32-bit side
      {1e-3L, 4, 72, std::nullopt},                                    // nothing to draw on
  };
  // 2.25 × 10 = 22.5 rounds to 22 and 2.75 × 10 = 27.5 rounds to 28, each to the even neighbour;
  // 0.001 × 72 rounds to 0, so there is no size.
  for (const Case& c : cases) EXPECT_EQ(BitmapSize(c.width, c.height, c.ppi), c.size) << c.width;
}

}  // namespace
