#pragma once
// The graph window: an MDI child that shows one graph with the ranges,
// listed curves and legend taken when it opened, its own "&Plot" menu for
// the main menu bar while it is the active child, and the legend box.

#include <QWidget>
#include <vector>

#include "platform/widgets/mdi_child.h"
#include "plot/plot_layout.h"
#include "plot/plot_view.h"
#include "plot/plot_window.h"

class QAction;
class QListWidget;
class QMenu;

namespace plotwidgets {

class TPlotForm final : public QWidget, public platform::MdiChild, public TPlotWindow {
  Q_OBJECT

 public:
  // The set-up of a window on view.Graph: legend entries and curve items.
  explicit TPlotForm(TPlotView view, QWidget* parent = nullptr);
  ~TPlotForm() override;

  // TPlotWindow
  void Show() override;
  void Free() override;
  // MdiChild
  QMenu* ChildMenu() override { return plotMenu_; }

  const TPlotView& View() const { return view_; }
  const TDrawState& DrawState() const { return state_; }
  QListWidget* Legend() const { return legend_; }
  // The curve item of each legend entry, in the same order.
  const std::vector<QAction*>& CurveItems() const { return curveItems_; }

  // The screen layout for the client area; with replaceLegend the legend
  // box goes back to the plot's bottom-right corner. It is kept inside the
  // client area either way.
  void FormResize(bool replaceLegend);
  // Toggles whether the curve of index tag is drawn.
  void CurveMenuClick(int tag);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLegend();
  void RefreshLegend();
  // The graph lets go of this window; nothing of the graph is read after.
  void Detach();

  TPlotView view_;
  TDrawState state_;
  QMenu* plotMenu_ = nullptr;
  QListWidget* legend_ = nullptr;
  std::vector<QAction*> curveItems_;
  bool legendPlaced_ = false;
};

}  // namespace plotwidgets
