#pragma once
// Where a graph is drawn on a device: the drawing area, the plot rectangle,
// the three panes and the soil column, in the device's pixels. Every length
// is a fraction of the device's pixels per inch or a multiple of the scaled
// font height, so the screen, the printer and bitmaps share one drawing.

#include <array>
#include <cstdint>

#include "plot/plot_geometry.h"

class TGraphPlot;

struct TDrawState {
  TDeviceRect Area;  // what is drawn on
  TDeviceRect Plot;  // in three-pane mode the span of the panes
  std::array<TDeviceRect, 3> Panes;
  TDeviceRect Soil;  // the soil column
  int32_t DpiX = 96;
  int32_t DpiY = 96;
  // The device font's height in pixels: text at scale 10.
  int32_t FontHeight = 14;
  bool ToBitmap = false;   // drawing into a saved bitmap
  bool OffScreen = false;  // drawing for the printer or a bitmap
};

// The font height at a scale in tenths (10 as designed, 20 twice).
int32_t ScaledFontHeight(int32_t fontHeight, int32_t scale);

// The height of a device's own font, 8 points, on a printer page or a
// bitmap: the font their layout and text start from.
int32_t DefaultFontHeight(int32_t dpiY);

// A position within [0, limit - size], or 0 when size does not fit.
int32_t KeptInside(int32_t position, int32_t size, int32_t limit);

// The graph window's layout for a client area of width x height pixels.
TDrawState ScreenLayout(const TGraphPlot& graph, int32_t width, int32_t height, int32_t dpiX, int32_t dpiY,
                        int32_t fontHeight);

// What a printer can print on: its pixels per inch, the unprintable strips
// at the sheet's left and top (taken the same at the right and bottom) and
// the printable size, all in printer pixels.
struct TPrintablePage {
  int32_t DpiX = 600;
  int32_t DpiY = 600;
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

// The drawing area inside the margins, in coordinates of the printable
// page; a margin is never less than the unprintable strip.
TDeviceRect PrintArea(const TPageMargins& margins, const TPrintablePage& page);

// The page's layout: the plot takes the area but for the room of the axis
// labels and titles, a quarter inch above for a graph title on top or half
// an inch below for one at the bottom.
TDrawState PrintLayout(const TGraphPlot& graph, const TDeviceRect& area, int32_t dpiX, int32_t dpiY,
                       int32_t fontHeight);

// A saved bitmap of width x height pixels, drawn with the screen's measures:
// as on the screen, but with no room for the graph title and a soil column
// half an inch wide.
TDrawState BitmapLayout(const TGraphPlot& graph, int32_t width, int32_t height, int32_t dpiX, int32_t dpiY,
                        int32_t fontHeight);
