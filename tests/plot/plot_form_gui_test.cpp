#include "plot/widgets/plot_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <limits>
#include <memory>

#include "plot/graph_plot.h"
#include "plot/widgets/plot_form_factory.h"

namespace {

using plotwidgets::TPlotForm;

void Fill(TGraphPlot& graph, int32_t curves) {
  graph.SetLineCount(curves);
  graph.SetPointCount(5);
  for (int32_t i = 0; i < curves; ++i)
    for (int32_t j = 0; j < 5; ++j) graph.Points(i, j) = {static_cast<long double>(i + j), 10.0L * j};
}

class PlotFormTest : public testing::Test {
 protected:
  void SetUp() override {
    main_ = std::make_unique<QMainWindow>();
    area_ = new QMdiArea;
    main_->setCentralWidget(area_);
    main_->resize(1000, 800);
    main_->show();
    platform::SetMdiArea(area_);
    plotwidgets::RegisterPlotForms();
  }
  void TearDown() override {
    RegisterPlotWindowFactory(nullptr);
    platform::SetMdiArea(nullptr);
  }

  static TPlotForm* FormOf(const TGraphPlot& graph) { return dynamic_cast<TPlotForm*>(graph.PlotForm()); }
  static QMdiSubWindow* FrameOf(const TGraphPlot& graph) {
    return qobject_cast<QMdiSubWindow*>(FormOf(graph)->parentWidget());
  }
  // Lets deferred deletions run.
  static void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::unique_ptr<QMainWindow> main_;
  QMdiArea* area_ = nullptr;
};

TEST_F(PlotFormTest, OpensAsAMaximisedChildWithItsCurveItemsAndLegend) {
  TGraphPlot graph;
  graph.CurveName = "Load #";
  Fill(graph, 3);
  graph.Lines(1).Drawn = false;
  graph.Execute();
  TPlotForm* form = FormOf(graph);
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(area_->subWindowList().size(), 1);
  EXPECT_TRUE(FrameOf(graph)->isMaximized());
  EXPECT_EQ(area_->activeSubWindow(), FrameOf(graph));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("PlotForm"));

  QMenu* menu = form->ChildMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("&Plot"));
  const QList<QAction*> items = menu->actions();
  ASSERT_EQ(items.size(), 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(items[k]->text(), QStringLiteral("Load #%1").arg(k + 1));
    EXPECT_EQ(items[k]->data().toInt(), k);
    EXPECT_EQ(items[k]->isChecked(), k != 1);
  }
  QListWidget* legend = form->Legend();
  EXPECT_TRUE(legend->isVisible());
  ASSERT_EQ(legend->count(), 3);
  EXPECT_EQ(legend->item(0)->text(), QStringLiteral("Load #1 *"));
  EXPECT_EQ(legend->item(1)->text(), QStringLiteral("Load #2"));  // listed, not drawn
  EXPECT_EQ(legend->item(1)->foreground().color(), QColor(0, 0, 255));
  // Its bottom-right corner on the plot's.
  const TDeviceRect& plot = form->DrawState().Plot;
  EXPECT_EQ(legend->x() + legend->width(), plot.Right);
  EXPECT_EQ(legend->y() + legend->height(), plot.Bottom);
  EXPECT_EQ(legend->height(), 3 * 16 + 3);

  graph.Execute();
  EXPECT_EQ(FormOf(graph), form);
  EXPECT_EQ(area_->subWindowList().size(), 1);
}

TEST_F(PlotFormTest, OnlyTheFirstTwentyCurvesGetItems) {
  TGraphPlot graph;
  Fill(graph, 25);
  graph.Execute();
  const std::vector<QAction*>& items = FormOf(graph)->CurveItems();
  ASSERT_EQ(items.size(), 20u);
  EXPECT_EQ(items[19]->data().toInt(), 19);
  EXPECT_EQ(FormOf(graph)->ChildMenu()->actions().size(), 20);
  EXPECT_FALSE(graph.Lines(20).Listed);
}

TEST_F(PlotFormTest, TheLegendShowsOnlyForCurvesAndWhenTheGraphSaysSo) {
  TGraphPlot empty;
  empty.Execute();
  EXPECT_FALSE(FormOf(empty)->Legend()->isVisible());
  EXPECT_TRUE(FormOf(empty)->ChildMenu()->actions().isEmpty());
  TGraphPlot hidden;
  Fill(hidden, 2);
  hidden.ShowLegend = false;
  hidden.Execute();
  EXPECT_FALSE(FormOf(hidden)->Legend()->isVisible());
}

TEST_F(PlotFormTest, ACurveItemTogglesItsCurve) {
  TGraphPlot graph;
  Fill(graph, 2);
  graph.Execute();
  TPlotForm* form = FormOf(graph);
  QAction* second = form->CurveItems()[1];
  second->trigger();
  EXPECT_FALSE(graph.Lines(1).Drawn);
  EXPECT_FALSE(second->isChecked());
  EXPECT_EQ(form->Legend()->item(1)->text(), QStringLiteral("Curve #2"));
  second->trigger();
  EXPECT_TRUE(graph.Lines(1).Drawn);
  EXPECT_EQ(form->Legend()->item(1)->text(), QStringLiteral("Curve #2 *"));
}

TEST_F(PlotFormTest, EveryRouteOfClosingClearsTheGraphsWindow) {
  TGraphPlot graph;
  Fill(graph, 1);
  // The user closes it.
  graph.Execute();
  FrameOf(graph)->close();
  EXPECT_FALSE(graph.PlotFormOpen());
  Settle();
  EXPECT_TRUE(area_->subWindowList().isEmpty());
  graph.Execute();
  EXPECT_TRUE(graph.PlotFormOpen());
  // The main window closes every child.
  area_->closeAllSubWindows();
  EXPECT_FALSE(graph.PlotFormOpen());
  Settle();
  // The area goes with the main window.
  graph.Execute();
  ASSERT_TRUE(graph.PlotFormOpen());
  platform::SetMdiArea(nullptr);
  main_.reset();
  EXPECT_FALSE(graph.PlotFormOpen());
}

TEST_F(PlotFormTest, AGraphDestroyedFirstTakesItsWindowAlong) {
  {
    TGraphPlot graph;
    Fill(graph, 1);
    graph.Execute();
    ASSERT_EQ(area_->subWindowList().size(), 1);
  }
  EXPECT_TRUE(area_->subWindowList().isEmpty());
}

TEST_F(PlotFormTest, AMinimisedWindowIsRestored) {
  TGraphPlot graph;
  Fill(graph, 1);
  graph.Execute();
  FrameOf(graph)->showMinimized();
  graph.Execute();
  EXPECT_FALSE(FrameOf(graph)->isMinimized());
}

TEST_F(PlotFormTest, ValuesWithoutADrawableRangeOpenNoWindowAndSayWhy) {
  TGraphPlot graph;
  graph.Caption = "Shear vs Depth";
  Fill(graph, 1);
  graph.Points(0, 0).X = -std::numeric_limits<long double>::max() * 0.75L;
  graph.Points(0, 1).X = std::numeric_limits<long double>::max() * 0.75L;
  graph.Execute();
  EXPECT_FALSE(graph.PlotFormOpen());
  EXPECT_TRUE(area_->subWindowList().isEmpty());
  EXPECT_TRUE(main_->statusBar()->currentMessage().startsWith(QStringLiteral("Shear vs Depth: ")));
}

TEST_F(PlotFormTest, TheLayoutFollowsTheWindowAndKeepsTheLegendInside) {
  TGraphPlot graph;
  Fill(graph, 3);
  graph.Execute();
  TPlotForm* form = FormOf(graph);
  FrameOf(graph)->showNormal();
  form->resize(500, 300);
  QApplication::processEvents();
  EXPECT_EQ(form->DrawState().Area, (TDeviceRect{0, 0, form->width(), form->height()}));
  EXPECT_EQ(form->DrawState().Plot.Right, form->width() - 24 - 7);
  // A legend dragged off the right edge comes back inside on the next resize.
  QListWidget* legend = form->Legend();
  legend->move(form->width() - 5, 10);
  form->resize(form->width() - 20, form->height());
  QApplication::processEvents();
  EXPECT_EQ(legend->x() + legend->width(), form->width());
  EXPECT_EQ(legend->y(), 10);
}

}  // namespace
