#include "plot/plot_layout.h"

#include <cstdlib>

#include "plot/graph_plot.h"

namespace {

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

}  // namespace

int32_t ScaledFontHeight(int32_t fontHeight, int32_t scale) { return std::abs(fontHeight * scale / 10); }

TDrawState ScreenLayout(const TGraphPlot& graph, int32_t width, int32_t height, int32_t dpiX, int32_t dpiY,
                        int32_t fontHeight) {
  TDrawState state;
  state.DpiX = dpiX;
  state.DpiY = dpiY;
  state.FontHeight = fontHeight;
  const int32_t fh = ScaledFontHeight(fontHeight, graph.SizeFont);
  state.Area = {0, 0, width, height};
  // The X labels and title take the side the X axis is on.
  const int32_t labelRoom = 2 * fh + dpiY / 8 + fh / 8;
  TDeviceRect& plot = state.Plot;
  plot.Left = 2 * fh + dpiX / 8 + fh / 8;
  plot.Right = width - dpiX / 4 - fh / 2;
  if (graph.XOnTop) {
    plot.Top = labelRoom;
    plot.Bottom = height - dpiY / 4 - fh / 2;
  } else {
    plot.Top = fh / 2 + dpiY / 4;
    plot.Bottom = height - labelRoom;
  }
  if (!graph.Title.empty()) {
    if (graph.TitleOnTop)
      plot.Top += fh / 8 + fh;
    else
      plot.Bottom -= fh;
  }
  if (graph.ShowLayers) PlaceSoilColumn(state, dpiX);
  if (graph.ShowThree) PlacePanes(state, fh);
  return state;
}
