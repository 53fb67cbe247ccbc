// Drawing the deflection graph with 11 curves of 301 points into a
// 1920 x 1080 image, beside its floor: the same points, already in device
// pixels, drawn as one polyline each into the same image.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <vector>

#include "app/run/main_graphs.h"
#include "bench_application.h"
#include "floor_ratio.h"
#include "plot/plot_layout.h"
#include "plot/plot_mapping.h"
#include "plot/plot_view.h"
#include "plot/widgets/plot_drawing.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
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
        const long double depth = 60.0L * j / (kPoints - 1);
        def.Points(c, j) = {(c + 1) * 0.05L * std::cos(depth / 12.0L) * std::exp(-depth / 40.0L), depth};
      }
    def.YCaption = "Depth (ft)";
    view = *SetupPlotView(def);
    state = ScreenLayout(def, kWidth, kHeight, 96, 96, 14);
  }
  TMainGraphs graphs;
  TPlotView view;
  TDrawState state;
};

QImage NewImage() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void BM_DrawDeflectionGraph(benchmark::State& run) {
  bench::EnsureApplication();
  const DeflectionGraph graph;
  QImage image = NewImage();
  for (auto _ : run) {
    QPainter painter(&image);
    plotwidgets::DrawPlot(painter, graph.view, graph.state);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DrawDeflectionGraph)->Unit(benchmark::kMillisecond);

// The floor: the curves' device points, mapped once outside the loop.
void BM_PolylineFloor(benchmark::State& run) {
  bench::EnsureApplication();
  const DeflectionGraph graph;
  std::vector<QPolygon> curves;
  for (int32_t c = 0; c < kCurves; ++c) {
    QPolygon polygon;
    for (int32_t j = 0; j < kPoints; ++j) {
      const TDevicePoint p = ToScreen(graph.graphs.pltDef.Points(c, j), graph.state.Plot, graph.view.Ranges[0], true);
      polygon << QPoint(p.X, p.Y);
    }
    curves.push_back(polygon);
  }
  QImage image = NewImage();
  for (auto _ : run) {
    QPainter painter(&image);
    for (const QPolygon& curve : curves) painter.drawPolyline(curve);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PolylineFloor)->Unit(benchmark::kMillisecond);
FLOOR_OF("BM_DrawDeflectionGraph", "BM_PolylineFloor", 0);

}  // namespace
