/*
 * Finds a line set's starting axis ranges. CalcExtents feeds every finite point into two AxisRange
 * accumulators that start at 0, so 0 always lies inside. Widen then gives a flat axis a span,
 * picks a round step with RoundStep, and rounds both ends outward to multiples of that step.
 */
#include "plot/plot_ranges.h"

#include <cmath>
#include <limits>

#include "plot/graph_plot.h"

namespace {

constexpr long double kFlatHalfSpan = 0.01L;

struct AxisRange {
  long double min = 0.0L;
  long double max = 0.0L;
};

// A span's leading digits below 3 take the next smaller power of ten.
std::optional<long double> RoundStep(long double span) {
  if (!(span > 0.0L) || !std::isfinite(span)) return std::nullopt;
  const long double exponent = std::floor(std::log10(span));
  if (exponent < std::numeric_limits<int32_t>::min() || exponent > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  long double step = PowerOfTen(static_cast<int32_t>(exponent));
  // Example: span 25 has fraction 0.40, below log10 3 ≈ 0.48, so the step drops from 10 to 1. Span
  // 50 has fraction 0.70 and keeps 10.
  if (std::log10(span) - exponent < std::log10(3.0L)) step /= 10.0L;
  if (!(step > 0.0L) || !std::isfinite(step)) return std::nullopt;
  return step;
}

bool Widen(AxisRange& axis) {
  if (axis.max == axis.min) {
    axis.max += kFlatHalfSpan;
    axis.min -= kFlatHalfSpan;
  }
  const std::optional<long double> step = RoundStep(axis.max - axis.min);
  if (!step) return false;
  // Example: min -3.2 and max 47 (span 50.2, step 10) become -10 and 50.
  axis.min = *step * RoundAwayFromZero(axis.min / *step);
  axis.max = *step * RoundAwayFromZero(axis.max / *step);
  return true;
}

void Take(AxisRange& axis, long double value) {
  if (!std::isfinite(value)) return;
  // Since min ≤ max always holds, no value passes both tests.
  if (value < axis.min)
    axis.min = value;
  else if (value > axis.max)
    axis.max = value;
}

}  // namespace

long double PowerOfTen(int32_t n) {
  long double power = 1.0L;
  // The loop stops once power is no longer finite, so a large |n| does not run |n| times.
  for (int64_t i = 0; i < std::llabs(n) && power != 0.0L && std::isfinite(power); ++i) power *= 10.0L;
  return n < 0 ? 1.0L / power : power;
}

int32_t RoundAwayFromZero(long double value) {
  const long double rounded = value > 0.0L ? std::ceil(value) : std::floor(value);
  if (!(rounded > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (!(rounded < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}

std::optional<TPlotRanges> CalcExtents(const TLineList& lines) {
  AxisRange x, y;
  for (int32_t i = 0; i < lines.Count(); ++i) {
    const TLine& line = lines.Lines(i);
    for (int32_t j = 0; j < line.PointCount(); ++j) {
      const TFloatPoint& point = line.Points(j);
      Take(x, point.X);
      Take(y, point.Y);
    }
  }
  // If either axis fails, the whole result is dropped.
  if (!Widen(y) || !Widen(x)) return std::nullopt;
  return TPlotRanges{x.min, x.max, y.min, y.max};
}
