#pragma once
// What a graph window keeps of its graph from the moment it opens: the
// ranges (the full ones kept as zoom limits) and the listed curves with
// their legend names. The points are read afresh on every paint.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plot/plot_geometry.h"

class TGraphPlot;
class TLine;

// A listed curve: its legend name and its index in the main curves.
struct TLegendEntry {
  std::string Name;
  int32_t Tag = 0;
  bool operator==(const TLegendEntry&) const = default;
};

struct TPlotView {
  TGraphPlot* Graph = nullptr;
  // The plot rectangle's (also pane 1's), then panes 2 and 3.
  std::array<TPlotRanges, 3> Ranges;
  TPlotRanges Full;
  // In listed order.
  std::vector<TLegendEntry> Legend;
};

// At most this many curves are listed when a window opens.
inline constexpr int32_t kListedCurveLimit = 20;

// The set-up of a new window: the ranges of the three line sets, every main
// curve listed again (only the first 20 with the graph's limit), and the
// legend names of the listed ones (rewritten by the graph's OnGetCaption).
// Nothing when a set's values leave an axis without a usable step: then no
// window opens.
std::optional<TPlotView> SetupPlotView(TGraphPlot& graph);

// A curve of a pane as it is drawn: its colour index, its marker kind and
// the last of its points drawn.
struct TPaneCurve {
  const TLine* Line = nullptr;
  int32_t Color = 0;   // listed position; the colour is CurveColor of it
  int32_t Marker = 0;  // index in its line set
  int32_t LastPoint = 0;
};

// The drawn curves of pane 0 (the plot rectangle in single-pane mode), 1 or
// 2. The main curves' Listed and Drawn flags govern all three panes. None
// when the pane's first curve has fewer than 2 points. With several curves
// in a pane of three, the last point of each is left out.
std::vector<TPaneCurve> PaneCurves(const TGraphPlot& graph, int32_t pane);
