#include "plot/soil_column.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "plot/graph_plot.h"
#include "plot/plot_layout.h"

namespace {

// The screen layout of 800 x 600 with the column: plot 41..673 x 41..569,
// column 692..769; depths 0 to 30 take 528 rows, so 10 ft is row 217,
// 12 ft row 252, 25 ft row 481 and 30 ft row 569.
constexpr TPlotRanges kDepths{0, 1, 0, 30};

struct Layer {
  const char* name;
  long double pattern;
  long double depth;
};

// Soil layers, then the wall's toe and the ground in front when wall.
void Fill(TGraphPlot& graph, std::vector<Layer> layers, bool wall) {
  const int32_t soil = static_cast<int32_t>(layers.size());
  if (wall) {
    layers.push_back({"PILE", 0, 30});
    layers.push_back({"PILE", 0, 12});
  }
  graph.SetLayerCount(static_cast<int32_t>(layers.size()));
  graph.SetLayerPointCount(1);
  for (size_t i = 0; i < layers.size(); ++i) {
    TLine& line = graph.Layers(static_cast<int32_t>(i));
    line.Name = layers[i].name;
    line.Points(0) = {layers[i].pattern, layers[i].depth};
  }
  graph.WallLineCount = wall ? soil : 0;
  graph.ShowLayers = true;
}

TSoilShape Piece(const TDeviceRect& rect, int32_t pattern, bool wall = false) {
  TSoilShape shape;
  shape.Rect = rect;
  shape.Pattern = pattern;
  shape.Wall = wall;
  return shape;
}

TSoilShape Band(const TDeviceRect& rect, int32_t pattern, const char* name, int32_t labelTop, int32_t labelBottom) {
  TSoilShape shape = Piece(rect, pattern);
  shape.Name = name;
  shape.LabelTop = labelTop;
  shape.LabelBottom = labelBottom;
  return shape;
}

std::vector<TSoilShape> Shapes(const TGraphPlot& graph) {
  return SoilColumnShapes(graph, ScreenLayout(graph, 800, 600, 96, 96, 14), kDepths);
}

TEST(SoilColumn, NamedBandsWithoutTheWall) {
  TGraphPlot graph;
  Fill(graph, {{" CLAY ", 1, 10}, {" SAND ", 7, 25}}, false);
  const std::vector<TSoilShape> expected{
      Band({692, 41, 768, 218}, 1, " CLAY ", 41, 217),
      Band({692, 217, 768, 481}, 7, " SAND ", 217, 481),  // the last ends on its row
  };
  EXPECT_EQ(Shapes(graph), expected);
  // A setting left from an earlier run changes nothing without wall lines.
  graph.ShowWall = true;
  EXPECT_EQ(Shapes(graph), expected);
}

TEST(SoilColumn, TheWallCutsTheLayersAndHidesTheNames) {
  TGraphPlot graph;
  Fill(graph, {{" CLAY ", 1, 10}, {" SAND ", 7, 25}}, true);
  graph.ShowWall = true;
  // The wall takes the middle fifth: 722 to 738.
  const std::vector<TSoilShape> expected{
      Piece({692, 41, 723, 218}, 1),   // above the ground in front: the backfill side only
      Piece({692, 217, 723, 481}, 7),  // spans the ground level: backfill from 10 ft,
      Piece({738, 252, 769, 481}, 7),  // front from 12 ft
      Piece({722, 41, 737, 569}, 0, true),
  };
  EXPECT_EQ(Shapes(graph), expected);
}

TEST(SoilColumn, LayersBelowTheGroundInFrontTakeBothSidesOrTheFullWidth) {
  TGraphPlot graph;
  Fill(graph, {{"A", 3, 15}, {"B", 0, 20}, {"C", 13, 28}}, true);
  graph.ShowWall = true;
  const std::vector<TSoilShape> expected{
      Piece({692, 41, 723, 306}, 3),                                        // the first layer reaches below 12 ft
      Piece({738, 252, 768, 306}, 3),      Piece({692, 305, 768, 394}, 0),  // below it: the full width
      Piece({692, 393, 768, 534}, 0),  // the last soil layer ends on its row; 13 has no fill
      Piece({722, 41, 737, 569}, 0, true),
  };
  EXPECT_EQ(Shapes(graph), expected);
}

TEST(SoilColumn, WithTheWallHiddenTheWallLinesAreNotBands) {
  TGraphPlot graph;
  Fill(graph, {{" CLAY ", 1, 10}, {" SAND ", 7, 40}}, true);
  const std::vector<TSoilShape> shapes = Shapes(graph);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[1].Rect.Bottom, 569);  // below the plot's range: ends at its bottom
  EXPECT_EQ(shapes[1].LabelBottom, 569);  // its name centred on what shows
}

// A band's name and the rows it is centred between.
struct Label {
  std::string name;
  int32_t top;
  int32_t bottom;
  bool operator==(const Label&) const = default;
};
void PrintTo(const Label& label, std::ostream* out) {
  *out << "'" << label.name << "' " << label.top << ".." << label.bottom;
}

TEST(SoilColumn, NamesAreCentredOnThePartOfTheBandThatShows) {
  struct Case {
    const char* what;
    TPlotRanges ranges;
    std::vector<Layer> layers;
    std::vector<Label> labels;
  };
  // Depths 10 to 20 take the 528 rows: 5 ft maps to row -223, 15 ft to 305.
  const Case cases[] = {
      {"the last layer below the plot", kDepths, {{"A", 1, 10}, {"B", 7, 40}}, {{"A", 41, 217}, {"B", 217, 569}}},
      {"a layer wholly below the plot", kDepths, {{"A", 1, 35}, {"B", 7, 40}}, {{"A", 41, 569}}},
      {"zoomed past the first layer",
       {0, 1, 10, 20},
       {{"A", 1, 5}, {"B", 7, 15}, {"C", 8, 40}},
       {{"B", 41, 305}, {"C", 305, 569}}},
      {"zoomed past two layers", {0, 1, 20, 30}, {{"A", 1, 5}, {"B", 7, 15}, {"C", 8, 40}}, {{"C", 41, 569}}},
  };
  for (const Case& c : cases) {
    TGraphPlot graph;
    Fill(graph, c.layers, false);
    std::vector<Label> labels;
    for (const TSoilShape& shape : SoilColumnShapes(graph, ScreenLayout(graph, 800, 600, 96, 96, 14), c.ranges))
      if (!shape.Name.empty()) labels.push_back({shape.Name, shape.LabelTop, shape.LabelBottom});
    EXPECT_EQ(labels, c.labels) << c.what;
  }
}

TEST(SoilColumn, AWallIndexPastTheLinesPresentMeansNoWall) {
  TGraphPlot graph;
  Fill(graph, {{" CLAY ", 1, 10}, {" SAND ", 7, 25}}, false);
  graph.WallLineCount = 1;  // only one line would follow
  graph.ShowWall = true;
  EXPECT_EQ(Shapes(graph).size(), 2u);
  EXPECT_EQ(Shapes(graph)[1].Name, " SAND ");
  graph.WallLineCount = 9;
  EXPECT_EQ(Shapes(graph).size(), 2u);
}

TEST(SoilColumn, NothingWithoutALayerPoint) {
  TGraphPlot graph;
  graph.ShowLayers = true;
  EXPECT_TRUE(Shapes(graph).empty());
  graph.SetLayerCount(2);  // lines of the main curves' count: none
  EXPECT_TRUE(Shapes(graph).empty());
}

TEST(SoilColumn, PatternCodesAreExactWholeNumbersOneToTwelve) {
  const std::pair<long double, int32_t> cases[] = {{1, 1}, {7, 7}, {12, 12}, {0, 0}, {13, 0}, {6.5L, 0}, {-1, 0}};
  for (const auto& [x, code] : cases) EXPECT_EQ(SoilPatternCode(x), code) << static_cast<double>(x);
}

}  // namespace
