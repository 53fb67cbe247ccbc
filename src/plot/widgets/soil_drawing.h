#pragma once
// The soil column right of a depth plot, drawn as its shapes say.

class QPainter;
class TGraphPlot;
struct TDrawState;
struct TPlotRanges;

class TPlotText;

// Inside the column only; leaves a black pen, a white brush and the
// drawing area as clip.
void DrawSoilColumn(QPainter& painter, TPlotText& text, const TGraphPlot& graph, const TDrawState& state,
                    const TPlotRanges& plotRanges, int penWidth);
