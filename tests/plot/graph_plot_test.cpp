/*
 * Tests TGraphPlot, the data behind a plot window. It holds four sets of lines (the main curves,
 * the layers, and the sets reached through Lines2 and Lines3), each line with points, a number
 * used in its default name, and Drawn and Listed flags. The main curves fix the point count that
 * lines added to any set take, and the lines of the other sets are numbered after the main curves.
 * Windows come from a factory registered through RegisterPlotWindowFactory. FakeWindows registers
 * itself for its lifetime and counts Show, Free and GraphChanged, so the tests can follow Execute,
 * Changed, PlotFormClosed and destruction.
 */
#include "plot/graph_plot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/decimal_separator.h"
#include "platform/errors.h"
#include "plot/plot_window.h"

namespace {

TEST(GraphPlot, StartsWithItsDefaults) {
  TGraphPlot graph;
  EXPECT_EQ(graph.CurveName, "Curve #");
  EXPECT_TRUE(graph.Caption.empty());
  EXPECT_TRUE(graph.ShowLegend);
  EXPECT_FALSE(graph.ShowLayers || graph.ShowWall || graph.ShowThree || graph.TitleOnTop);
  EXPECT_TRUE(graph.ShowFontWidth && graph.XOnTop && graph.LimitListedCurves);
  EXPECT_EQ(graph.WallLineCount, 0);
  EXPECT_EQ(graph.Markers, 1);
  EXPECT_EQ(graph.SizeFont, 10);
  EXPECT_EQ(graph.LegendFont, 11);
  EXPECT_EQ(graph.WidthLine, 1);
  EXPECT_EQ(graph.Units(), 1);
  EXPECT_EQ(graph.LineCount() + graph.LayerCount() + graph.LineCount2() + graph.LineCount3(), 0);
  EXPECT_FALSE(graph.PlotFormOpen());
}

TEST(GraphPlot, NegativeCountsAreZeroAndAnEmptyListTakesNoPoints) {
  TGraphPlot graph;
  graph.SetLineCount(2);
  // A negative point count is stored as zero.
  graph.SetPointCount(-4);
  EXPECT_EQ(graph.PointCount(), 0);
  graph.SetLineCount(-3);
  EXPECT_EQ(graph.LineCount(), 0);
  // With no lines nothing holds points, so the count stays 0 and a line added later starts with
  // none.
  graph.SetPointCount(5);
  EXPECT_EQ(graph.PointCount(), 0);
  graph.SetLineCount(1);
  EXPECT_EQ(graph.Lines(0).PointCount(), 0);
}

TEST(GraphPlot, NewLinesAreNumberedAfterTheMainCurves) {
  TGraphPlot graph;
  graph.SetLineCount(3);
  EXPECT_EQ(graph.Lines(0).GetName(), "Curve #1");
  EXPECT_EQ(graph.Lines(2).GetName(), "Curve #3");
  graph.Lines(0).Name = "kept";
  graph.SetLineCount(1);
  graph.SetLineCount(2);
  EXPECT_EQ(graph.Lines(1).Number, 2.0L);
  EXPECT_EQ(graph.Lines(0).GetName(), "kept");
  EXPECT_TRUE(graph.Lines(1).Drawn && graph.Lines(1).Listed);
}

// A line that left the set and comes back holds nothing of what it had.
TEST(GraphPlot, LinesAddedAgainAreAsJustMade) {
  TGraphPlot graph;
  graph.SetLineCount(3);
  graph.SetPointCount(6);
  graph.SetLayerCount(2);
  // Every field of two curves and a layer is changed, so a reused object would show through below.
  for (TLine* line : {&graph.Lines(1), &graph.Lines(2), &graph.Layers(1)}) {
    line->Name = "old";
    line->Number = 40.0L;
    line->Drawn = line->Listed = false;
    for (int j = 0; j < line->PointCount(); ++j) line->Points(j) = {7.0L, -7.0L};
  }
  graph.SetLineCount(1);
  graph.SetLayerCount(0);
  EXPECT_THROW(graph.Lines(1), EListError);
  EXPECT_THROW(graph.Layers(0), EListError);
  // With one curve left, this sets that curve's count, which the lines added next copy.
  graph.SetPointCount(2);
  graph.SetLineCount(3);
  graph.SetLayerCount(2);
  for (TLine* line : {&graph.Lines(1), &graph.Lines(2), &graph.Layers(1)}) {
    EXPECT_TRUE(line->Name.empty());
    EXPECT_TRUE(line->Drawn && line->Listed);
    ASSERT_EQ(line->PointCount(), 2);  // the first curve's count, not the line's own of before
    for (int j = 0; j < 2; ++j) EXPECT_TRUE(line->Points(j).X == 0.0L && line->Points(j).Y == 0.0L);
  }
  // Every layer takes the number one past the last main curve, 3 + 1 = 4, not one from its own
  // position.
  EXPECT_EQ(graph.Lines(2).Number, 3.0L);
  EXPECT_EQ(graph.Layers(1).Number, 4.0L);
  EXPECT_EQ(graph.Layers(1).GetName(), "Curve #4");
  // Emptied, the set takes no points; its first line comes back without its two.
  graph.SetLineCount(0);
  graph.SetPointCount(5);
  EXPECT_EQ(graph.PointCount(), 0);
  graph.SetLineCount(1);
  EXPECT_EQ(graph.Lines(0).PointCount(), 0);
}

TEST(GraphPlot, LinesOfTheOtherSetsFollowTheMainCurves) {
  TGraphPlot graph;
  graph.SetLineCount(4);
  graph.SetPointCount(50);
  graph.SetLayerCount(2);
  graph.SetLineCount2(1);
  graph.SetLineCount3(1);
  // Layers and the other two sets each take the 50 points and the number 4 + 1 = 5.
  for (TLine* line : {&graph.Layers(0), &graph.Layers(1), &graph.Lines2(0), &graph.Lines3(0)}) {
    EXPECT_EQ(line->PointCount(), 50);
    EXPECT_EQ(line->Number, 5.0L);
  }
  // Layers can then be given their own point count without touching that of the main curves.
  graph.SetLayerPointCount(1);
  EXPECT_EQ(graph.LayerPointCount(), 1);
  EXPECT_EQ(graph.Layers(1).PointCount(), 1);
  EXPECT_EQ(graph.PointCount(), 50);
}

TEST(GraphPlot, ResizingKeepsPointsAndAddsZeros) {
  TGraphPlot graph;
  graph.SetLineCount(1);
  graph.SetPointCount(2);
  graph.Points(0, 1) = {3.5L, -2.0L};
  // Growing keeps the existing points and fills new ones with (0, 0); shrinking keeps those that
  // remain.
  graph.SetPointCount(4);
  EXPECT_EQ(graph.Points(0, 1).X, 3.5L);
  EXPECT_EQ(graph.Points(0, 3).X, 0.0L);
  EXPECT_EQ(graph.Points(0, 3).Y, 0.0L);
  graph.SetPointCount(2);
  EXPECT_EQ(graph.Points(0, 1).Y, -2.0L);
}

TEST(GraphPlot, IndexesOutsideAListRaiseTheListError) {
  TGraphPlot graph;
  graph.SetLineCount(1);
  graph.SetPointCount(2);
  // Each accessor throws EListError for negative and for too-large indexes alike.
  EXPECT_THROW(graph.Lines(1), EListError);
  EXPECT_THROW(graph.Lines(-1), EListError);
  EXPECT_THROW(graph.Points(0, 2), EListError);
  EXPECT_THROW(graph.Points(0, -1), EListError);
  EXPECT_THROW(graph.Layers(0), EListError);
  EXPECT_THROW(graph.Points3(0, 0), EListError);
}

TEST(GraphPlot, UnitsAreClamped) {
  TGraphPlot graph;
  // Pairs of set value and expected Units: anything below 1 becomes 1 and anything above 3 becomes
  // 3.
  const int cases[][2] = {{0, 1}, {-5, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}};
  for (const auto& c : cases) {
    graph.SetUnits(c[0]);
    EXPECT_EQ(graph.Units(), c[1]) << c[0];
  }
}

TEST(GraphPlot, DefaultNamesFormatTheNumberWithTheUserSeparator) {
  TGraphPlot graph;
  graph.CurveName = "Depth";
  graph.SetLineCount(1);
  graph.Lines(0).Number = 12.5L;
  EXPECT_EQ(graph.Lines(0).GetName(), "Depth12.5");
  graph.Lines(0).Number = 1.0L / 3.0L;
  // The number is written with 15 significant digits and no trailing zeros.
  EXPECT_EQ(graph.Lines(0).GetName(), "Depth0.333333333333333");
  SetDecimalSeparator(',');
  graph.Lines(0).Number = 12.5L;
  EXPECT_EQ(graph.Lines(0).GetName(), "Depth12,5");
  // The separator is global, so it is put back for the tests that follow.
  SetDecimalSeparator('.');
}

// Window factory that records each graph asking for a window and can refuse by returning nullptr;
// its windows only count calls and draw nothing.
class FakeWindows : public TPlotWindowFactory {
 public:
  struct Window : TPlotWindow {
    explicit Window(FakeWindows& windows) : owner(windows) {}
    void Show() override { ++owner.shows; }
    void Free() override { ++owner.freed; }
    void GraphChanged() override { ++owner.changes; }
    FakeWindows& owner;
  };
  // Registering in the constructor and clearing in the destructor keeps the factory to one test;
  // the last test needs no factory registered.
  FakeWindows() { RegisterPlotWindowFactory(this); }
  ~FakeWindows() override { RegisterPlotWindowFactory(nullptr); }
  // The graph is recorded even when refused, so created counts attempts.
  TPlotWindow* CreatePlotWindow(TGraphPlot& graph) override {
    created.push_back(&graph);
    if (refuse) return nullptr;
    windows.push_back(std::make_unique<Window>(*this));
    return windows.back().get();
  }
  bool refuse = false;
  std::vector<TGraphPlot*> created;
  std::vector<std::unique_ptr<Window>> windows;
  int shows = 0;
  int freed = 0;
  int changes = 0;
};

TEST(GraphPlot, ChangedValuesReachTheOpenWindowOnly) {
  FakeWindows fakes;
  TGraphPlot graph;
  // Before Execute there is no window to tell, so only the call after it reaches GraphChanged.
  graph.Changed();
  graph.Execute();
  graph.Changed();
  EXPECT_EQ(fakes.changes, 1);
  // Once the window reports itself closed, Changed reaches nothing.
  graph.PlotFormClosed(graph.PlotForm());
  graph.Changed();
  EXPECT_EQ(fakes.changes, 1);
}

TEST(GraphPlot, ExecuteMakesTheWindowOnceUntilItGoes) {
  FakeWindows fakes;
  TGraphPlot graph;
  graph.Execute();
  TPlotWindow* first = graph.PlotForm();
  // A second Execute shows the same window again, so Show runs twice but the factory only once.
  graph.Execute();
  EXPECT_EQ(graph.PlotForm(), first);
  EXPECT_EQ(fakes.created.size(), 1u);
  EXPECT_EQ(fakes.shows, 2);

  // Closed by whatever route: the window tells its graph as it goes.
  graph.PlotFormClosed(first);
  EXPECT_FALSE(graph.PlotFormOpen());
  graph.Execute();
  EXPECT_EQ(fakes.created.size(), 2u);
  TPlotWindow* second = graph.PlotForm();
  EXPECT_NE(second, first);
  // A late word from the old window leaves the new one in place.
  graph.PlotFormClosed(first);
  EXPECT_EQ(graph.PlotForm(), second);
  graph.PlotFormClosed(second);
  // Windows that report their own closing are never freed by the graph.
  EXPECT_EQ(fakes.freed, 0);
}

TEST(GraphPlot, AGraphDestroyedFirstFreesItsOpenWindow) {
  FakeWindows fakes;
  {
    TGraphPlot graph;
    graph.Execute();
  }
  // Destroying the graph frees the window it still has open.
  EXPECT_EQ(fakes.freed, 1);
}

TEST(GraphPlot, ExecuteOpensNothingWhenNoWindowCanBeMade) {
  FakeWindows fakes;
  fakes.refuse = true;
  TGraphPlot graph;
  // A refused window leaves nothing open and nothing shown, and a later Execute asks the factory
  // again.
  graph.Execute();
  EXPECT_FALSE(graph.PlotFormOpen());
  EXPECT_EQ(fakes.shows, 0);
  fakes.refuse = false;
  graph.Execute();
  EXPECT_TRUE(graph.PlotFormOpen());
}

TEST(GraphPlot, ExecuteWithoutAWindowLayerFails) {
  TGraphPlot graph;
  // With no factory registered, Execute throws EAssertionFailed.
  EXPECT_THROW(graph.Execute(), EAssertionFailed);
}

}  // namespace
