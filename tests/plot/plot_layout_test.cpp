#include "plot/plot_layout.h"

#include <gtest/gtest.h>

#include "plot/graph_plot.h"

namespace {

TEST(PlotLayout, ScaledFontHeightDropsTheSignAndTruncates) {
  EXPECT_EQ(ScaledFontHeight(14, 10), 14);
  EXPECT_EQ(ScaledFontHeight(14, 15), 21);
  EXPECT_EQ(ScaledFontHeight(-14, 25), 35);
  EXPECT_EQ(ScaledFontHeight(11, 15), 16);
}

TEST(PlotLayout, ScreenLayoutOfOnePaneThreePanesAndTheSoilColumn) {
  struct Case {
    const char* what;
    bool xOnTop, layers, three;
    std::string title;
    bool titleOnTop;
    TDeviceRect plot;
  };
  // 800 x 600 at 96 pixels per inch with fh 14.
  const Case cases[] = {
      {"depth plot", true, false, false, "", false, {41, 41, 769, 569}},
      {"x axis below", false, false, false, "", false, {41, 31, 769, 559}},
      {"title on top", true, false, false, "T", true, {41, 56, 769, 569}},
      {"title below", true, false, false, "T", false, {41, 41, 769, 555}},
      {"soil column", true, true, false, "", false, {41, 41, 673, 569}},
      {"three panes", true, false, true, "", false, {41, 41, 769, 569}},
  };
  for (const Case& c : cases) {
    TGraphPlot graph;
    graph.XOnTop = c.xOnTop;
    graph.ShowLayers = c.layers;
    graph.ShowThree = c.three;
    graph.Title = c.title;
    graph.TitleOnTop = c.titleOnTop;
    const TDrawState state = ScreenLayout(graph, 800, 600, 96, 96, 14);
    EXPECT_EQ(state.Area, (TDeviceRect{0, 0, 800, 600})) << c.what;
    EXPECT_EQ(state.Plot, c.plot) << c.what;
    EXPECT_FALSE(state.ToBitmap || state.OffScreen) << c.what;
  }
}

TEST(PlotLayout, TheSoilColumnAndThePanesSitRightOfAndAcrossThePlot) {
  TGraphPlot graph;
  graph.ShowLayers = true;
  TDrawState state = ScreenLayout(graph, 800, 600, 96, 96, 14);
  EXPECT_EQ(state.Soil, (TDeviceRect{692, 41, 769, 569}));

  graph.ShowLayers = false;
  graph.ShowThree = true;
  state = ScreenLayout(graph, 800, 600, 96, 96, 14);
  EXPECT_EQ(state.Panes[0], (TDeviceRect{41, 41, 249, 569}));
  EXPECT_EQ(state.Panes[1], (TDeviceRect{301, 41, 509, 569}));
  EXPECT_EQ(state.Panes[2], (TDeviceRect{561, 41, 769, 569}));

  // Both together: the panes share what the column leaves.
  graph.ShowLayers = true;
  state = ScreenLayout(graph, 800, 600, 96, 96, 14);
  EXPECT_EQ(state.Panes[2].Right, 673);
  EXPECT_EQ(state.Soil.Left, 692);
}

TEST(PlotLayout, LengthsFollowTheDeviceAndTheFontScale) {
  TGraphPlot graph;
  graph.SizeFont = 20;  // fh 28
  TDrawState state = ScreenLayout(graph, 800, 600, 96, 96, 14);
  EXPECT_EQ(state.Plot, (TDeviceRect{71, 71, 762, 562}));
  graph.SizeFont = 10;
  state = ScreenLayout(graph, 1600, 1200, 192, 192, 28);
  EXPECT_EQ(state.Plot, (TDeviceRect{83, 83, 1538, 1138}));
  EXPECT_EQ(state.DpiX, 192);
  EXPECT_EQ(state.FontHeight, 28);
}

TEST(PlotLayout, ASmallWindowGivesEmptyRectanglesThatAreNotDrawn) {
  TGraphPlot graph;
  graph.ShowLayers = true;
  graph.ShowThree = true;
  const TDrawState state = ScreenLayout(graph, 100, 100, 96, 96, 14);
  EXPECT_TRUE(state.Plot.IsEmpty());
  for (const TDeviceRect& pane : state.Panes) EXPECT_TRUE(pane.IsEmpty());
  EXPECT_FALSE(ScreenLayout(TGraphPlot(), 100, 100, 96, 96, 14).Plot.IsEmpty());
}

}  // namespace
