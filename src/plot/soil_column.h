#pragma once
// The soil column right of a depth plot: one band per soil layer, filled by
// the layer's pattern and named, or, with the wall shown, the layers cut by
// the wall with the excavated side in front of it. Depths take the rows of
// the plot rectangle, so the column lines up with the plot.

#include <cstdint>
#include <string>
#include <vector>

#include "plot/plot_geometry.h"

class TGraphPlot;
struct TDrawState;

// Fill-pattern codes 1 to 12 of a layer line's X; any other value: none.
inline constexpr int32_t kSoilPatternCount = 12;
int32_t SoilPatternCode(long double x);

// One rectangle of the column, outlined with the curves' pen and filled.
struct TSoilShape {
  // From (Left, Top) to (Right, Bottom) exclusive, as a rectangle is drawn.
  TDeviceRect Rect;
  int32_t Pattern = 0;  // 0: outlined only
  bool Wall = false;    // the wall, solid gray
  // A named band: the name centred between these rows, the part of the
  // band that the column shows.
  std::string Name;
  int32_t LabelTop = 0;
  int32_t LabelBottom = 0;
  bool operator==(const TSoilShape&) const = default;
};

// The shapes in drawing order; none without a layer point. A wall index
// past the layer lines present means the graph has no wall.
std::vector<TSoilShape> SoilColumnShapes(const TGraphPlot& graph, const TDrawState& state,
                                         const TPlotRanges& plotRanges);
