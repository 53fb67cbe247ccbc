#include "plot/soil_column.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "plot/graph_plot.h"
#include "plot/plot_layout.h"
#include "plot/plot_mapping.h"

namespace {

class ColumnBuilder {
 public:
  ColumnBuilder(const TGraphPlot& graph, const TDrawState& state, const TPlotRanges& ranges)
      : graph_(graph), state_(state), ranges_(ranges), soil_(state.Soil) {
    const int32_t w = soil_.Right - soil_.Left;
    wallLeft_ = soil_.Left + 2 * w / 5;
    wallRight_ = soil_.Left + 3 * w / 5;
  }

  std::vector<TSoilShape> Build() {
    const TLineList& layers = graph_.LayerList();
    if (layers.Count() < 1 || layers.Lines(0).PointCount() < 1) return {};
    // Both wall lines must be there for the graph to have a wall.
    const int32_t wallIndex =
        graph_.WallLineCount > 0 && graph_.WallLineCount + 2 <= layers.Count() ? graph_.WallLineCount : 0;
    const bool wall = wallIndex > 0 && graph_.ShowWall;
    const int32_t visited = wallIndex == 0 ? layers.Count() : layers.Count() - (wall ? 1 : 2);
    if (wall) {
      const TLine& front = layers.Lines(wallIndex + 1);
      if (front.PointCount() < 1 || !std::isfinite(front.Points(0).Y)) return {};
      frontDepth_ = front.Points(0).Y;
      frontRow_ = Row(frontDepth_);
    }
    int32_t previousBottom = soil_.Top;
    for (int32_t i = 0; i < visited; ++i) {
      const TLine& line = layers.Lines(i);
      for (int32_t j = 0; j < line.PointCount(); ++j) {
        const TFloatPoint& point = line.Points(j);
        if (!std::isfinite(point.Y)) continue;
        const int32_t pattern = SoilPatternCode(point.X);
        const int32_t row = Row(point.Y);
        if (!wall) {
          const int32_t bottom = std::min(i == visited - 1 ? row : row + 1, state_.Plot.Bottom);
          AddBand({soil_.Left, previousBottom, soil_.Right - 1, bottom}, pattern, line.GetName(), row);
          previousBottom = row;
        } else if (i == wallIndex) {
          Add({wallLeft_, soil_.Top, wallRight_ - 1, row}, 0, true);
        } else {
          CutLayer(point.Y, pattern, row, i == visited - 2);
        }
      }
    }
    return std::move(shapes_);
  }

 private:
  int32_t Row(long double depth) const { return ToScreen({0.0L, depth}, state_.Plot, ranges_, graph_.XOnTop).Y; }

  // A soil layer of depth d beside the wall; the ground in front lies at
  // the front depth. The first layer (or one without a layer above) starts
  // at the column's top.
  void CutLayer(long double d, int32_t pattern, int32_t row, bool lastLayer) {
    const int32_t y2 = lastLayer ? row : row + 1;
    const std::optional<long double> above = std::exchange(previousDepth_, d);
    const int32_t top = above ? Row(*above) : soil_.Top;
    if (d < frontDepth_) {
      Add({soil_.Left, top, wallLeft_ + 1, y2}, pattern);
    } else if (!above) {
      Add({soil_.Left, soil_.Top, wallLeft_ + 1, y2}, pattern);
      Add({wallRight_, frontRow_, soil_.Right - 1, y2}, pattern);
    } else if (*above >= frontDepth_) {
      Add({soil_.Left, top, soil_.Right - 1, y2}, pattern);
    } else {
      // The layer spans the ground level in front of the wall.
      Add({soil_.Left, top, wallLeft_ + 1, y2}, pattern);
      Add({wallRight_, frontRow_, soil_.Right, y2}, pattern);
    }
  }

  // A named band. Its name is centred on the part of the band that the
  // column shows (a deep layer passes the plot's bottom, a zoomed one its
  // top) and left out where none of it shows.
  void AddBand(const TDeviceRect& rect, int32_t pattern, std::string name, int32_t row) {
    Add(rect, pattern);
    const int32_t top = std::max(rect.Top, soil_.Top);
    if (top >= std::min(rect.Bottom, state_.Plot.Bottom)) return;
    TSoilShape& shape = shapes_.back();
    shape.Name = std::move(name);
    shape.LabelTop = top;
    shape.LabelBottom = std::min(row, state_.Plot.Bottom);
  }

  // An unnamed shape.
  void Add(const TDeviceRect& rect, int32_t pattern, bool wall = false) {
    TSoilShape& shape = shapes_.emplace_back();
    shape.Rect = rect;
    shape.Pattern = pattern;
    shape.Wall = wall;
  }

  const TGraphPlot& graph_;
  const TDrawState& state_;
  const TPlotRanges& ranges_;
  const TDeviceRect& soil_;
  int32_t wallLeft_ = 0;
  int32_t wallRight_ = 0;
  long double frontDepth_ = 0.0L;
  int32_t frontRow_ = 0;
  std::optional<long double> previousDepth_;
  std::vector<TSoilShape> shapes_;
};

}  // namespace

int32_t SoilPatternCode(long double x) {
  for (int32_t code = 1; code <= kSoilPatternCount; ++code)
    if (x == static_cast<long double>(code)) return code;
  return 0;
}

std::vector<TSoilShape> SoilColumnShapes(const TGraphPlot& graph, const TDrawState& state,
                                         const TPlotRanges& plotRanges) {
  return ColumnBuilder(graph, state, plotRanges).Build();
}
