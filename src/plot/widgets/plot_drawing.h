#pragma once
// The one drawing of a graph, for the window, the printer and bitmaps alike:
// the caller lays out the state (the drawing area, the plot rectangle or
// panes, the soil column, the device's pixels per inch and font height) and
// hands the painter of its device.

#include <QRect>

#include "plot/plot_geometry.h"

class QPainter;
struct TDrawState;
struct TPlotView;

// The background, titles, ticks, grid and labels, curves with their
// markers, on a page or a bitmap the legend box, the soil column and the
// frames, in that order. The painter is
// left with a black pen of width 1, no brush and the drawing area as clip.
void DrawPlot(QPainter& painter, const TPlotView& view, const TDrawState& state);

// The pixels a rectangle from (Left, Top) to (Right, Bottom) exclusive
// covers when outlined with a one-pixel pen.
inline QRect OutlineRect(const TDeviceRect& rect) {
  return {rect.Left, rect.Top, rect.Right - rect.Left - 1, rect.Bottom - rect.Top - 1};
}
inline QRect AreaRect(const TDeviceRect& rect) { return {rect.Left, rect.Top, rect.Width(), rect.Height()}; }
