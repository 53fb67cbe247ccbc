#pragma once
// The graph window: an MDI child that shows one graph with the ranges,
// listed curves and legend taken when it opened, its own "&Plot" menu for
// the main menu bar while it is the active child, and the legend box.
// The user zooms with the mouse and reads the position in the caption.

#include <QPageLayout>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/widgets/mdi_child.h"
#include "plot/page_setup.h"
#include "plot/plot_layout.h"
#include "plot/plot_view.h"
#include "plot/plot_window.h"
#include "plot/widgets/plot_menu.h"

class QAction;
class QMenu;

class TLegendList;

class TPlotForm final : public QWidget, public platform::MdiChild, public TPlotWindow {
  Q_OBJECT

 public:
  // The set-up of a window on view.Graph: legend entries and curve items.
  explicit TPlotForm(TPlotView view, QWidget* parent = nullptr);
  ~TPlotForm() override;

  // TPlotWindow
  void Show() override;
  void Free() override;
  void GraphChanged() override { Redraw(); }
  // MdiChild
  QMenu* ChildMenu() override { return menu_.PlotMenu; }
  // The graph's caption, whatever position the window's caption reads.
  std::optional<QString> WindowListName() const override { return caption_; }

  const TPlotView& View() const { return view_; }
  const TDrawState& DrawState() const { return state_; }
  TLegendList* Legend() const { return legend_; }
  const TPlotMenu& Menu() const { return menu_; }
  // The curve item of each legend entry, in the same order.
  const std::vector<QAction*>& CurveItems() const { return curveItems_; }
  const TPageSetupDialog& PageSetup() const { return pageSetup_; }

  // The screen layout for the client area; with replaceLegend the legend
  // box goes back to the plot's bottom-right corner. It is kept inside the
  // client area either way.
  void FormResize(bool replaceLegend);
  // Refits the legend box to a font scale in tenths.
  void SetupLegend(int scale);
  // The states of the Plot menu's items, whenever it or its Markers
  // sub-menu opens.
  void PlotMenuClick();
  // Toggles whether the curve of index tag is drawn.
  void CurveMenuClick(int tag);

  void PlotCaptionClick();
  void mLineNameClick();
  void ActiveGraphsClick();
  void PlotPageClick();
  void PlotPrintClick();
  void PlotSaveClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void BindCommands();
  void ConnectMenu();
  void AddCurveItem(const TLegendEntry& entry);
  void LegendEntryToggled(int entry);
  // The legend's entries and size from the view's legend; the width starts
  // at startWidth and only grows, and the box stays inside the window.
  void FitLegend(int startWidth);
  void KeepLegendInside();
  void RefreshLegend();
  bool IsCurve(int tag) const;
  // The graph lets go of this window; nothing of the graph is read after.
  void Detach();
  // The graph, its options or the window's size changed: the kept picture
  // goes and the next paint draws the graph again.
  void Redraw();
  // The region the zoom rectangle covers, its outline included.
  QRect BandRect() const;

  TPlotView view_;
  QString caption_;
  TDrawState state_;
  TPlotActions* actions_ = nullptr;
  TPlotMenu menu_;
  // The Show Legend item shows, as the legend box did when the window opened.
  bool legendItemShown_ = false;
  TLegendList* legend_ = nullptr;
  std::vector<QAction*> curveItems_;
  bool legendPlaced_ = false;
  int legendItemHeight_ = 0;
  // The graph as last drawn, kept so that a zoom drag draws only its
  // rectangle over it; null once something drawn changed.
  QPixmap picture_;
  // The zoom rectangle being dragged: its anchor and opposite corner.
  bool rubberBanding_ = false;
  TDevicePoint bandStart_;
  TDevicePoint band_;
  TPageSetupDialog pageSetup_ = GraphPageSetup();
  // Paper and orientation from the page set-up, once it was accepted.
  std::optional<QPageLayout> pageLayout_;
};
