#pragma once
// Data values to device pixels of a plot rectangle or pane, and back.

#include <vector>

#include "plot/graph_plot.h"
#include "plot/plot_geometry.h"

// Device coordinates are held within this distance of 0, far outside any
// page, so that the painter never meets an overflowing coordinate.
inline constexpr int32_t kDeviceLimit = 1 << 24;

// Rounded half to even; with xOnTop the Y values grow downward from the top
// edge, otherwise upward from the bottom. Values outside the ranges map
// outside the target; an empty range maps to the target's left or top edge.
TDevicePoint ToScreen(const TFloatPoint& point, const TDeviceRect& target, const TPlotRanges& ranges, bool xOnTop);

// The data point of a device point; (0, 0) left or right of the target and
// for a target without width or height. The row is not limited to it.
TFloatPoint ToData(const TDevicePoint& point, const TDeviceRect& target, const TPlotRanges& ranges, bool xOnTop);

// A curve in device points: its path and where its markers go.
struct TCurveTrace {
  std::vector<TDevicePoint> Path;
  std::vector<TDevicePoint> Markers;
};

// Points 0 to lastPoint of line (within its own count); a point that is not
// finite is left out of both. Markers at point 0 and every `markers`-th
// point; none when markers is not above 0. The trace's buffers are reused.
void TraceCurve(const TLine& line, int32_t lastPoint, const TDeviceRect& target, const TPlotRanges& ranges, bool xOnTop,
                int32_t markers, TCurveTrace& trace);
