// One move of a zoom drag in the graph window, from the mouse event to the
// window's new pixels, with 1,000 and 100,000 points in ten curves; beside
// its floor, a plain widget of the same size that keeps the drawn graph and
// on each move draws it and the rectangle. A move should cost the same at
// both point counts.

#include <benchmark/benchmark.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cmath>

#include "bench_application.h"
#include "floor_ratio.h"
#include "platform/widgets/mdi_child.h"
#include "plot/graph_plot.h"
#include "plot/plot_layout.h"
#include "plot/plot_mapping.h"
#include "plot/plot_view.h"
#include "plot/widgets/plot_drawing.h"
#include "plot/widgets/plot_form.h"
#include "plot/widgets/plot_form_factory.h"

namespace {

constexpr int32_t kCurves = 10;
// The corner a move goes to cycles through this many places.
constexpr int kMoveSpan = 16;

QMdiArea& Area() {
  static QMdiArea* area = [] {
    bench::EnsureApplication();
    RegisterPlotForms();
    auto* made = new QMdiArea;
    made->resize(1600, 1000);
    made->show();
    platform::SetMdiArea(made);
    return made;
  }();
  return *area;
}

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// p-y curves of points points in all: resistance against deflection.
void FillCurves(TGraphPlot& graph, int points) {
  const int32_t each = points / kCurves;
  graph.SetLineCount(kCurves);
  graph.SetPointCount(each);
  for (int32_t c = 0; c < kCurves; ++c)
    for (int32_t j = 0; j < each; ++j) {
      const long double y = 2.0L * j / (each - 1);
      graph.Points(c, j) = {y, (c + 1) * 100.0L * std::tanh(3.0L * y)};
    }
}

void Send(QWidget& widget, QEvent::Type type, QPoint at) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// Presses in the plot's top-left quarter and moves the corner about its
// bottom-right quarter, one move and its painting an iteration.
void Drag(benchmark::State& state, QWidget& widget, const QRect& plot) {
  const QPoint anchor = plot.topLeft() + QPoint(plot.width() / 4, plot.height() / 4);
  Send(widget, QEvent::MouseButtonPress, anchor);
  Settle();
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % kMoveSpan;
    const QPoint corner =
        plot.center() + QPoint(step * plot.width() / (3 * kMoveSpan), step * plot.height() / (3 * kMoveSpan));
    Send(widget, QEvent::MouseMove, corner);
    QApplication::processEvents();
  }
  Send(widget, QEvent::MouseButtonRelease, anchor);
  Settle();
}

QRect PlotRect(const TDrawState& state) {
  return {state.Plot.Left, state.Plot.Top, state.Plot.Width(), state.Plot.Height()};
}

void BM_ZoomDragMove(benchmark::State& state) {
  Area();
  TGraphPlot graph;
  FillCurves(graph, static_cast<int>(state.range(0)));
  graph.Execute();
  auto* form = dynamic_cast<TPlotForm*>(graph.PlotForm());
  Settle();
  Drag(state, *form, PlotRect(form->DrawState()));
  graph.PlotForm()->Free();
  Settle();
}

// The floor: the graph drawn once into a picture; a move draws the picture
// under the old and new rectangle and the new rectangle over it.
class KeptPicture final : public QWidget {
 public:
  explicit KeptPicture(TGraphPlot& graph) : view_(*SetupPlotView(graph)) { setAttribute(Qt::WA_OpaquePaintEvent); }
  const TDrawState& State() const { return state_; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    state_ = ScreenLayout(*view_.Graph, width(), height(), logicalDpiX(), logicalDpiY(), 14);
    picture_ = QPixmap();
  }
  void paintEvent(QPaintEvent*) override {
    if (picture_.isNull()) {
      picture_ = QPixmap(size());
      QPainter graph(&picture_);
      DrawPlot(graph, view_, state_);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    if (!dragging_) return;
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.drawRect(Band());
  }
  void mousePressEvent(QMouseEvent* event) override {
    dragging_ = true;
    anchor_ = corner_ = event->position().toPoint();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const QRect before = Band().adjusted(0, 0, 1, 1);
    corner_ = event->position().toPoint();
    update(before.united(Band().adjusted(0, 0, 1, 1)));
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    dragging_ = false;
    update();
  }

 private:
  QRect Band() const { return QRect(anchor_, corner_).normalized(); }

  TPlotView view_;
  TDrawState state_;
  QPixmap picture_;
  bool dragging_ = false;
  QPoint anchor_, corner_;
};

void BM_KeptPictureFloor(benchmark::State& state) {
  Area();
  TGraphPlot graph;
  FillCurves(graph, static_cast<int>(state.range(0)));
  auto* floor = new KeptPicture(graph);
  QMdiSubWindow* frame = Area().addSubWindow(floor);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->showMaximized();
  Settle();
  Drag(state, *floor, PlotRect(floor->State()));
  frame->close();
  Settle();
}

#define DRAG_BENCH(name) BENCHMARK(name)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)
DRAG_BENCH(BM_ZoomDragMove);
DRAG_BENCH(BM_KeptPictureFloor);
FLOOR_OF("BM_ZoomDragMove/100000", "BM_KeptPictureFloor/100000", 0);
FLOOR_OF("BM_ZoomDragMove/1000", "BM_KeptPictureFloor/1000", 0);
FLOOR_OF("BM_ZoomDragMove/100000", "BM_ZoomDragMove/1000", 0);

}  // namespace
