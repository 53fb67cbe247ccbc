// Drawing the deflection graph with 11 curves of 301 points into a
// 1920 x 1080 image, beside its floor: the same picture drawn plainly. The
// floor's primitives (the curves' device points, their markers, the tick
// marks, grid lines, labels and titles) are worked out once outside the
// loop; each drawing fills the image, draws the dotted grid, the marks, the
// texts, each curve as one polyline with its markers as one batch of lines,
// and the frame.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <string>
#include <vector>

#include "app/run/main_graphs.h"
#include "bench_application.h"
#include "floor_ratio.h"
#include "plot/curve_style.h"
#include "plot/plot_layout.h"
#include "plot/plot_mapping.h"
#include "plot/plot_ticks.h"
#include "plot/plot_view.h"
#include "plot/widgets/plot_drawing.h"

namespace {

// Both benchmarks draw into an image of this size, laid out for it at 96 dpi on both axes.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// Given to ScreenLayout and set as the floor font's pixel size, so both drawings place and draw
// text at one height.
constexpr int kFontHeight = 14;
constexpr int32_t kCurves = 11;
constexpr int32_t kPoints = 301;

// Deflection shapes of 11 load cases over 60 ft, as the reader leaves them.
struct DeflectionGraph {
  DeflectionGraph() {
    TGraphPlot& def = graphs.pltDef;
    def.SetLineCount(kCurves);
    def.SetPointCount(kPoints);
    for (int32_t c = 0; c < kCurves; ++c)
      for (int32_t j = 0; j < kPoints; ++j) {
        // Depth runs from 0 to 60 ft in steps of 0.2; deflection at depth 0 is (c+1)*0.05, from
        // 0.05 for the first curve to 0.55 for the eleventh, and oscillates and shrinks with
        // depth.
        const long double depth = 60.0L * j / (kPoints - 1);
        def.Points(c, j) = {(c + 1) * 0.05L * std::cos(depth / 12.0L) * std::exp(-depth / 40.0L), depth};
      }
    def.XCaption = "Deflection (in)";
    def.YCaption = "Depth (ft)";
    view = *SetupPlotView(def);
    state = ScreenLayout(def, kWidth, kHeight, 96, 96, kFontHeight);
  }
  app::TMainGraphs graphs;
  TPlotView view;
  TDrawState state;
};

QImage NewImage() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QPoint PointOf(const TDevicePoint& p) { return {p.X, p.Y}; }
QRect RectOf(const TDeviceRect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }

void BM_DrawDeflectionGraph(benchmark::State& run) {
  bench::EnsureApplication();
  const DeflectionGraph graph;
  QImage image = NewImage();
  // The same image is drawn into every iteration without a fresh fill; ending the painter inside
  // the loop finishes the drawing before its bits are read.
  for (auto _ : run) {
    QPainter painter(&image);
    DrawPlot(painter, graph.view, graph.state);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DrawDeflectionGraph)->Unit(benchmark::kMillisecond);

struct Label {
  QPoint at;
  QString text;
  bool upward;
};

struct Curve {
  QPolygon path;
  std::vector<QLine> markers;
  QPen pen;
};

// What the graph shows, in device pixels, for the floor to draw.
struct PlainPicture {
  // Works out every primitive once, from the graph's layout, ranges and ticks, so Draw does
  // nothing but paint.
  explicit PlainPicture(const DeflectionGraph& graph) {
    const TGraphPlot& def = graph.graphs.pltDef;
    const TDrawState& state = graph.state;
    const TDeviceRect& plot = state.Plot;
    const TPlotRanges& ranges = graph.view.Ranges[0];
    area = RectOf(state.Area);
    // A QRect outline with a one-pixel pen covers one pixel more than its width and height, so the
    // rectangle is shrunk by one on the right and bottom to keep the frame on the plot's last
    // column and row.
    frame = RectOf(plot).adjusted(0, 0, -1, -1);
    const int fh = ScaledFontHeight(state.FontHeight, def.SizeFont);
    // The X caption sits two scaled font heights above the plot and tick labels half a height
    // above it.
    labels.push_back({QPoint(area.center().x(), plot.Top - 2 * fh), QString::fromStdString(def.XCaption), false});
    labels.push_back({QPoint(area.left() + fh, area.center().y()), QString::fromStdString(def.YCaption), true});
    // With no ticks there are no marks, grid lines or tick labels; the captions and curves are
    // still drawn.
    if (const auto ticks = CalcTicks(plot, ranges, fh, 6)) {
      for (int32_t k = ticks->FirstX; k <= ticks->LastX; ++k) {
        // Tick k stands for k*StepX; with a step of 0.1, k = 3 maps 0.3 to its pixel column. Every
        // tick gets a 1 x 6 mark on the top edge, only major ones a grid line and label.
        const long double value = k * ticks->StepX;
        const int u = ToScreen({value, ranges.YMin}, plot, ranges, def.XOnTop).X;
        marks.emplace_back(u, plot.Top, 1, 6);
        if (!IsMajorTick(k)) continue;
        grid.emplace_back(u, plot.Top, u, plot.Bottom);
        labels.push_back({QPoint(u, plot.Top - fh / 2), QString::fromStdString(TickLabel(value)), false});
      }
      for (int32_t k = ticks->FirstY; k <= ticks->LastY; ++k) {
        // Y ticks get a 6 x 1 mark on the left edge and, when major, a full-width grid line and an
        // upright label.
        const long double value = k * ticks->StepY;
        const int v = ToScreen({ranges.XMin, value}, plot, ranges, def.XOnTop).Y;
        marks.emplace_back(plot.Left, v, 6, 1);
        if (!IsMajorTick(k)) continue;
        grid.emplace_back(plot.Left, v, plot.Right, v);
        labels.push_back({QPoint(plot.Left - fh / 2, v), QString::fromStdString(TickLabel(value)), true});
      }
    }
    const int width = CurvePenWidth(state.DpiX, def.WidthLine);
    TCurveTrace trace;
    // Counts curves in pane order so each takes the next colour; one trace object is passed to
    // every TraceCurve call.
    int32_t listed = 0;
    for (const TPaneCurve& pane : PaneCurves(def, 0)) {
      TraceCurve(*pane.Line, pane.LastPoint, plot, ranges, def.XOnTop, def.Markers, trace);
      const TRgb& rgb = CurveColor(listed++);
      Curve curve{
          {}, {}, QPen(QColor(rgb.Red, rgb.Green, rgb.Blue), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)};
      for (const TDevicePoint& p : trace.Path) curve.path << PointOf(p);
      // A marker of n corners becomes n-1 segments offset to each traced marker point, all kept in
      // one vector so Draw sends them in a single drawLines call.
      const std::vector<TDevicePoint> corners = MarkerCorners(pane.Marker, state.DpiX, state.DpiY);
      for (const TDevicePoint& at : trace.Markers)
        for (size_t i = 1; i < corners.size(); ++i)
          curve.markers.emplace_back(PointOf(at) + PointOf(corners[i - 1]), PointOf(at) + PointOf(corners[i]));
      curves.push_back(std::move(curve));
    }
  }

  // Paints in layers: background, dotted grid, marks, texts, curves, and the frame last so it lies
  // over curve ends at the edge.
  void Draw(QPainter& painter) const {
    painter.fillRect(area, Qt::white);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawLines(grid.data(), static_cast<int>(grid.size()));
    for (const QRect& mark : marks) painter.fillRect(mark, Qt::black);
    painter.setPen(Qt::black);
    painter.setFont(font);
    for (const Label& label : labels) {
      if (!label.upward) {
        painter.drawText(label.at, label.text);
        continue;
      }
      // Saved and restored around the turn so later labels are not rotated; -90 degrees makes the
      // text read upward from its anchor.
      painter.save();
      painter.translate(label.at);
      painter.rotate(-90);
      painter.drawText(0, 0, label.text);
      painter.restore();
    }
    // Curves are clipped to the frame so nothing outside the plot spills over the labels; clipping
    // is off again before the frame.
    painter.setClipRect(frame);
    for (const Curve& curve : curves) {
      painter.setPen(curve.pen);
      painter.drawPolyline(curve.path);
      painter.drawLines(curve.markers.data(), static_cast<int>(curve.markers.size()));
    }
    painter.setClipping(false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
  }

  QRect area;
  QRect frame;
  QFont font{QStringLiteral("Times New Roman")};
  std::vector<QLine> grid;
  std::vector<QRect> marks;
  std::vector<Label> labels;
  std::vector<Curve> curves;
};

void BM_PlainDrawingFloor(benchmark::State& run) {
  bench::EnsureApplication();
  const DeflectionGraph graph;
  PlainPicture picture(graph);
  // Set before any Draw call; without it the floor's text would not take the 14-pixel height the
  // layout was worked out for.
  picture.font.setPixelSize(kFontHeight);
  QImage image = NewImage();
  for (auto _ : run) {
    QPainter painter(&image);
    picture.Draw(painter);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PlainDrawingFloor)->Unit(benchmark::kMillisecond);
FLOOR_OF("BM_DrawDeflectionGraph", "BM_PlainDrawingFloor", 0);

}  // namespace
