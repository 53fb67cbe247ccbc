// The profile's shape list: what is drawn where, on the screen and the page.

#include "app/profile/profile_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gridtable/grid_table.h"
#include "project/program_data.h"
#include "project/project_tables.h"

using app::BuildProfileShapes;
using app::ToPixel;
using app::TPixel;
using app::TProfileGeometry;
using app::TProfileShape;
using app::TProfileTarget;

namespace {

using Kind = TProfileShape::Kind;

// One shape that must match exactly: its kind, its pen width and every point in order.
struct Expected {
  Kind shape;
  int pen;
  std::vector<TPixel> points;
};

// Builds shapes from the shared project tables and from a geometry rebuilt and fitted to a 400 by
// 300 window.
class ProfileShapesTest : public ::testing::Test {
 protected:
  // The example wall (40 increments of 12 in, 240 in free height) in a
  // 400 x 300 window: the view spans y from 0 to 554.4, and x = 200 is the
  // wall's centre line.
  ProfileShapesTest() : tables(ProjectTables()) {
    NewProject();
    ProgramData->GeneratePYCurves = 0;  // no soil layers unless a test generates them
    ProgramData->Increments = 40;
    ProgramData->IncrementLength = 12.0L;
    ProgramData->FreeHeight = 240.0L;
    Rebuild();
  }

  void Rebuild() {
    // The section count is the PileSect table's row count. Refitting makes the scale 300 / 554.4 =
    // 400 / 739.2 ≈ 0.541 pixels per unit on both axes.
    geometry.Rebuild(*ProgramData, tables.PileSect.RowCount());
    geometry.FitView(400, 300);
  }

  std::vector<TProfileShape> Shapes(TProfileTarget target = TProfileTarget::Screen, int width = 400,
                                    int height = 300) const {
    return BuildProfileShapes(*ProgramData, tables, geometry, {target, width, height});
  }

  // Screen row of a world level. At scale 0.541, level 48 is row 26, 288 is row 156 and 528 is row
  // 286.
  int Ys(long double level) const { return geometry.WorldToScreen({0.0L, level}, 400, 300)->Y; }

  // Resizes the table to the number of values and writes each value into the given column, one per
  // row.
  static void SetColumn(TGridTable& table, int column, const std::vector<int>& values) {
    table.SetRowCount(static_cast<int>(values.size()));
    for (size_t row = 0; row < values.size(); ++row) table.Cells(column, static_cast<int>(row)).SetInteger(values[row]);
  }

  // Points of each line drawn with the given pen, in build order. The pen picks out a feature, for
  // example 2 for restraint and p-y marks and 5 for springs.
  static std::vector<std::vector<TPixel>> Lines(const std::vector<TProfileShape>& shapes, int pen) {
    std::vector<std::vector<TPixel>> lines;
    for (const auto& shape : shapes)
      if (shape.Shape == Kind::Line && shape.PenWidth == pen) lines.push_back(shape.Points);
    return lines;
  }

  static bool Has(const std::vector<TProfileShape>& shapes, const Expected& expected) {
    return std::any_of(shapes.begin(), shapes.end(), [&](const TProfileShape& s) {
      return s.Shape == expected.shape && s.PenWidth == expected.pen && s.Points == expected.points;
    });
  }

  static long Count(const std::vector<TProfileShape>& shapes, Kind kind) {
    return std::count_if(shapes.begin(), shapes.end(), [&](const TProfileShape& s) { return s.Shape == kind; });
  }

  TProjectTables& tables;
  TProfileGeometry geometry;
};

TEST_F(ProfileShapesTest, TheScreenShowsBackgroundWallAndGroundLinesInOrder) {
  const auto shapes = Shapes();
  // With nothing applied or generated, the screen holds exactly four shapes.
  ASSERT_EQ(shapes.size(), 4u);
  EXPECT_EQ(shapes[0].Shape, Kind::Background);
  EXPECT_EQ(shapes[0].Points, (std::vector<TPixel>{{0, 0}, {400, 300}}));
  // The view is 739.2 in wide: the 12 in bar is 6.5 pixels about x = 200.
  EXPECT_EQ(shapes[1].Shape, Kind::Wall);
  // In x, ±6 × 400 / 739.2 = ±3.25 about 200, which rounds to 197 and 203. In y, levels 48 and 528
  // give rows 26 and 286.
  EXPECT_EQ(shapes[1].Points, (std::vector<TPixel>{{197, 26}, {203, 26}, {203, 286}, {197, 286}}));
  EXPECT_TRUE(Has(shapes, {Kind::Line, 1, {{0, 26}, {200, 26}}}));      // backfill at the wall top
  EXPECT_TRUE(Has(shapes, {Kind::Line, 1, {{200, 156}, {400, 156}}}));  // excavation, 240 in lower
}

TEST_F(ProfileShapesTest, NothingIsDrawnWhileTheViewIsEmptyOrTheSurfaceHasNoSize) {
  // A surface of zero width or height gives no shapes for either target.
  EXPECT_TRUE(Shapes(TProfileTarget::Screen, 0, 300).empty());
  EXPECT_TRUE(Shapes(TProfileTarget::Page, 1000, 0).empty());
  NewProject();
  Rebuild();
  // A new project's empty view gives nothing, on the page as well.
  EXPECT_TRUE(Shapes().empty());
  EXPECT_TRUE(Shapes(TProfileTarget::Page, 1000, 800).empty());
}

// Nodes 0, 20 and 50 lie at the wall top, the excavation and below the toe.
TEST_F(ProfileShapesTest, RestraintsMarkTheirNodesOnlyWhileApplied) {
  // Column 1 of the restraint table holds node numbers. While the flag is off, nothing is drawn
  // with pen 2.
  SetColumn(tables.SoilLayer, 1, {0, 20, 50});
  EXPECT_TRUE(Lines(Shapes(), 2).empty());
  ProgramData->ApplyRestraints = true;
  std::vector<std::vector<TPixel>> expected;
  // Levels 48, 288 and 48 + 50 × 12 = 648 give rows 26, 156 and 351. Each mark is a flat stroke 8
  // pixels right plus two strokes ending 4 pixels up and 4 pixels down.
  for (int y : {26, 156, 351})
    for (int end : {y, y - 4, y + 4}) expected.push_back({{200, y}, {208, end}});
  EXPECT_EQ(Lines(Shapes(), 2), expected);
}

TEST_F(ProfileShapesTest, ExternalPYCurvesPointABrokenArrowToTheBackfill) {
  // One curve at node 10, level 48 + 10 × 12 = 168.
  SetColumn(tables.PYCurves, 0, {10});
  EXPECT_TRUE(Lines(Shapes(), 2).empty());
  ProgramData->ApplyExternalPYCurves = true;
  const int y = Ys(168);
  // The shaft runs left from the centre line, broken by a gap between 180 and 172. Its head at 152
  // has barbs back to 160, 4 pixels above and below.
  EXPECT_EQ(Lines(Shapes(), 2),
            (std::vector<std::vector<TPixel>>{
                {{200, y}, {180, y}}, {{172, y}, {152, y}}, {{152, y}, {160, y - 4}}, {{152, y}, {160, y + 4}}}));
}

TEST_F(ProfileShapesTest, SpringsAtOrBelowTheExcavationAreLeftOut) {
  // Springs at nodes 5, 20 and 30. Node 20 is the excavation level 288 and node 30 lies below it.
  SetColumn(tables.SoilStrength, 1, {5, 20, 30});
  EXPECT_TRUE(Lines(Shapes(), 5).empty());
  ProgramData->ApplyLateralSprings = true;
  // Only node 5 remains, at level 48 + 60 = 108, drawn as a 40-pixel line to the right with pen 5.
  EXPECT_EQ(Lines(Shapes(), 5), (std::vector<std::vector<TPixel>>{{{200, Ys(108)}, {240, Ys(108)}}}));
}

// Depths in the soil table are feet in the English system and metres in SI;
// the wall is in inches or metres.
TEST_F(ProfileShapesTest, SoilLayersLieAtTheirDepthsInTheWallsUnit) {
  struct Case {
    int units;
    long double incrementLength;
    long double freeHeight;
    long double depths[2];
    long double levels[2];  // below y = 0, the wall top a tenth of its length down
  };
  const Case cases[] = {
      {1, 12.0L, 240.0L, {10.0L, 30.0L}, {168.0L, 408.0L}},
      {2, 0.3L, 6.0L, {2.0L, 8.0L}, {3.2L, 9.2L}},
  };
  // English: 10 and 30 ft are 120 and 360 in below the wall top at 48, giving 168 and 408. SI: the
  // wall is 12 m long with its top at 1.2, so 2 and 8 m give 3.2 and 9.2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    NewProject();
    ProgramData->SetUnits(c.units);
    ProgramData->Increments = 40;
    ProgramData->IncrementLength = c.incrementLength;
    ProgramData->FreeHeight = c.freeHeight;
    ProgramData->GeneratePYCurves = 1;
    tables.NewSoil.SetRowCount(2);
    for (int row = 0; row < 2; ++row) tables.NewSoil.Cells(1, row).SetFloat(c.depths[row]);
    Rebuild();
    const auto shapes = Shapes();
    // The first layer ends above the excavation, behind the wall only; the second below it.
    EXPECT_TRUE(Has(shapes, {Kind::Line, 1, {{0, Ys(c.levels[0])}, {200, Ys(c.levels[0])}}}));
    EXPECT_TRUE(Has(shapes, {Kind::Line, 1, {{0, Ys(c.levels[1])}, {400, Ys(c.levels[1])}}}));
  }
}

// The layers show as soon as the options generate the earth pressure (as
// triangular, the only generated distribution drawn) or the p-y curves:
// the modes are derived as a save would, and the project keeps its own.
TEST_F(ProfileShapesTest, LayersAreLabelledAtTheirTopsWhenGenerated) {
  tables.NewSoil.SetRowCount(2);
  // The depths mark the bottoms of the layers, so the first layer's top is the wall top at 48 and
  // the second's is 168.
  tables.NewSoil.Cells(1, 0).SetFloat(10.0L);
  tables.NewSoil.Cells(1, 1).SetFloat(30.0L);
  tables.NewSoil.Cells(0, 1).SetInteger(4);
  struct Case {
    const char* name;
    int generatePY;
    int generateEarthPressure;
    int earthPressureOption;
    bool user;
    int stages;
    bool drawn;
  };
  // Trapezoidal pressure draws nothing for a single stage but does with two stages. User earth
  // pressure suppresses the layers even when it is triangular.
  const Case cases[] = {
      {"nothing generated", 0, 0, 2, false, 1, false},
      {"p-y curves generated", 1, 0, 0, false, 1, true},
      {"triangular earth pressure", 0, 1, 2, false, 1, true},
      {"trapezoidal earth pressure", 0, 1, 3, false, 1, false},
      {"generated pressure of a stage", 0, 1, 3, false, 2, true},
      {"user earth pressure", 0, 1, 2, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramData->GeneratePYCurves = c.generatePY;
    ProgramData->GenerateEarthPressure = c.generateEarthPressure;
    ProgramData->EarthPressureOption = c.earthPressureOption;
    ProgramData->UserEarthPressure = c.user;
    ProgramData->StageCount = c.stages;
    std::vector<std::tuple<TPixel, std::string, int>> texts;
    for (const auto& shape : Shapes())
      if (shape.Shape == Kind::Label) texts.emplace_back(shape.Points[0], shape.Text, shape.LinesDown);
    // Building shapes leaves the project's modes at 0 and its generate flag unchanged in every
    // case.
    EXPECT_EQ(ProgramData->EarthPressureMode, 0);
    EXPECT_EQ(ProgramData->PYCurveMode, 0);
    EXPECT_EQ(ProgramData->GenerateEarthPressure, c.generateEarthPressure);
    if (!c.drawn) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    const int firstTop = Ys(48);
    const int secondTop = Ys(168);
    // Each layer's name goes on the first line and its strength and unit weight one line down.
    // Both are anchored at the left edge and the layer top.
    EXPECT_EQ(texts, (std::vector<std::tuple<TPixel, std::string, int>>{
                         {{0, firstTop}, "Soft clay", 0},
                         {{0, firstTop}, "c= 0; gamma= 0", 1},
                         {{0, secondTop}, "Sand", 0},
                         {{0, secondTop}, "\xF8= 0; gamma= 0", 1},
                     }));
  }
}

// Level ground gets five strokes, a rising one a slope line, a falling one neither.
TEST_F(ProfileShapesTest, TheBackfillSlopeDecidesBetweenStrokesAndASlopeLine) {
  ProgramData->GeneratePYCurves = 1;
  struct Case {
    long double slope;
    int strokes;
    int slopeEndY;  // 0: no slope line
  };
  // Slope 0 gives five strokes along the ground. Slopes 0.001 and 30 give a line from the wall top
  // to 100 pixels left: 30 rises 100 × tan 30° ≈ 57.7 to row −32, while 0.001 stays on row 26.
  // Slope −5 gives neither.
  for (const Case c : {Case{0.0L, 5, 0}, Case{0.001L, 0, 26}, Case{30.0L, 0, -32}, Case{-5.0L, 0, 0}}) {
    SCOPED_TRACE(static_cast<double>(c.slope));
    ProgramData->BackfillSlope = c.slope;
    const auto shapes = Shapes();
    int strokes = 0;
    // Stroke k runs from x 100 + 20k on ground row 26 to a point 15 pixels right and 5 down.
    for (int k = 1; k <= 5; ++k) strokes += Has(shapes, {Kind::Line, 1, {{20 * k + 100, 26}, {20 * k + 115, 31}}});
    EXPECT_EQ(strokes, c.strokes);
    const auto lines = Lines(shapes, 1);
    const bool slopeLine = std::any_of(lines.begin(), lines.end(), [](const auto& line) {
      return line[0] == TPixel{200, 26} && line[1].X == 100;
    });
    EXPECT_EQ(slopeLine, c.slopeEndY != 0);
    if (c.slopeEndY != 0) {
      EXPECT_TRUE(Has(shapes, {Kind::Line, 1, {{200, 26}, {100, c.slopeEndY}}}));
    }
  }
}

TEST_F(ProfileShapesTest, TheTopViewShowsFiveUnitsWhenBothWidthsAreSet) {
  // An active width alone draws no top view; the p-y width must be set as well.
  ProgramData->ActiveWidth = 10.0L;
  EXPECT_EQ(Count(Shapes(), Kind::Circle), 0);
  ProgramData->PYWidth = 6.0L;
  const auto shapes = Shapes();
  std::vector<TProfileShape> circles;
  for (const auto& shape : shapes)
    if (shape.Shape == Kind::Circle) circles.push_back(shape);
  ASSERT_EQ(circles.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    const TProfileShape& circle = circles[static_cast<size_t>(k)];
    EXPECT_EQ(circle.PenWidth, 2);
    // Circle k is the box around centre (400, 70 + 20k) with radius 6.
    EXPECT_EQ(circle.Points[0], *geometry.WorldToScreen({394.0L, 64.0L + 20.0L * k}, 400, 300));
    EXPECT_EQ(circle.Points[1], *geometry.WorldToScreen({406.0L, 76.0L + 20.0L * k}, 400, 300));
  }
  const int left = circles[0].Points[0].X;
  const int right = circles[0].Points[1].X;
  // The top-view label sits on row 5, its x the circle's middle moved left by a tenth of its
  // width. The side-view label sits at the centre line.
  EXPECT_TRUE(Has(shapes, {Kind::Label, 1, {{ToPixel(0.5L * (left + right) + 0.1L * (left - right)), 5}}}));
  EXPECT_TRUE(Has(shapes, {Kind::Label, 1, {{200, 5}}}));
}

TEST_F(ProfileShapesTest, ThePageSpreadsTheDrawingWithHeavierPens) {
  ProgramData->GeneratePYCurves = 1;
  // Every feature is switched on, with one restraint and one spring at node 0, so each pen can be
  // checked on the page.
  ProgramData->ApplyRestraints = true;
  ProgramData->ApplyLateralSprings = true;
  ProgramData->ActiveWidth = 10.0L;
  ProgramData->PYWidth = 6.0L;
  SetColumn(tables.SoilLayer, 1, {0});
  SetColumn(tables.SoilStrength, 1, {0});
  tables.NewSoil.Cells(1, 0).SetFloat(30.0L);
  const auto shapes = Shapes(TProfileTarget::Page, 1000, 800);
  EXPECT_EQ(Count(shapes, Kind::Background), 0);
  // y on the page: 0.8 x 800 x level / 554.4 + 80.
  auto yp = [this](long double level) { return geometry.WorldToPage({0.0L, level}, 1000, 800).Y; };
  const int top = yp(48);
  // On the page, line pens 1, 2 and 5 become 12, 15 and 35. The layer line below the excavation
  // spans x 100 to 900 of 1000, with the centre line at 500.
  const Expected expected[] = {
      {Kind::Line, 12, {{100, top}, {500, top}}},                 // backfill ground
      {Kind::Line, 12, {{280 + 50, top}, {292 + 50, top + 70}}},  // first stroke
      {Kind::Line, 12, {{100, yp(408)}, {900, yp(408)}}},         // layer below the excavation
      {Kind::Line, 12, {{500, yp(288)}, {900, yp(288)}}},         // excavation
      {Kind::Line, 15, {{500, top}, {520, top - 10}}},            // restraint mark
      {Kind::Line, 35, {{500, top}, {600, top}}},                 // spring
      {Kind::Label, 1, {{100, top}}},                             // layer name
      {Kind::Label, 1, {{500, 80}}},                              // "side view"
  };
  for (const Expected& e : expected) EXPECT_TRUE(Has(shapes, e)) << e.pen << " " << e.points[0].X;
  // The top view: centres 16 and 4 wall lengths out, radius 5 widths, pen 35.
  std::vector<TProfileShape> circles;
  for (const auto& shape : shapes)
    if (shape.Shape == Kind::Circle) circles.push_back(shape);
  ASSERT_EQ(circles.size(), 5u);
  EXPECT_EQ(circles[4].PenWidth, 35);
  // The last circle lies 4 × 100 below the first centre and reaches 30 either way.
  EXPECT_EQ(circles[4].Points[0], geometry.WorldToPage({7680.0L - 30.0L, 1920.0L + 400.0L - 30.0L}, 1000, 800));
  EXPECT_EQ(circles[4].Points[1], geometry.WorldToPage({7680.0L + 30.0L, 1920.0L + 400.0L + 30.0L}, 1000, 800));
  const auto wall = std::find_if(shapes.begin(), shapes.end(), [](const auto& s) { return s.Shape == Kind::Wall; });
  ASSERT_NE(wall, shapes.end());
  EXPECT_EQ(wall->PenWidth, 12);
  // The wall's first point is the bar's top-left corner under the page mapping.
  EXPECT_EQ(wall->Points[0], geometry.WorldToPage({-6.0L, 48.0L}, 1000, 800));
}

}  // namespace
