#include "app/profile/profile_shapes.h"

#include <cmath>
#include <optional>

#include "app/profile/soil_layer_label.h"
#include "app/profile/table_reading.h"
#include "common/unit_system.h"
#include "gridtable/grid_table.h"
#include "project/derived_modes.h"
#include "project/program_data.h"
#include "project/project_columns.h"
#include "project/project_tables.h"

namespace app {

namespace {

constexpr long double kRadiansPerDegree = 0.0174533L;
constexpr int kGeneratedMode = 2;
constexpr int kTopViewCircles = 5;

// Where the lines of each target run, as fractions of its width, and its pens.
struct TTargetStyle {
  long double GroundStart;  // the backfill ground line, the layer lines and labels begin here
  long double FarEnd;       // the excavation line and the deep layer lines end here
  long double SlopeEnd;     // the backfill slope line ends here
  int LinePen;              // soil layers, wall and ground lines
  int MarkPen;              // restraint and p-y marks
  int SpringPen;
  int CirclePen;
};

constexpr TTargetStyle kScreenStyle{0.0L, 1.0L, 0.25L, 1, 2, 5, 2};
// On paper the circles keep the pen the springs left.
constexpr TTargetStyle kPageStyle{0.1L, 0.9L, 0.2L, 12, 15, 35, 35};

class TShapeBuilder {
 public:
  TShapeBuilder(const TProgramData& project, const TProjectTables& tables, const TProfileGeometry& geometry,
                const TProfileSurface& surface)
      : project_(project),
        tables_(tables),
        geometry_(geometry),
        surface_(surface),
        page_(surface.Target == TProfileTarget::Page),
        style_(page_ ? kPageStyle : kScreenStyle),
        levels_(WallLevels(project)) {}

  std::vector<TProfileShape> Build() {
    if (!page_) shapes_.push_back({TProfileShape::Background, 1, {{0, 0}, {surface_.Width, surface_.Height}}, {}, 0});
    SoilLayers();
    Wall();
    GroundLines();
    Restraints();
    PYArrows();
    Springs();
    TopView();
    return std::move(shapes_);
  }

 private:
  TPixel Map(const TWorldPoint& point) const {
    if (page_) return geometry_.WorldToPage(point, surface_.Width, surface_.Height);
    return geometry_.WorldToScreen(point, surface_.Width, surface_.Height).value_or(TPixel{});
  }
  int Level(long double y) const { return Map({0.0L, y}).Y; }
  int X(long double fraction) const { return ToPixel(fraction * surface_.Width); }
  // y moved by a fraction of the width, as the marks are sized.
  int Offset(int y, long double fraction) const { return ToPixel(y + fraction * surface_.Width); }

  void Line(int pen, TPixel from, TPixel to) { shapes_.push_back({TProfileShape::Line, pen, {from, to}, {}, 0}); }
  void Text(TPixel at, std::string text, int linesDown) {
    shapes_.push_back({TProfileShape::Label, 1, {at}, std::move(text), linesDown});
  }

  void SoilLayers() {
    // The modes the project would be saved with, so the layers show before
    // the first save and follow the options.
    const TDerivedModes modes = CurrentModes(project_);
    if (modes.EarthPressureMode != kGeneratedMode && modes.PYCurveMode != kGeneratedMode) return;
    const TGridTable& soil = tables_.NewSoil;
    // The soil table holds its depths in feet in the English system, where
    // the wall is measured in inches.
    const long double scale = soil.Units() == kEnglishUnits ? kInchesPerFoot : 1.0L;
    auto bottomOf = [&](int row) {
      return TryRead([&] { return soil.Cells(SoilCol::Depth, row).AsFloat() * scale + levels_.Top; });
    };
    for (int row = 0; row < soil.RowCount(); ++row) {
      if (row == 0) BackfillSurface();
      const auto bottom = bottomOf(row);
      if (!bottom) continue;
      const int y = Level(*bottom);
      // A layer that ends above the excavation lies behind the wall only.
      Line(style_.LinePen, {X(style_.GroundStart), y}, {X(*bottom >= levels_.Excavation ? style_.FarEnd : 0.5L), y});
      const auto top = row == 0 ? std::optional<long double>(levels_.Top) : bottomOf(row - 1);
      if (top) LayerLabel(row, Level(*top));
    }
  }

  // The ground behind the wall, and its slope or the strokes of level ground.
  void BackfillSurface() {
    const int y = Level(levels_.Top);
    Line(style_.LinePen, {X(style_.GroundStart), y}, {X(0.5L), y});
    const long double slope = project_.BackfillSlope;
    if (slope > 0.0L) {
      const long double run = (0.5L - style_.SlopeEnd) * surface_.Width;
      Line(style_.LinePen, {X(0.5L), y}, {X(style_.SlopeEnd), ToPixel(y - run * std::tan(slope * kRadiansPerDegree))});
      return;
    }
    if (slope < 0.0L) return;
    for (int k = 1; k <= 5; ++k) {
      if (page_) {
        const long double x = 0.35L * surface_.Height + 50 * k;
        Line(style_.LinePen, {ToPixel(x), y}, {ToPixel(x + 0.015L * surface_.Height), y + 70});
      } else {
        Line(style_.LinePen, {20 * k + 100, y}, {20 * k + 115, y + 5});
      }
    }
  }

  void LayerLabel(int row, int y) {
    const TGridTable& soil = tables_.NewSoil;
    const auto type = TryRead([&] { return soil.Cells(SoilCol::Type, row).AsInteger(); });
    if (!type) return;
    const auto parameters = TryRead([&] { return soil.Cells(SoilCol::Parameters, row).AsTable(); });
    const auto label = SoilLayerLabel(*type, parameters.value_or(nullptr));
    if (!label) return;
    const TPixel at{X(style_.GroundStart), y};
    Text(at, label->Name, 0);
    if (label->Values) Text(at, *label->Values, 1);
  }

  void Wall() {
    for (const TWallOutline& outline : geometry_.Outlines)
      shapes_.push_back(
          {TProfileShape::Wall,
           style_.LinePen,
           {Map(outline.TopLeft), Map(outline.TopRight), Map(outline.BottomRight), Map(outline.BottomLeft)},
           {},
           0});
  }

  void GroundLines() {
    const int top = Level(levels_.Top);
    const int excavation = Level(levels_.Excavation);
    Line(style_.LinePen, {X(style_.GroundStart), top}, {X(0.5L), top});
    Line(style_.LinePen, {X(0.5L), excavation}, {X(style_.FarEnd), excavation});
  }

  // The levels of the nodes named in one column of a table, row by row.
  std::vector<long double> NodeLevels(const TGridTable& table, int column) const {
    std::vector<long double> nodeLevels;
    for (int row = 0; row < table.RowCount(); ++row)
      if (const auto node = TryRead([&] { return table.Cells(column, row).AsInteger(); }))
        nodeLevels.push_back(levels_.NodeLevel(*node));
    return nodeLevels;
  }

  // A mark opening to the right of the wall.
  void Restraints() {
    if (!project_.ApplyRestraints) return;
    for (const long double level : NodeLevels(tables_.SoilLayer, 1)) {
      const int y = Level(level);
      const TPixel from{X(0.5L), y};
      Line(style_.MarkPen, from, {X(0.52L), y});
      Line(style_.MarkPen, from, {X(0.52L), Offset(y, -0.01L)});
      Line(style_.MarkPen, from, {X(0.52L), Offset(y, 0.01L)});
    }
  }

  // A broken arrow pointing to the backfill side.
  void PYArrows() {
    if (!project_.ApplyExternalPYCurves) return;
    for (const long double level : NodeLevels(tables_.PYCurves, 0)) {
      const int y = Level(level);
      Line(style_.MarkPen, {X(0.5L), y}, {X(0.45L), y});
      Line(style_.MarkPen, {X(0.43L), y}, {X(0.38L), y});
      const TPixel tip{X(0.38L), y};
      Line(style_.MarkPen, tip, {X(0.4L), Offset(y, -0.01L)});
      Line(style_.MarkPen, tip, {X(0.4L), Offset(y, 0.01L)});
    }
  }

  // Springs at or below the excavation level are not drawn.
  void Springs() {
    if (!project_.ApplyLateralSprings) return;
    for (const long double level : NodeLevels(tables_.SoilStrength, 1)) {
      if (level >= levels_.Excavation) continue;
      const int y = Level(level);
      Line(style_.SpringPen, {X(0.5L), y}, {X(0.6L), y});
    }
  }

  // A row of wall units seen from above, with the captions of both views.
  void TopView() {
    const long double active = project_.ActiveWidth;
    const long double pyWidth = project_.PYWidth;
    if (active <= 0.0L || pyWidth <= 0.0L) return;
    const long double length = levels_.Length;
    const long double radius = page_ ? 5.0L * pyWidth : pyWidth;
    const int captionY = page_ ? ToPixel(0.1L * surface_.Height) : 5;
    for (int k = 0; k < kTopViewCircles; ++k) {
      const TWorldPoint centre = page_ ? TWorldPoint{16.0L * length, 4.0L * length + 10.0L * active * k}
                                       : TWorldPoint{400.0L, 70.0L + 2.0L * active * k};
      const TPixel from = Map({centre.X - radius, centre.Y - radius});
      const TPixel to = Map({centre.X + radius, centre.Y + radius});
      shapes_.push_back({TProfileShape::Circle, style_.CirclePen, {from, to}, {}, 0});
      if (k != 0) continue;
      Text({ToPixel(0.5L * (from.X + to.X) + 0.1L * (from.X - to.X)), captionY}, "top view", 0);
      Text({X(0.5L), captionY}, "side view", 0);
    }
  }

  const TProgramData& project_;
  const TProjectTables& tables_;
  const TProfileGeometry& geometry_;
  const TProfileSurface& surface_;
  const bool page_;
  const TTargetStyle& style_;
  const TWallLevels levels_;
  std::vector<TProfileShape> shapes_;
};

}  // namespace

std::vector<TProfileShape> BuildProfileShapes(const TProgramData& project, const TProjectTables& tables,
                                              const TProfileGeometry& geometry, const TProfileSurface& surface) {
  if (geometry.IsViewEmpty() || surface.Width <= 0 || surface.Height <= 0) return {};
  return TShapeBuilder(project, tables, geometry, surface).Build();
}

}  // namespace app
