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
  TDeviceRect Area;   // what is drawn on
  TDeviceRect Plot;   // in three-pane mode the span of the panes
  std::array<TDeviceRect, 3> Panes;
  TDeviceRect Soil;   // the soil column
  int32_t DpiX = 96;
  int32_t DpiY = 96;
  // The device font's height in pixels: text at scale 10.
  int32_t FontHeight = 14;
  bool ToBitmap = false;   // drawing into a saved bitmap
  bool OffScreen = false;  // drawing for the printer or a bitmap
};

// The font height at a scale in tenths (10 as designed, 20 twice).
int32_t ScaledFontHeight(int32_t fontHeight, int32_t scale);

// The graph window's layout for a client area of width x height pixels.
TDrawState ScreenLayout(const TGraphPlot& graph, int32_t width, int32_t height, int32_t dpiX, int32_t dpiY,
                        int32_t fontHeight);
