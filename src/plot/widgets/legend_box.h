#pragma once
// The framed legend of printed pages and saved bitmaps, in the plot's lower
// right corner: each drawn curve's marker and name, whether or not the
// window shows its legend.

#include <vector>

class QPainter;
class TGraphPlot;
struct TDrawState;
struct TLegendEntry;

class TPlotText;

// Leaves a black pen of width penWidth.
void DrawLegendBox(QPainter& painter, TPlotText& text, const TGraphPlot& graph, const std::vector<TLegendEntry>& legend,
                   const TDrawState& state, int penWidth);
