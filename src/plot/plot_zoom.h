#pragma once
// Zooming a graph window: a dragged rectangle zooms in, no further than a
// twentieth of the full range; a right click zooms out about the clicked
// point, never past the full range. The position readout of the caption.

#include <array>
#include <string>

#include "plot/graph_plot.h"
#include "plot/plot_geometry.h"

struct TDrawState;

// The point held inside rect (its edges included).
TDevicePoint ClampInto(const TDevicePoint& point, const TDeviceRect& rect);

// The ranges between the data points a and b of a dragged rectangle. An
// axis narrower than a twentieth of its full range is widened to exactly
// that about its centre and then shifted back inside the full range.
TPlotRanges ZoomToBand(const TFloatPoint& a, const TFloatPoint& b, const TPlotRanges& full);

// Each axis twice as wide about the data point at (but at most the full
// range), shifted back inside the full range.
TPlotRanges ZoomOut(const TPlotRanges& current, const TPlotRanges& full, const TFloatPoint& at);

// The data point under a device point in three-pane mode: that of the pane
// whose columns hold it, (0, 0) left of, right of and between the panes.
TFloatPoint PaneToData(const TDevicePoint& point, const TDrawState& state, const std::array<TPlotRanges, 3>& ranges,
                       bool xOnTop);

// The caption, then " X: " and " Y: " with the point's values in 5
// significant digits (an exponent of at least 2 digits).
std::string PositionCaption(const std::string& caption, const TFloatPoint& point);
