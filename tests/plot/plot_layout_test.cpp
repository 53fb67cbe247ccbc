/*
 * Checks the pixel rectangles the layout functions give a plot, its soil column and its three
 * panes on the screen, on a printed page and in a bitmap, along with the helpers behind them. Each
 * layout takes a TGraphPlot, the device size, its pixels per inch and a font height, and returns a
 * TDrawState. The test compares that state's Area, Plot, Soil and Panes rectangles and its
 * OffScreen and ToBitmap flags with hand-worked values. PrintArea turns page margins into the area
 * a page layout starts from, and DefaultFontHeight gives the font height the expected numbers
 * assume at each resolution.
 */
#include "plot/plot_layout.h"

#include <gtest/gtest.h>

#include "plot/graph_plot.h"

namespace {

// The height is scaled by the second argument over ten and its sign dropped: -14 at 25 gives 14 *
// 25 / 10 = 35, and 11 at 15 gives 16.5, truncated to 16.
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
  // On the screen the plot keeps 41 pixels on the left and on the side the x axis is on, and 31 on
  // the other two sides. A title on top moves the plot's top down by 15, and one below lifts its
  // bottom by 14. The soil column takes 96 pixels, one inch, from the plot's right.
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
    // A screen layout draws neither off screen nor to a bitmap.
    EXPECT_FALSE(state.ToBitmap || state.OffScreen) << c.what;
  }
}

TEST(PlotLayout, TheSoilColumnAndThePanesSitRightOfAndAcrossThePlot) {
  TGraphPlot graph;
  graph.ShowLayers = true;
  TDrawState state = ScreenLayout(graph, 800, 600, 96, 96, 14);
  // The column starts 19 pixels right of the shortened plot's edge at 673 and runs to the plot's
  // old right edge, 77 pixels wide.
  EXPECT_EQ(state.Soil, (TDeviceRect{692, 41, 769, 569}));

  graph.ShowLayers = false;
  graph.ShowThree = true;
  state = ScreenLayout(graph, 800, 600, 96, 96, 14);
  // Each gap is 2 * 14 + 24 = 52 pixels, the 24 being a quarter inch at 96 pixels per inch, so the
  // 728-pixel plot leaves (728 - 104) / 3 = 208 for each pane.
  EXPECT_EQ(state.Panes[0], (TDeviceRect{41, 41, 249, 569}));
  EXPECT_EQ(state.Panes[1], (TDeviceRect{301, 41, 509, 569}));
  EXPECT_EQ(state.Panes[2], (TDeviceRect{561, 41, 769, 569}));

  // Both together: the panes share what the column leaves.
  graph.ShowLayers = true;
  state = ScreenLayout(graph, 800, 600, 96, 96, 14);
  // The panes now end where the shortened plot does, at 673, splitting the 632 pixels from 41 to
  // 673 instead of the full width.
  EXPECT_EQ(state.Panes[2].Right, 673);
  EXPECT_EQ(state.Soil.Left, 692);
}

TEST(PlotLayout, LengthsFollowTheDeviceAndTheFontScale) {
  TGraphPlot graph;
  graph.SizeFont = 20;  // fh 28
  TDrawState state = ScreenLayout(graph, 800, 600, 96, 96, 14);
  // Twice the font height widens the left and top margins from 41 to 71 and the other two from 31
  // to 38.
  EXPECT_EQ(state.Plot, (TDeviceRect{71, 71, 762, 562}));
  graph.SizeFont = 10;
  state = ScreenLayout(graph, 1600, 1200, 192, 192, 28);
  // Doubling both the resolution and the font height roughly doubles every margin: 41 becomes 83
  // and 31 becomes 62.
  EXPECT_EQ(state.Plot, (TDeviceRect{83, 83, 1538, 1138}));
  // The state keeps the resolution and font height it was laid out with.
  EXPECT_EQ(state.DpiX, 192);
  EXPECT_EQ(state.FontHeight, 28);
}

TEST(PlotLayout, ASmallWindowGivesEmptyRectanglesThatAreNotDrawn) {
  TGraphPlot graph;
  graph.ShowLayers = true;
  graph.ShowThree = true;
  // At 100 by 100 the margins, the one-inch column and the pane gaps leave no width, so the plot
  // and every pane come back empty; without the column and panes the same window still has a plot.
  const TDrawState state = ScreenLayout(graph, 100, 100, 96, 96, 14);
  EXPECT_TRUE(state.Plot.IsEmpty());
  for (const TDeviceRect& pane : state.Panes) EXPECT_TRUE(pane.IsEmpty());
  EXPECT_FALSE(ScreenLayout(TGraphPlot(), 100, 100, 96, 96, 14).Plot.IsEmpty());
}

}  // namespace

namespace {

TEST(PlotLayout, KeptInsideHoldsAPositionWithinTheLimitOrAtZero) {
  struct Case {
    int32_t position, size, limit, kept;
  };
  const Case cases[] = {
      {10, 50, 200, 10},    // inside
      {180, 50, 200, 150},  // past the far edge: ends there
      {-5, 50, 200, 0},     // before the near edge
      {30, 250, 200, 0},    // larger than the room: at the near edge
  };
  // A position is kept when the whole size fits before the limit, pulled back so it ends at the
  // limit when it would run past, and put at zero when negative or when the size alone exceeds the
  // limit.
  for (const Case& c : cases) EXPECT_EQ(KeptInside(c.position, c.size, c.limit), c.kept) << c.position;
}

TEST(PlotLayout, TheDeviceFontIsEightPointsHigh) {
  EXPECT_EQ(DefaultFontHeight(96), 11);
  EXPECT_EQ(DefaultFontHeight(600), 67);
  EXPECT_EQ(DefaultFontHeight(1200), 133);
}

TEST(PlotLayout, PrintAreaCountsMarginsFromTheSheetAndNeverInsideTheUnprintableStrip) {
  struct Case {
    const char* what;
    TPageMargins margins;
    TPrintablePage page;
    TDeviceRect area;
  };
  // 8.5 x 11 inches at 600 pixels per inch, 50 pixels unprintable on every side.
  const TPrintablePage letter{600, 600, 50, 50, 5100 - 100, 6600 - 100};
  // Margins are thousandths of an inch measured from the sheet's edge, converted at each axis's
  // own resolution and then less the unprintable offset: 1000 at 600 pixels per inch is 600, less
  // 50 gives 550. Margins that fall inside the strip are held at the printable area's edge, as the
  // no-margins case gives 0 to 5000.
  const Case cases[] = {
      {"one inch each", {1000, 1000, 1000, 1000}, letter, {550, 550, 5000 - 550, 6500 - 550}},
      {"no margins", {0, 0, 0, 0}, letter, {0, 0, 5000, 6500}},
      {"half to even", {15, 5, 25, 0}, {100, 100, 0, 0, 850, 1100}, {2, 0, 848, 1100}},
      {"uneven", {500, 250, 2000, 1500}, {1200, 600, 0, 0, 10200, 6600}, {600, 150, 10200 - 2400, 6600 - 900}},
  };
  // In the half-to-even case 15 and 25 thousandths at 100 pixels per inch are 1.5 and 2.5 pixels,
  // both rounding to 2, and 5 gives 0.5, rounding to 0; the uneven case converts at 1200 across
  // and 600 down, so 2000 becomes 2400 and 1500 becomes 900.
  for (const Case& c : cases) EXPECT_EQ(PrintArea(c.margins, c.page), c.area) << c.what;
}

TEST(PlotLayout, PageAndBitmapLayouts) {
  struct Case {
    const char* what;
    bool printer, xOnTop, layers;
    std::string title;
    bool titleOnTop;
    TDeviceRect plot;
    TDeviceRect soil;
  };
  // A page area of 4800 x 6000 at 600 pixels per inch (fh 67); a bitmap of
  // 432 x 288 at 96 (fh 11).
  const Case cases[] = {
      {"page", true, true, false, "", false, {217, 217, 4800, 6000}, {}},
      {"page, x axis below", true, false, false, "", false, {217, 0, 4800, 5783}, {}},
      {"page, title on top", true, true, false, "T", true, {217, 367, 4800, 6000}, {}},
      {"page, title below", true, true, false, "T", false, {217, 217, 4800, 5700}, {}},
      {"page, soil column", true, true, true, "", false, {217, 217, 4200, 6000}, {4320, 217, 4800, 6000}},
      {"bitmap", false, true, false, "", false, {35, 35, 403, 259}, {}},
      {"bitmap, x axis below", false, false, false, "", false, {35, 29, 403, 253}, {}},
      {"bitmap, no room for a title", false, true, false, "T", true, {35, 35, 403, 259}, {}},
      {"bitmap, half-inch soil column", false, true, true, "", false, {35, 35, 355, 259}, {374, 35, 403, 259}},
  };
  // On a page the plot keeps a 217-pixel margin only on the left and on the x-axis side and runs
  // to the area's far edges. A title on top adds 150, a title below takes 300, and the soil column
  // takes one inch, 600 pixels, starting 120 pixels past the plot. The bitmap's margins are 35 and
  // 29, a title gets no room at all, and its column is half an inch, 48 pixels.
  for (const Case& c : cases) {
    TGraphPlot graph;
    graph.XOnTop = c.xOnTop;
    graph.ShowLayers = c.layers;
    graph.Title = c.title;
    graph.TitleOnTop = c.titleOnTop;
    const TDrawState state =
        c.printer ? PrintLayout(graph, {0, 0, 4800, 6000}, 600, 600, 67) : BitmapLayout(graph, 432, 288, 96, 96, 11);
    EXPECT_EQ(state.Plot, c.plot) << c.what;
    if (c.layers) {
      EXPECT_EQ(state.Soil, c.soil) << c.what;
    }
    // Page and bitmap layouts are both off screen; only the bitmap one sets ToBitmap.
    EXPECT_TRUE(state.OffScreen) << c.what;
    EXPECT_EQ(state.ToBitmap, !c.printer) << c.what;
  }
}

TEST(PlotLayout, APageLayoutStartsAtItsArea) {
  TGraphPlot graph;
  graph.ShowThree = true;
  const TDrawState state = PrintLayout(graph, {550, 550, 4450, 5950}, 600, 600, 67);
  EXPECT_EQ(state.Area, (TDeviceRect{550, 550, 4450, 5950}));
  // The plot's offsets are measured from the area's corner rather than the page's: 550 + 217 =
  // 767.
  EXPECT_EQ(state.Plot, (TDeviceRect{767, 767, 4450, 5950}));
  // Three panes across, the last ending at the plot's right edge.
  EXPECT_EQ(state.Panes[0].Left, 767);
  EXPECT_EQ(state.Panes[2].Right, 4450);
  // The pane gap is twice the font height plus a quarter inch at 600 pixels per inch.
  EXPECT_EQ(state.Panes[1].Left - state.Panes[0].Right, 2 * 67 + 150);
}

}  // namespace
