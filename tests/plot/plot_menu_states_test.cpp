// The states of the Plot menu's items for the graphs a window shows.

#include "plot/plot_menu_states.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "plot/graph_plot.h"

namespace {

using platform::TItemState;
using P = TPlotCommand;

// By its name, an item that is enabled and shown without a check.
constexpr TItemState kOn{true, false, true};
constexpr TItemState kChecked{true, true, true};
// Enabled but not visible, the state an item takes when it does not apply to the graph.
constexpr TItemState kHidden{true, false, false};

struct Expect {
  TPlotCommand Command;
  TItemState State;
};

// Set adjusts a default graph, and LegendItemShown tells PlotCommandState whether the legend item
// was offered when the window opened.
struct Case {
  const char* Name;
  std::function<void(TGraphPlot&)> Set;
  bool LegendItemShown;
  std::vector<Expect> Expected;
};

TEST(PlotMenuStates, FollowTheGraph) {
  // Each case checks only its listed commands. The legend item is visible only when it was shown
  // at opening; otherwise it stays hidden, though its check still follows ShowLegend.
  const Case cases[] = {
      {"a new graph",
       [](TGraphPlot&) {},
       true,
       {{P::PlotLegend, kChecked},
        {P::PlotSoilLayer, kHidden},
        {P::ShowWallGeometry, {false, false, false}},
        {P::Mark0, kOn},
        {P::Mark1, kChecked},
        {P::Mark10, kOn},
        {P::DefaultSize, kOn},
        {P::DefaultWidth, kOn},
        {P::PlotCaption, kOn},
        {P::mLineName, kOn},
        {P::ActiveGraphs, kOn},
        {P::PlotPrint, kOn},
        {P::PlotPage, kOn},
        {P::PlotSave, kOn}}},
      {"no legend as the window opened",
       [](TGraphPlot& g) { g.ShowLegend = false; },
       false,
       {{P::PlotLegend, kHidden}}},
      {"the legend switched off later", [](TGraphPlot& g) { g.ShowLegend = false; }, true, {{P::PlotLegend, kOn}}},
      {"the legend switched on later", [](TGraphPlot&) {}, false, {{P::PlotLegend, {true, true, false}}}},
      {"soil layers without a wall",
       [](TGraphPlot& g) {
         // With no wall line the wall item is not shown, but its check still follows ShowWall.
         g.SetLayerCount(3);
         g.ShowLayers = true;
         g.ShowWall = true;
       },
       true,
       {{P::PlotSoilLayer, kChecked}, {P::ShowWallGeometry, {true, true, false}}}},
      {"a wall in the soil column",
       [](TGraphPlot& g) {
         // A wall line with the column shown makes the wall item enabled and visible, unchecked
         // because ShowWall is off.
         g.SetLayerCount(3);
         g.WallLineCount = 1;
         g.ShowLayers = true;
       },
       true,
       {{P::PlotSoilLayer, kChecked}, {P::ShowWallGeometry, kOn}}},
      {"a wall while the soil column is hidden",
       [](TGraphPlot& g) {
         // With the column hidden, the wall item is shown and checked but disabled, and the soil
         // item is offered unchecked.
         g.SetLayerCount(3);
         g.WallLineCount = 1;
         g.ShowWall = true;
       },
       true,
       {{P::PlotSoilLayer, kOn}, {P::ShowWallGeometry, {false, true, true}}}},
      {"no markers", [](TGraphPlot& g) { g.Markers = 0; }, true, {{P::Mark0, kChecked}, {P::Mark1, kOn}}},
      {"a marker every tenth point",
       [](TGraphPlot& g) { g.Markers = 10; },
       true,
       {{P::Mark1, kOn}, {P::Mark10, kChecked}}},
      {"a spacing no entry offers",
       [](TGraphPlot& g) { g.Markers = 4; },
       true,
       {{P::Mark0, kOn}, {P::Mark1, kOn}, {P::Mark2, kOn}, {P::Mark3, kOn}, {P::Mark5, kOn}, {P::Mark10, kOn}}},
      {"the font and width entries show no check",
       [](TGraphPlot& g) {
         // Size and width entries get no check even at these values, while marker entries are
         // checked only when Markers equals their spacing, so 4 checks none.
         g.SizeFont = 20;
         g.WidthLine = 4;
       },
       true,
       {{P::Size2, kOn}, {P::Width4, kOn}}},
  };
  for (const Case& c : cases) {
    TGraphPlot graph;
    c.Set(graph);
    for (const Expect& e : c.Expected) {
      const TItemState got = PlotCommandState(e.Command, graph, c.LegendItemShown);
      // PlotCommandInfo supplies the command's name for the failure message.
      EXPECT_EQ(got, e.State) << c.Name << ": " << PlotCommandInfo(e.Command).Name << " enabled " << got.Enabled
                              << " checked " << got.Checked << " visible " << got.Visible;
    }
  }
}

TEST(PlotMenuStates, FontSizeAndLineWidthShowWhenTheGraphOffersThem) {
  TGraphPlot graph;
  // The font-size and line-width menu is shown while ShowFontWidth is set, and is left enabled but
  // hidden otherwise.
  EXPECT_EQ(FontWidthMenuState(graph), kOn);
  graph.ShowFontWidth = false;
  EXPECT_EQ(FontWidthMenuState(graph), kHidden);
}

TEST(PlotMenuStates, TheLegendShowsAtOpeningForCurvesTheGraphShowsItFor) {
  TGraphPlot graph;
  // A graph without curves opens without a legend, and ShowLegend turns it off even when there is
  // a curve.
  EXPECT_FALSE(LegendShownAtOpening(graph));
  graph.SetLineCount(1);
  EXPECT_TRUE(LegendShownAtOpening(graph));
  graph.ShowLegend = false;
  EXPECT_FALSE(LegendShownAtOpening(graph));
}

// One check per listed curve: an unlisted curve has no item to take its place.
TEST(PlotMenuStates, CurveItemsAreCheckedForTheListedCurvesDrawn) {
  TGraphPlot graph;
  graph.SetLineCount(5);
  graph.Lines(1).Listed = false;
  graph.Lines(2).Drawn = false;
  graph.Lines(3).Listed = false;
  graph.Lines(3).Drawn = false;
  EXPECT_EQ(CurveItemChecks(graph), (std::vector<bool>{true, false, true}));
  // A graph without lines has no curve items.
  EXPECT_TRUE(CurveItemChecks(TGraphPlot()).empty());
}

}  // namespace
