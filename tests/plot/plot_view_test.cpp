/*
 * Checks SetupPlotView, which computes ranges for each of the graph's three line lists and keeps
 * the first as the full zoom limits. It rebuilds the legend from the curves it marks as listed,
 * and gives no view when any list has an axis without a usable step. PaneCurves is checked for
 * which curves of a pane are drawn and for their colour, marker and last point. ShowThree and the
 * main curves' Listed and Drawn flags decide these.
 */
#include "plot/plot_view.h"

#include <gtest/gtest.h>

#include <limits>

#include "plot/graph_plot.h"
#include "support/near.h"

namespace {

// count curves of points points, curve i through (j, i + j).
void Fill(TGraphPlot& graph, int32_t count, int32_t points) {
  // With 2 curves of 251 points, X runs from 0 to 250 and Y from 0 to 251, which rounds out to
  // 260.
  graph.SetLineCount(count);
  graph.SetPointCount(points);
  for (int32_t i = 0; i < count; ++i)
    for (int32_t j = 0; j < points; ++j)
      graph.Points(i, j) = {static_cast<long double>(j), static_cast<long double>(i + j)};
}

TEST(PlotView, SetupTakesTheRangesOfEachLineSetAndKeepsTheFirstAsZoomLimits) {
  TGraphPlot graph;
  Fill(graph, 2, 251);  // X 0..250, Y 0..251
  graph.SetLineCount2(1);
  graph.Points2(0, 1) = {-0.5L, -0.2L};
  const std::optional<TPlotView> view = SetupPlotView(graph);
  ASSERT_TRUE(view.has_value());
  EXPECT_EQ(view->Graph, &graph);
  EXPECT_EQ(view->Ranges[0], (TPlotRanges{0, 250, 0, 260}));
  EXPECT_EQ(view->Full, view->Ranges[0]);
  // Compared within a tolerance, as -0.2 has no exact binary form.
  EXPECT_LONG_DOUBLE_NEAR(view->Ranges[1].XMin, -0.5L, 1e-18L);
  EXPECT_LONG_DOUBLE_NEAR(view->Ranges[1].YMin, -0.2L, 1e-18L);
  EXPECT_EQ(view->Ranges[2], (TPlotRanges{-0.01L, 0.01L, -0.01L, 0.01L}));  // no third-pane curves
}

TEST(PlotView, SetupListsTheFirstTwentyCurvesAgainWithTheirNamesAndTags) {
  TGraphPlot graph;
  Fill(graph, 25, 2);
  graph.Lines(3).Listed = false;  // an earlier choice is reset
  graph.Lines(1).Name = "kept";
  // The callback may replace a name by index. Other curves keep a set Name or get Curve # and
  // their one-based number.
  graph.OnGetCaption = [](int32_t index, std::string& name) {
    if (index == 2) name = "renamed";
  };
  const std::optional<TPlotView> view = SetupPlotView(graph);
  ASSERT_TRUE(view.has_value());
  ASSERT_EQ(view->Legend.size(), 20u);
  EXPECT_EQ(view->Legend[0], (TLegendEntry{"Curve #1", 0}));
  EXPECT_EQ(view->Legend[1], (TLegendEntry{"kept", 1}));
  EXPECT_EQ(view->Legend[2], (TLegendEntry{"renamed", 2}));
  EXPECT_EQ(view->Legend[19].Tag, 19);
  // Setup marks only the first twenty curves as listed, which undoes the earlier choice for curve
  // 3.
  for (int32_t i = 0; i < 25; ++i) EXPECT_EQ(graph.Lines(i).Listed, i < 20) << i;

  graph.LimitListedCurves = false;
  // Without the limit, all 25 curves are listed.
  EXPECT_EQ(SetupPlotView(graph)->Legend.size(), 25u);
}

TEST(PlotView, NoViewWhenAnAxisHasNoUsableStep) {
  const long double huge = std::numeric_limits<long double>::max() * 0.75L;
  for (int32_t pane = 0; pane < 3; ++pane) {
    TGraphPlot graph;
    graph.SetLineCount(1);
    graph.SetLineCount2(1);
    graph.SetLineCount3(1);
    graph.SetPointCount(2);
    graph.SetPointCount2(2);
    graph.SetPointCount3(2);
    // Each pass overflows X in one list only, and that alone leaves no view.
    TLineList& lines = pane == 0 ? graph.LineList() : pane == 1 ? graph.LineList2() : graph.LineList3();
    lines.Points(0, 0).X = -huge;
    lines.Points(0, 1).X = huge;
    EXPECT_FALSE(SetupPlotView(graph).has_value()) << pane;
  }
}

TEST(PlotView, PaneCurvesFollowTheMainCurvesFlags) {
  TGraphPlot graph;
  Fill(graph, 4, 5);
  graph.Lines(1).Listed = false;
  graph.Lines(2).Drawn = false;
  std::vector<TPaneCurve> curves = PaneCurves(graph, 0);
  ASSERT_EQ(curves.size(), 2u);
  // Curve 2 is listed but hidden: it still takes a colour.
  EXPECT_EQ(curves[0].Line, &graph.Lines(0));
  EXPECT_EQ(curves[0].Color, 0);
  // Unlisted curve 1 is skipped. Curve 3's colour is 2 because hidden curve 2 took colour 1, its
  // marker is its index, and its five points end at index 4.
  EXPECT_EQ(curves[1].Line, &graph.Lines(3));
  EXPECT_EQ(curves[1].Color, 2);
  EXPECT_EQ(curves[1].Marker, 3);
  EXPECT_EQ(curves[1].LastPoint, 4);

  // Three panes: pane 2 has only two curves; several curves drop their last point.
  graph.ShowThree = true;
  graph.SetLineCount2(2);
  graph.SetPointCount2(5);
  // The second line of this pane is left out because main curve 1 is unlisted. With ShowThree, its
  // five points end at index 3, as do those of the main pane's first curve.
  curves = PaneCurves(graph, 1);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0].Line, &graph.Lines2(0));
  EXPECT_EQ(curves[0].LastPoint, 3);
  EXPECT_EQ(PaneCurves(graph, 0)[0].LastPoint, 3);
  graph.SetLineCount3(1);
  graph.SetPointCount3(5);
  curves = PaneCurves(graph, 2);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0].LastPoint, 4);  // a single curve keeps it
}

TEST(PlotView, NoCurvesWhenThePanesFirstCurveHasFewerThanTwoPoints) {
  TGraphPlot graph;
  EXPECT_TRUE(PaneCurves(graph, 0).empty());
  Fill(graph, 2, 1);
  EXPECT_TRUE(PaneCurves(graph, 0).empty());
  // Each curve is drawn to its own count.
  graph.SetPointCount(3);
  // Only the first curve's count decides whether the pane has curves; curve 1's own seven points
  // end at index 6.
  graph.Lines(1).SetPointCount(7);
  const std::vector<TPaneCurve> curves = PaneCurves(graph, 0);
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[1].LastPoint, 6);
}

}  // namespace
