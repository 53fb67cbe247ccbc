#include "plot/plot_layout.h"

#include <cmath>
#include <cstdlib>

#include "plot/graph_plot.h"

namespace {

enum class Device { Screen, Printer, Bitmap };

// The soil column: right of the plot, which gives up `room` pixels for it;
// the column keeps a fifth of an inch from the plot.
void PlaceSoilColumn(TDrawState& state, int32_t room) {
  state.Plot.Right -= room;
  state.Soil = {state.Plot.Right + state.DpiX / 5, state.Plot.Top, state.Plot.Right + room, state.Plot.Bottom};
}

// Three panes of one width across the plot rectangle.
void PlacePanes(TDrawState& state, int32_t fh) {
  const TDeviceRect& plot = state.Plot;
  const int32_t gap = 2 * fh + state.DpiX / 4;
  const int32_t w = (plot.Right - plot.Left - 4 * fh - state.DpiX / 2) / 3;
  state.Panes[0] = {plot.Left, plot.Top, plot.Left + w, plot.Bottom};
  state.Panes[1] = {state.Panes[0].Right + gap, plot.Top, state.Panes[0].Right + gap + w, plot.Bottom};
  state.Panes[2] = {state.Panes[1].Right + gap, plot.Top, plot.Right, plot.Bottom};
}

// The window and a bitmap keep some room right of the plot and on the side
// away from the X axis; a page gives the plot all of it. Only the window
// and the page make room for the graph title, and a bitmap's soil column
// is half as wide.
TDrawState LayOut(const TGraphPlot& graph, const TDeviceRect& area, int32_t dpiX, int32_t dpiY, int32_t fontHeight,
                  Device device) {
  TDrawState state;
  state.DpiX = dpiX;
  state.DpiY = dpiY;
  state.FontHeight = fontHeight;
  state.Area = area;
  const int32_t fh = ScaledFontHeight(fontHeight, graph.SizeFont);
  const bool page = device == Device::Printer;
  // The X labels and title take the side the X axis is on.
  const int32_t labelRoom = 2 * fh + dpiY / 8 + fh / 8;
  TDeviceRect& plot = state.Plot;
  plot.Left = area.Left + 2 * fh + dpiX / 8 + fh / 8;
  plot.Right = area.Right - (page ? 0 : dpiX / 4 + fh / 2);
  if (graph.XOnTop) {
    plot.Top = area.Top + labelRoom;
    plot.Bottom = area.Bottom - (page ? 0 : dpiY / 4 + fh / 2);
  } else {
    plot.Top = area.Top + (page ? 0 : fh / 2 + dpiY / 4);
    plot.Bottom = area.Bottom - labelRoom;
  }
  if (!graph.Title.empty() && device != Device::Bitmap) {
    if (graph.TitleOnTop)
      plot.Top += page ? dpiY / 4 : fh / 8 + fh;
    else
      plot.Bottom -= page ? dpiY / 2 : fh;
  }
  if (graph.ShowLayers) PlaceSoilColumn(state, device == Device::Bitmap ? dpiX / 2 : dpiX);
  if (graph.ShowThree) PlacePanes(state, fh);
  return state;
}

// Thousandths of an inch in device pixels, half to even, at least `least`.
int32_t MarginPixels(int32_t thousandths, int32_t dpi, int32_t least) {
  const long double pixels = std::nearbyint(static_cast<long double>(thousandths) * dpi / 1000.0L);
  return pixels < least ? least : static_cast<int32_t>(pixels);
}

}  // namespace

int32_t ScaledFontHeight(int32_t fontHeight, int32_t scale) { return std::abs(fontHeight * scale / 10); }

int32_t DefaultFontHeight(int32_t dpiY) { return static_cast<int32_t>((int64_t{8} * dpiY + 36) / 72); }

int32_t KeptInside(int32_t position, int32_t size, int32_t limit) {
  if (position + size > limit) position = limit - size;
  return position < 0 ? 0 : position;
}

TDrawState ScreenLayout(const TGraphPlot& graph, int32_t width, int32_t height, int32_t dpiX, int32_t dpiY,
                        int32_t fontHeight) {
  return LayOut(graph, {0, 0, width, height}, dpiX, dpiY, fontHeight, Device::Screen);
}

TDeviceRect PrintArea(const TPageMargins& margins, const TPrintablePage& page) {
  const int32_t left = MarginPixels(margins.Left, page.DpiX, page.OffsetX);
  const int32_t right = MarginPixels(margins.Right, page.DpiX, page.OffsetX);
  const int32_t top = MarginPixels(margins.Top, page.DpiY, page.OffsetY);
  const int32_t bottom = MarginPixels(margins.Bottom, page.DpiY, page.OffsetY);
  return {left - page.OffsetX, top - page.OffsetY, page.Width + page.OffsetX - right,
          page.Height + page.OffsetY - bottom};
}

TDrawState PrintLayout(const TGraphPlot& graph, const TDeviceRect& area, int32_t dpiX, int32_t dpiY,
                       int32_t fontHeight) {
  TDrawState state = LayOut(graph, area, dpiX, dpiY, fontHeight, Device::Printer);
  state.OffScreen = true;
  return state;
}

TDrawState BitmapLayout(const TGraphPlot& graph, int32_t width, int32_t height, int32_t dpiX, int32_t dpiY,
                        int32_t fontHeight) {
  TDrawState state = LayOut(graph, {0, 0, width, height}, dpiX, dpiY, fontHeight, Device::Bitmap);
  state.ToBitmap = true;
  state.OffScreen = true;
  return state;
}
