#include "plot/widgets/plot_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <cmath>
#include <utility>

#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"
#include "plot/curve_style.h"
#include "plot/graph_plot.h"
#include "plot/widgets/plot_drawing.h"

namespace plotwidgets {
namespace {

// The window's designed measures at 96 pixels per inch.
constexpr int kDesignDpi = 96;
constexpr int kFontHeight = 14;
constexpr int kLegendFontHeight = 15;
constexpr int kLegendItemHeight = 16;
constexpr int kLegendWidth = 21;

int Scaled(int pixels, int dpi) { return static_cast<int>(std::lround(double(pixels) * dpi / kDesignDpi)); }

// Within [0, limit - size], or at 0 when it does not fit.
int KeptInside(int position, int size, int limit) {
  if (position + size > limit) position = limit - size;
  return position < 0 ? 0 : position;
}

}  // namespace

TPlotForm::TPlotForm(TPlotView view, QWidget* parent) : QWidget(parent), view_(std::move(view)) {
  setObjectName(QStringLiteral("PlotForm"));
  setWindowTitle(QStringLiteral("PlotForm"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  TGraphPlot& graph = *view_.Graph;

  plotMenu_ = new QMenu(QStringLiteral("&Plot"), this);
  plotMenu_->setObjectName(QStringLiteral("PlotMenu"));
  for (const TLegendEntry& entry : view_.Legend) {
    QAction* item = plotMenu_->addAction(platform::FromAnsi(entry.Name));
    item->setCheckable(true);
    item->setChecked(graph.Lines(entry.Tag).Drawn);
    item->setData(entry.Tag);
    connect(item, &QAction::triggered, this, [this, item] {
      platform::GuardedCall([this, item] { CurveMenuClick(item->data().toInt()); });
    });
    curveItems_.push_back(item);
  }

  legend_ = new QListWidget(this);
  legend_->setObjectName(QStringLiteral("Legend"));
  legend_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  legend_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  legend_->setFrameShape(QFrame::Box);
  legend_->setLineWidth(1);
  legend_->setUniformItemSizes(true);
  // The plot keeps the focus; the legend only shows.
  legend_->setFocusPolicy(Qt::NoFocus);
  BuildLegend();
  legend_->setVisible(graph.LineCount() >= 1 && graph.ShowLegend);
  FormResize(false);
}

TPlotForm::~TPlotForm() { Detach(); }

void TPlotForm::Detach() {
  if (view_.Graph) view_.Graph->PlotFormClosed(this);
  view_.Graph = nullptr;
}

void TPlotForm::Show() {
  platform::ActivateMdiChild(this);
  // The window has its size only once it shows: the legend goes to its home then.
  if (!legendPlaced_) {
    legendPlaced_ = true;
    FormResize(true);
  }
}

void TPlotForm::Free() {
  Detach();
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    delete frame;
  else
    delete this;
}

void TPlotForm::BuildLegend() {
  const int dpi = logicalDpiY();
  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(Scaled(kLegendFontHeight, dpi));
  legend_->setFont(font);
  view_.Graph->LegendFont = static_cast<int32_t>(std::lround(double(font.pixelSize()) * 72 / dpi));
  const int itemHeight = Scaled(kLegendItemHeight, dpi);
  const QFontMetrics metrics(font);
  int width = Scaled(kLegendWidth, dpi);
  for (const TLegendEntry& entry : view_.Legend) {
    auto* item = new QListWidgetItem(legend_);
    item->setSizeHint(QSize(0, itemHeight));
    width = std::max(width, metrics.horizontalAdvance(platform::FromAnsi(entry.Name + " *")) + logicalDpiX() / 4);
  }
  RefreshLegend();
  legend_->resize(width, static_cast<int>(view_.Legend.size()) * itemHeight + 3);
}

void TPlotForm::RefreshLegend() {
  for (size_t k = 0; k < view_.Legend.size(); ++k) {
    const TLegendEntry& entry = view_.Legend[k];
    QListWidgetItem* item = legend_->item(static_cast<int>(k));
    const bool drawn = view_.Graph->Lines(entry.Tag).Drawn;
    item->setText(platform::FromAnsi(drawn ? entry.Name + " *" : entry.Name));
    const TRgb& color = CurveColor(static_cast<int32_t>(k));
    item->setForeground(QColor(color.Red, color.Green, color.Blue));
  }
}

void TPlotForm::FormResize(bool replaceLegend) {
  if (!view_.Graph) return;
  const int dpiY = logicalDpiY();
  state_ = ScreenLayout(*view_.Graph, width(), height(), logicalDpiX(), dpiY, Scaled(kFontHeight, dpiY));
  if (replaceLegend)
    legend_->move(state_.Plot.Right - legend_->width(), state_.Plot.Bottom - legend_->height());
  legend_->move(KeptInside(legend_->x(), legend_->width(), width()),
                KeptInside(legend_->y(), legend_->height(), height()));
  update();
}

void TPlotForm::CurveMenuClick(int tag) {
  if (!view_.Graph) return;
  TLine& curve = view_.Graph->Lines(tag);
  curve.Drawn = !curve.Drawn;
  for (QAction* item : curveItems_)
    if (item->data().toInt() == tag) item->setChecked(curve.Drawn);
  RefreshLegend();
  update();
}

void TPlotForm::paintEvent(QPaintEvent*) {
  if (!view_.Graph) return;
  QPainter painter(this);
  platform::GuardedCall([&] { DrawPlot(painter, view_, state_); });
}

void TPlotForm::resizeEvent(QResizeEvent*) {
  platform::GuardedCall([this] { FormResize(false); });
}

void TPlotForm::closeEvent(QCloseEvent* event) {
  // The window is freed later; from now on it is no longer the graph's.
  Detach();
  event->accept();
}

}  // namespace plotwidgets
