/*
 * Zoom and readout helpers of the graph window. ZoomToBand orders the rubber band's two data
 * corners, and LimitAxis keeps each axis at least a twentieth of the full range wide. ZoomOut
 * recentres a doubled range on a point through WidenAxis. PaneToData finds the pane under a device
 * point and maps it with ToData.
 */
#include "plot/plot_zoom.h"

#include <algorithm>

#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "plot/plot_layout.h"
#include "plot/plot_mapping.h"

namespace {

// The narrowest zoom: this share of the full range.
constexpr long double kZoomLimit = 20.0L;

void LimitAxis(long double& min, long double& max, long double fullMin, long double fullMax) {
  const long double full = fullMax - fullMin;
  // Only a band narrower than full/20 changes. Example: full 0 to 100 and band 10 to 12 becomes 11
  // ± 2.5, that is 8.5 to 13.5.
  if (!(full > kZoomLimit * (max - min))) return;
  const long double centre = (min + max) / 2.0L;
  min = centre - full / (2.0L * kZoomLimit);
  max = centre + full / (2.0L * kZoomLimit);
  // The widened band is shifted back inside without losing width: band 0 to 1 first becomes -2 to
  // 3, then 0 to 5.
  if (min < fullMin) {
    max += fullMin - min;
    min = fullMin;
  }
  if (max > fullMax) {
    min -= max - fullMax;
    max = fullMax;
  }
}

void WidenAxis(long double& min, long double& max, long double fullMin, long double fullMax, long double at) {
  // Example: current 40 to 50 in full 0 to 100, around 48, becomes 38 to 58. The half-width is
  // capped at half the full range.
  const long double half = std::min(max - min, (fullMax - fullMin) / 2.0L);
  long double centre = at;
  // Holding the centre this way keeps the result within the full range.
  if (centre < fullMin + half) centre = fullMin + half;
  if (centre > fullMax - half) centre = fullMax - half;
  min = centre - half;
  max = centre + half;
}

// At least two exponent digits: 1.2346E05, 1E-05.
std::string WithTwoExponentDigits(std::string text) {
  const size_t e = text.find('E');
  if (e == std::string::npos) return text;
  // digits is the index of the first exponent digit, after any minus sign; a single digit gets a 0
  // in front.
  const size_t digits = e + 1 + (text[e + 1] == '-' ? 1 : 0);
  if (text.size() - digits < 2) text.insert(digits, "0");
  return text;
}

std::string ReadoutNumber(long double value) {
  return WithTwoExponentDigits(FormatGeneral(value, 5, DecimalSeparator()));
}

}  // namespace

TDevicePoint ClampInto(const TDevicePoint& point, const TDeviceRect& rect) {
  // std::clamp needs lo ≤ hi; the max collapses an inverted rect onto its left or top edge.
  return {std::clamp(point.X, rect.Left, std::max(rect.Left, rect.Right)),
          std::clamp(point.Y, rect.Top, std::max(rect.Top, rect.Bottom))};
}

TPlotRanges ZoomToBand(const TFloatPoint& a, const TFloatPoint& b, const TPlotRanges& full) {
  TPlotRanges zoomed{std::min(a.X, b.X), std::max(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Y, b.Y)};
  LimitAxis(zoomed.XMin, zoomed.XMax, full.XMin, full.XMax);
  LimitAxis(zoomed.YMin, zoomed.YMax, full.YMin, full.YMax);
  return zoomed;
}

TPlotRanges ZoomOut(const TPlotRanges& current, const TPlotRanges& full, const TFloatPoint& at) {
  TPlotRanges widened = current;
  WidenAxis(widened.XMin, widened.XMax, full.XMin, full.XMax, at.X);
  WidenAxis(widened.YMin, widened.YMax, full.YMin, full.YMax, at.Y);
  return widened;
}

TFloatPoint PaneToData(const TDevicePoint& point, const TDrawState& state, const std::array<TPlotRanges, 3>& ranges,
                       bool xOnTop) {
  for (size_t pane = 0; pane < 3; ++pane) {
    const TDeviceRect& rect = state.Panes[pane];
    // The first pane whose columns hold X wins, so a shared edge goes to the left pane. X in a gap
    // between panes gives (0, 0).
    if (point.X >= rect.Left && point.X <= rect.Right) return ToData(point, rect, ranges[pane], xOnTop);
  }
  return {};
}

std::string PositionCaption(const std::string& caption, const TFloatPoint& point) {
  return caption + " X: " + ReadoutNumber(point.X) + " Y: " + ReadoutNumber(point.Y);
}
