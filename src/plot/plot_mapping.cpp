/*
 * Converts between data values and device pixels for one plot rectangle or pane. ToScreen turns
 * each coordinate into a rounded offset from the target's edge and holds the result within
 * kDeviceLimit. TraceCurve feeds each finite point of a line through ToScreen into the caller's
 * reused buffers. ToData reverses the linear mapping.
 */
#include "plot/plot_mapping.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of the way from min to max, scaled to size pixels and rounded.
int32_t Offset(long double value, long double min, long double max, int32_t size) {
  // A zero, reversed or non-finite span gives offset 0, which also keeps the division below from
  // dividing by zero.
  const long double span = max - min;
  if (!(span > 0.0L) || !std::isfinite(span)) return 0;
  // Half to even like nearbyint, without its saving of the FPU state:
  // this runs for every point drawn.
  long double offset = std::rint((value - min) / span * size);
  // NaN fails both tests and is held at the lower limit.
  if (!(offset > -kDeviceLimit)) offset = -kDeviceLimit;
  if (!(offset < kDeviceLimit)) offset = kDeviceLimit;
  // Example: value 5 in [0, 10] over 200 pixels gives rint(0.5 × 200) = 100. A value of 1e9 lands
  // beyond kDeviceLimit and is held there, so the cast always fits.
  return static_cast<int32_t>(offset);
}

int32_t Clamped(int64_t coordinate) {
  return static_cast<int32_t>(coordinate < -kDeviceLimit  ? -kDeviceLimit
                              : coordinate > kDeviceLimit ? kDeviceLimit
                                                          : coordinate);
}

}  // namespace

TDevicePoint ToScreen(const TFloatPoint& point, const TDeviceRect& target, const TPlotRanges& ranges, bool xOnTop) {
  const int64_t u = int64_t{target.Left} + Offset(point.X, ranges.XMin, ranges.XMax, target.Width());
  const int32_t d = Offset(point.Y, ranges.YMin, ranges.YMax, target.Height());
  // The 64-bit sums keep an edge plus a limited offset from overflowing int32_t before Clamped
  // narrows them.
  const int64_t v = xOnTop ? int64_t{target.Top} + d : int64_t{target.Bottom} - d;
  return {Clamped(u), Clamped(v)};
}

TFloatPoint ToData(const TDevicePoint& point, const TDeviceRect& target, const TPlotRanges& ranges, bool xOnTop) {
  if (target.IsEmpty() || point.X < target.Left || point.X > target.Right) return {};
  const long double fx = static_cast<long double>(point.X - target.Left) / target.Width();
  const long double fy =
      static_cast<long double>(xOnTop ? point.Y - target.Top : target.Bottom - point.Y) / target.Height();
  return {ranges.XMin + fx * (ranges.XMax - ranges.XMin), ranges.YMin + fy * (ranges.YMax - ranges.YMin)};
}

void TraceCurve(const TLine& line, int32_t lastPoint, const TDeviceRect& target, const TPlotRanges& ranges, bool xOnTop,
                int32_t markers, TCurveTrace& trace) {
  trace.Path.clear();
  trace.Markers.clear();
  // A negative lastPoint or an empty line makes last negative, which leaves both buffers empty.
  const int32_t last = std::min(lastPoint, line.PointCount() - 1);
  for (int32_t j = 0; j <= last; ++j) {
    const TFloatPoint& point = line.Points(j);
    if (!std::isfinite(point.X) || !std::isfinite(point.Y)) continue;
    const TDevicePoint device = ToScreen(point, target, ranges, xOnTop);
    trace.Path.push_back(device);
    // The index j is tested, not the position in Path, so skipped points still count: with markers
    // 5, points 0, 5 and 10 get markers.
    if (markers > 0 && j % markers == 0) trace.Markers.push_back(device);
  }
}
