#include "plot/widgets/plot_drawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "plot/graph_plot.h"
#include "plot/plot_layout.h"
#include "plot/plot_mapping.h"
#include "plot/plot_view.h"
#include "plot/widgets/soil_patterns.h"

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);

// Vertical curves at X = 1.2, 3.2, 5.2 ... (off the grid lines) for depths
// 0 to 250 in steps of 25; X spans [0, 7].
void FillDepthCurves(TGraphPlot& graph, int32_t curves) {
  graph.SetLineCount(curves);
  graph.SetPointCount(11);
  for (int32_t i = 0; i < curves; ++i)
    for (int32_t j = 0; j < 11; ++j) graph.Points(i, j) = {1.2L + 2 * i, 25.0L * j};
  graph.SetLineCount2(1);  // panes 2 and 3 start level with the main curves
  graph.SetLineCount3(1);
  graph.Points(0, 0).X = 7;  // the X range ends at 7
  graph.Points(0, 0).Y = 0;
}

// The graph drawn on an 800 x 600 image at 96 pixels per inch.
struct Render {
  explicit Render(TGraphPlot& graph, int width = 800, int height = 600, bool printer = false)
      : view(*SetupPlotView(graph)),
        state(ScreenLayout(graph, width, height, 96, 96, 14)),
        image(width, height, QImage::Format_RGB32) {
    state.OffScreen = printer;
    Redraw();
  }
  void Redraw() {
    image.fill(Qt::red);  // whatever DrawPlot leaves unpainted shows
    QPainter painter(&image);
    DrawPlot(painter, view, state);
  }
  QRgb At(const TDevicePoint& p) const { return image.pixel(p.X, p.Y); }
  TDevicePoint Mapped(const TFloatPoint& point, int32_t pane = 0) const {
    const TDeviceRect& target = view.Graph->ShowThree ? state.Panes[static_cast<size_t>(pane)] : state.Plot;
    return ToScreen(point, target, view.Ranges[static_cast<size_t>(pane)], view.Graph->XOnTop);
  }
  TPlotView view;
  TDrawState state;
  QImage image;
};

TEST(PlotDrawing, BackgroundFrameAndCurvesInTheirColours) {
  TGraphPlot graph;
  FillDepthCurves(graph, 2);
  graph.Markers = 0;
  const Render r(graph);
  ASSERT_EQ(r.state.Plot, (TDeviceRect{41, 41, 769, 569}));
  EXPECT_EQ(r.image.pixel(0, 0), kWhite);
  EXPECT_EQ(r.image.pixel(790, 590), kWhite);
  EXPECT_EQ(r.image.pixel(785, 300), kWhite);
  // The frame's bottom edge between two grid lines, one pixel wide.
  EXPECT_EQ(r.image.pixel(67, 569), kBlack);
  EXPECT_EQ(r.image.pixel(67, 570), kWhite);
  EXPECT_EQ(r.image.pixel(67, 568), kWhite);
  // The first curve black, the second blue.
  EXPECT_EQ(r.At(r.Mapped({1.2L, 130})), kBlack);
  EXPECT_EQ(r.At(r.Mapped({3.2L, 130})), kBlue);
}

TEST(PlotDrawing, TheWidthFactorWidensCurvesOnly) {
  TGraphPlot graph;
  FillDepthCurves(graph, 2);
  graph.Markers = 0;
  graph.WidthLine = 4;
  const Render r(graph);
  const TDevicePoint at = r.Mapped({3.2L, 130});
  for (int dx : {-1, 0, 1}) EXPECT_EQ(r.image.pixel(at.X + dx, at.Y), kBlue) << dx;
  EXPECT_EQ(r.image.pixel(at.X + 4, at.Y), kWhite);
  EXPECT_EQ(r.image.pixel(67, 570), kWhite);
  EXPECT_EQ(r.image.pixel(67, 568), kWhite);
}

TEST(PlotDrawing, ColoursFollowTheListedPositionAndUnlistedCurvesAreNotDrawn) {
  TGraphPlot graph;
  FillDepthCurves(graph, 3);
  graph.Markers = 0;
  Render r(graph);
  EXPECT_EQ(r.At(r.Mapped({5.2L, 130})), kRed);
  graph.Lines(1).Listed = false;
  r.Redraw();
  EXPECT_EQ(r.At(r.Mapped({3.2L, 130})), kWhite);
  EXPECT_EQ(r.At(r.Mapped({5.2L, 130})), kBlue);
  // A listed curve that is not drawn keeps its place in the colours.
  graph.Lines(1).Listed = true;
  graph.Lines(1).Drawn = false;
  r.Redraw();
  EXPECT_EQ(r.At(r.Mapped({3.2L, 130})), kWhite);
  EXPECT_EQ(r.At(r.Mapped({5.2L, 130})), kRed);
}

TEST(PlotDrawing, MarkersSitOnTheMarkedPointsInTheCurvesColour) {
  TGraphPlot graph;
  FillDepthCurves(graph, 2);
  graph.Markers = 5;
  const Render r(graph);
  // Kind 1 of the second curve: a square with its corners 2 pixels out on the diagonals.
  const TDevicePoint marked = r.Mapped({3.2L, 125});    // point 5
  const TDevicePoint unmarked = r.Mapped({3.2L, 150});  // point 6
  for (const QPoint& offset : {QPoint(2, 0), QPoint(-2, 0), QPoint(0, 2), QPoint(0, -2), QPoint(2, 2), QPoint(-2, -2)})
    EXPECT_EQ(r.image.pixel(QPoint(marked.X, marked.Y) + offset), kBlue) << offset.x() << "," << offset.y();
  EXPECT_EQ(r.image.pixel(marked.X + 3, marked.Y), kWhite);
  EXPECT_EQ(r.image.pixel(marked.X + 1, marked.Y + 1), kWhite);  // outline only
  EXPECT_EQ(r.image.pixel(unmarked.X + 2, unmarked.Y), kWhite);
}

TEST(PlotDrawing, ThreePanesEachWithTheirOwnMapping) {
  TGraphPlot graph;
  FillDepthCurves(graph, 2);
  graph.ShowThree = true;
  graph.Markers = 0;
  graph.SetLineCount2(2);
  graph.SetLineCount3(2);
  for (int32_t j = 0; j < 11; ++j) {
    graph.Points2(0, j) = {-50, 25.0L * j};
    graph.Points2(1, j) = {300, 25.0L * j};
    graph.Points3(1, j) = {0.3L, 25.0L * j};
  }
  // The ranges: [-100, 400] in pane 2, [0, 0.5] in pane 3.
  graph.Points2(0, 0).X = -100;
  graph.Points2(1, 0).X = 400;
  graph.Points3(0, 0).X = 0.5L;
  const Render r(graph);
  EXPECT_EQ(r.view.Ranges[1], (TPlotRanges{-100, 400, 0, 250}));
  EXPECT_EQ(r.At(r.Mapped({300, 130}, 1)), kBlue);
  EXPECT_EQ(r.At(r.Mapped({-50, 130}, 1)), kBlack);
  EXPECT_EQ(r.At(r.Mapped({0.3L, 130}, 2)), kBlue);
  // Between the panes nothing but white.
  EXPECT_EQ(r.image.pixel(r.state.Panes[0].Right + 10, 300), kWhite);
  EXPECT_EQ(r.image.pixel(r.state.Panes[1].Left, 300), kBlack);  // its frame
}

TEST(PlotDrawing, AVectorDeviceGetsTheSameCurvesAndMarkers) {
  // A raster device stamps markers from a picture of one; a vector device
  // (the printer, here a recorded picture played back) draws each outline.
  TGraphPlot graph;
  FillDepthCurves(graph, 4);
  graph.WidthLine = 2;
  const Render raster(graph);
  QPicture picture;
  QPainter recorder(&picture);
  DrawPlot(recorder, raster.view, raster.state);
  recorder.end();
  QImage played(800, 600, QImage::Format_RGB32);
  played.fill(Qt::red);
  QPainter player(&played);
  player.drawPicture(0, 0, picture);
  player.end();
  const QRect plot = AreaRect(raster.state.Plot);
  EXPECT_EQ(played.copy(plot), raster.image.copy(plot));
}

// Black pixels of a run of n pixels from (x, y), across or down.
int BlackRun(const QImage& image, int x, int y, int n, bool down) {
  int black = 0;
  for (int i = 0; i < n; ++i) black += image.pixel(down ? x : x + i, down ? y + i : y) == kBlack;
  return black;
}

void FillColumn(TGraphPlot& graph, long double pattern) {
  FillDepthCurves(graph, 1);
  graph.ShowLayers = true;
  graph.SetLayerCount(3);
  graph.SetLayerPointCount(1);
  graph.Layers(0).Points(0) = {pattern, 100};
  graph.Layers(1).Points(0) = {0, 250};  // the wall's toe
  graph.Layers(2).Points(0) = {0, 50};   // the ground in front
  graph.WallLineCount = 1;
}

TEST(PlotDrawing, SoilBandsAreFilledByTheirPattern) {
  TGraphPlot graph;
  FillColumn(graph, 5);  // horizontal hatch lines, one row in eight
  const Render hatch(graph);
  const TDeviceRect& soil = hatch.state.Soil;
  ASSERT_EQ(soil, (TDeviceRect{692, 41, 769, 569}));
  EXPECT_EQ(BlackRun(hatch.image, 700, 45, 8, true), 1);
  EXPECT_EQ(hatch.image.pixel(680, 45), kWhite);  // the gap left of the column

  // Lines rising to the right every 10 pixels on screen, every 12 on paper.
  graph.Layers(0).Points(0).X = 1;
  EXPECT_EQ(BlackRun(Render(graph).image, 695, 50, 60, false), 6);
  EXPECT_EQ(BlackRun(Render(graph, 800, 600, true).image, 695, 50, 60, false), 5);
}

// The black pixels of one row of a tile.
std::vector<bool> TileRow(const QImage& tile, int y) {
  std::vector<bool> black;
  for (int x = 0; x < tile.width(); ++x) black.push_back(qGray(tile.pixel(x, y)) < 128);
  return black;
}

// The smallest shift to the right from first on that turns from into to
// (the row wraps round); a whole row's shift always turns a row into itself.
int ShiftBetween(const std::vector<bool>& from, const std::vector<bool>& to, int first) {
  const int w = static_cast<int>(from.size());
  for (int s = first; s < w; ++s) {
    bool same = true;
    for (int x = 0; x < w && same; ++x) same = from[static_cast<size_t>((x - s + w) % w)] == to[static_cast<size_t>(x)];
    if (same) return s;
  }
  return w;
}

TEST(PlotDrawing, StaggeredFillsShiftEveryOtherRowByHalfTheirPeriod) {
  // Dots in rows an eighth of the tile's width apart; dashes and brick
  // courses in six rows down the tile.
  const std::pair<int32_t, bool> cases[] = {{7, true}, {8, false}, {9, false}};
  for (const auto& [code, dots] : cases)
    for (const bool printer : {false, true}) {
      const QImage tile = SoilPatternBrush(code, printer).textureImage();
      ASSERT_FALSE(tile.isNull()) << code;
      const int row = dots ? tile.width() / 8 : tile.height() / 6;
      const int middle = dots ? row / 2 : tile.height() / 12;
      const std::vector<bool> even = TileRow(tile, middle);
      const std::vector<bool> odd = TileRow(tile, row + middle);
      ASSERT_NE(std::count(even.begin(), even.end(), true), 0) << code;
      const int period = ShiftBetween(even, even, 1);
      const int shift = ShiftBetween(even, odd, 0);
      ASSERT_LT(shift, period) << code << " printer " << printer;
      // Half a period, to the pixel where the period is odd.
      EXPECT_LE(std::abs(2 * shift - period), 1) << code << " printer " << printer << ": " << shift << " of " << period;
    }
}

TEST(PlotDrawing, TheWallIsSolidGray) {
  TGraphPlot graph;
  FillColumn(graph, 5);
  graph.ShowWall = true;
  const Render r(graph);
  // The middle fifth of the column, from its top to the toe's row.
  const TDevicePoint toe = r.Mapped({0, 250});
  EXPECT_EQ(r.image.pixel(730, 300), qRgb(128, 128, 128));
  EXPECT_EQ(r.image.pixel(730, toe.Y - 2), qRgb(128, 128, 128));
  // The ground in front lies at 50: no soil in front above it.
  EXPECT_EQ(BlackRun(r.image, 750, 60, 8, true), 0);
  EXPECT_EQ(BlackRun(r.image, 705, 60, 8, true), 1);
}

TEST(PlotDrawing, NonFinitePointsAndTinyAreasDrawWithoutHarm) {
  TGraphPlot graph;
  FillDepthCurves(graph, 2);
  graph.ShowLayers = true;
  graph.ShowThree = true;
  const TPlotView view = *SetupPlotView(graph);
  graph.Points(0, 3) = {std::numeric_limits<long double>::quiet_NaN(), std::numeric_limits<long double>::infinity()};
  graph.Points(1, 4).X = std::numeric_limits<long double>::max();
  graph.SetLayerCount(1);
  graph.SetLayerPointCount(1);
  graph.Layers(0).Points(0) = {1, std::numeric_limits<long double>::quiet_NaN()};
  for (const QSize size : {QSize(800, 600), QSize(150, 150), QSize(95, 400), QSize(1, 1)}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    DrawPlot(painter, view, ScreenLayout(graph, size.width(), size.height(), 96, 96, 14));
    painter.end();
    EXPECT_EQ(image.pixel(0, 0), kWhite) << size.width();
    EXPECT_EQ(image.pixel(size.width() - 1, size.height() - 1), kWhite) << size.width();
  }
}

}  // namespace
