/*
 * Computes tick steps and tick index ranges. CalcTicks cuts each side of the target into major
 * intervals of fh × fontHeights pixels. MajorStep turns the value span per interval into a 1, 2, 5
 * or 10 step, and a fifth of that becomes the minor step. IndexRange then counts minor steps
 * outward from 0 to cover the range.
 */
#include "plot/plot_ticks.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "plot/plot_ranges.h"

namespace {

// More steps than this from 0 to a range's end draw no ticks.
constexpr int32_t kMaxTickIndex = 1000000;

// The major step for raw intervals: 1, 2, 5 or 10 times a power of ten.
std::optional<long double> MajorStep(long double raw) {
  if (!(raw > 0.0L) || !std::isfinite(raw)) return std::nullopt;
  const long double exponent = std::floor(std::log10(raw));
  if (std::fabs(exponent) > std::numeric_limits<int32_t>::max()) return std::nullopt;
  const long double g = PowerOfTen(static_cast<int32_t>(exponent));
  if (!(g > 0.0L) || !std::isfinite(g)) return std::nullopt;
  const long double m = std::trunc(raw / g);
  // Example: raw 37 has g 10 and m 3, giving 20; raw 0.7 has g 0.1 and m 7, giving 0.5.
  if (m < 2.0L) return g;
  if (m <= 4.0L) return 2.0L * g;
  if (m <= 8.0L) return 5.0L * g;
  if (m <= 10.0L) return 10.0L * g;
  return raw;
}

// The tick index range of [min, max] by accumulated steps from 0.
bool IndexRange(long double step, long double min, long double max, int32_t& first, int32_t& last) {
  long double s = 0.0L;
  int32_t k = 0;
  // Example: step 2, min -5. s reaches -6 at k = -3, so first is -2, the lowest tick not below
  // min.
  do {
    s -= step;
    --k;
    // The counter limit ends the loop when the step is tiny against the range.
    if (k < -kMaxTickIndex) return false;
  } while (!(s < min));
  first = k + 1;
  s = 0.0L;
  k = 0;
  do {
    s += step;
    ++k;
    if (k > kMaxTickIndex) return false;
  } while (!(s > max));
  // Example: step 2, max 7. s reaches 8 at k = 4, so last is 3.
  last = k - 1;
  return true;
}

}  // namespace

std::optional<TTickRecord> CalcTicks(const TDeviceRect& target, const TPlotRanges& ranges, int32_t fh,
                                     int32_t fontHeights) {
  const int32_t interval = fh * fontHeights;
  // A zero or negative font height or factor leaves no interval.
  if (interval <= 0) return std::nullopt;
  const int32_t nx = std::abs(target.Right - target.Left) / interval;
  const int32_t ny = std::abs(target.Bottom - target.Top) / interval;
  // Example: 300 pixels across with interval 60 gives nx 5.
  if (nx == 0 || ny == 0) return std::nullopt;
  const std::optional<long double> majorX = MajorStep((ranges.XMax - ranges.XMin) / nx);
  const std::optional<long double> majorY = MajorStep((ranges.YMax - ranges.YMin) / ny);
  if (!majorX || !majorY) return std::nullopt;
  TTickRecord ticks;
  ticks.StepX = *majorX / 5.0L;
  ticks.StepY = *majorY / 5.0L;
  // Dividing by 5 can underflow a tiny major step to 0.
  if (!(ticks.StepX > 0.0L) || !(ticks.StepY > 0.0L)) return std::nullopt;
  if (!IndexRange(ticks.StepX, ranges.XMin, ranges.XMax, ticks.FirstX, ticks.LastX)) return std::nullopt;
  if (!IndexRange(ticks.StepY, ranges.YMin, ranges.YMax, ticks.FirstY, ticks.LastY)) return std::nullopt;
  return ticks;
}

std::string TickLabel(long double value) { return FormatGeneral(value, 4, DecimalSeparator()); }
