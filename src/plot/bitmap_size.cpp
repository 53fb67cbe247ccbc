/*
 * Turns a printed size in inches into whole pixels at a given resolution, for both sides or for
 * neither.
 */
#include "plot/bitmap_size.h"

#include <cmath>
#include <limits>

namespace {

std::optional<int32_t> Pixels(long double inches, int32_t ppi) {
  // At 300 ppi, 6.5 inches gives 1950, while 0.001 inch gives 0 and is refused.
  const long double pixels = std::nearbyint(static_cast<long double>(ppi) * inches);
  // NaN fails both tests.
  if (!(pixels >= 1.0L) || !(pixels <= std::numeric_limits<int32_t>::max())) return std::nullopt;
  return static_cast<int32_t>(pixels);
}

}  // namespace

std::optional<TBitmapSize> BitmapSize(long double widthInches, long double heightInches, int32_t ppi) {
  const std::optional<int32_t> height = Pixels(heightInches, ppi);
  const std::optional<int32_t> width = Pixels(widthInches, ppi);
  if (!height || !width) return std::nullopt;
  return TBitmapSize{*width, *height};
}
