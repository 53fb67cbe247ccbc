/*
 * Drives TPlotForm, the MDI child that TGraphPlot::Execute opens, through the PlotWindowTest
 * fixture: area_ is the MDI area, main_ the main window, answer_ decides how each modal window
 * ends, and prompter_ records the prompts shown. The first tests check that each graph opens one
 * maximised window with a menu of fourteen fixed entries, then up to twenty curve items, plus a
 * legend list, and that every route of closing clears the graph's link to it. The command tests
 * push menu entries, mouse drags, legend drags and dialogs through the window and check the graph
 * and the layout. The last tests compare the window's kept rendering with a fresh DrawPlot of its
 * view and draw state after each change.
 */
#include "plot/widgets/plot_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "plot/graph_plot.h"
#include "plot/plot_mapping.h"
#include "plot/plot_window_fixture.h"
#include "plot/widgets/active_lines_dialog.h"
#include "plot/widgets/graph_caption_dialog.h"
#include "plot/widgets/legend_list.h"
#include "plot/widgets/line_names_dialog.h"
#include "plot/widgets/plot_drawing.h"
#include "support/gui_steps.h"

namespace {

// Curve i gets the five points (i + j, 10 j), so the curves are parallel lines one unit apart in X
// over depths 0 to 40.
void Fill(TGraphPlot& graph, int32_t curves) {
  graph.SetLineCount(curves);
  graph.SetPointCount(5);
  for (int32_t i = 0; i < curves; ++i)
    for (int32_t j = 0; j < 5; ++j) graph.Points(i, j) = {static_cast<long double>(i + j), 10.0L * j};
}

using PlotFormTest = PlotWindowTest;

TEST_F(PlotFormTest, OpensAsAMaximisedChildWithItsCurveItemsAndLegend) {
  TGraphPlot graph;
  graph.Caption = "Deflection vs Depth";
  graph.CurveName = "Load & sway #";  // an '&' in a name is no mnemonic
  Fill(graph, 3);
  graph.Lines(1).Drawn = false;
  // Execute creates the window for the graph, which FormOf and FrameOf then find.
  graph.Execute();
  TPlotForm* form = FormOf(graph);
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(area_->subWindowList().size(), 1);
  EXPECT_TRUE(FrameOf(graph)->isMaximized());
  EXPECT_EQ(area_->activeSubWindow(), FrameOf(graph));
  // Captioned by its graph before the mouse ever moves over it.
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Deflection vs Depth"));
  EXPECT_EQ(FrameOf(graph)->windowTitle(), QStringLiteral("Deflection vs Depth"));

  QMenu* menu = form->ChildMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("&Plot"));
  // The fourteen fixed entries come first, so every entry from index 14 on is a curve item.
  const QList<QAction*> items = menu->actions().mid(14);  // after the fourteen fixed entries
  ASSERT_EQ(items.size(), 3);
  for (int k = 0; k < 3; ++k) {
    // Menu texts double the '&' so Qt shows it instead of taking it as a mnemonic; the number is
    // the curve's index plus one.
    EXPECT_EQ(items[k]->text(), QStringLiteral("Load && sway #%1").arg(k + 1));
    // The item's data holds the curve index that a trigger acts on.
    EXPECT_EQ(items[k]->data().toInt(), k);
    // Items are checked only for drawn curves, and curve 1 was set not drawn.
    EXPECT_EQ(items[k]->isChecked(), k != 1);
  }
  QListWidget* legend = form->Legend();
  EXPECT_TRUE(legend->isVisible());
  ASSERT_EQ(legend->count(), 3);
  // A drawn curve's legend entry ends in " *"; a listed curve that is not drawn has no star.
  EXPECT_EQ(legend->item(0)->text(), QStringLiteral("Load & sway #1 *"));
  EXPECT_EQ(legend->item(1)->text(), QStringLiteral("Load & sway #2"));  // listed, not drawn
  // The entry keeps its curve's colour, and the second curve draws blue.
  EXPECT_EQ(legend->item(1)->foreground().color(), QColor(0, 0, 255));
  // Its bottom-right corner on the plot's.
  const TDeviceRect& plot = form->DrawState().Plot;
  EXPECT_EQ(legend->x() + legend->width(), plot.Right);
  EXPECT_EQ(legend->y() + legend->height(), plot.Bottom);
  // Each entry adds 16 pixels and 3 more are added once, so three entries give 51.
  EXPECT_EQ(legend->height(), 3 * 16 + 3);

  // A second Execute reuses the open window instead of adding another.
  graph.Execute();
  EXPECT_EQ(FormOf(graph), form);
  EXPECT_EQ(area_->subWindowList().size(), 1);
}

TEST_F(PlotFormTest, OnlyTheFirstTwentyCurvesGetItems) {
  TGraphPlot graph;
  Fill(graph, 25);
  graph.Execute();
  const std::vector<QAction*>& items = FormOf(graph)->CurveItems();
  // Only curves 0 to 19 get items; curve 20 onward is left unlisted, as the last check shows.
  ASSERT_EQ(items.size(), 20u);
  EXPECT_EQ(items[19]->data().toInt(), 19);
  // The menu holds the fourteen fixed entries plus one item for each of the twenty listed curves.
  EXPECT_EQ(FormOf(graph)->ChildMenu()->actions().size(), 14 + 20);  // the fixed entries and the curves
  EXPECT_FALSE(graph.Lines(20).Listed);
}

TEST_F(PlotFormTest, TheLegendShowsOnlyForCurvesAndWhenTheGraphSaysSo) {
  TGraphPlot empty;
  empty.Execute();
  // With no curves the legend stays hidden, there are no curve items, and even the Show Legend
  // entry is hidden.
  EXPECT_FALSE(FormOf(empty)->Legend()->isVisible());
  EXPECT_TRUE(FormOf(empty)->CurveItems().empty());
  EXPECT_FALSE(FormOf(empty)->Menu().PlotLegend->isVisible());
  TGraphPlot hidden;
  Fill(hidden, 2);
  // ShowLegend false hides both the legend and its menu entry although there are curves.
  hidden.ShowLegend = false;
  hidden.Execute();
  EXPECT_FALSE(FormOf(hidden)->Legend()->isVisible());
  EXPECT_FALSE(FormOf(hidden)->Menu().PlotLegend->isVisible());
}

TEST_F(PlotFormTest, ACurveItemTogglesItsCurve) {
  TGraphPlot graph;
  Fill(graph, 2);
  graph.Execute();
  TPlotForm* form = FormOf(graph);
  QAction* second = form->CurveItems()[1];
  // Triggering an item flips the curve's Drawn flag, the item's check and the star on its legend
  // entry.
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
  // Closing the frame clears the graph's link at once, before any pending events run.
  FrameOf(graph)->close();
  EXPECT_FALSE(graph.PlotFormOpen());
  // After Settle the closed frame is gone from the area, and Execute can open a fresh one.
  testsupport::Settle();
  EXPECT_TRUE(area_->subWindowList().isEmpty());
  graph.Execute();
  EXPECT_TRUE(graph.PlotFormOpen());
  // The main window closes every child.
  area_->closeAllSubWindows();
  EXPECT_FALSE(graph.PlotFormOpen());
  testsupport::Settle();
  // The area goes with the main window.
  graph.Execute();
  ASSERT_TRUE(graph.PlotFormOpen());
  // The platform's area is unset first, then the main window and its area are destroyed; the graph
  // must then report no open window.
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
  // The graph's destructor takes its window out of the area.
  EXPECT_TRUE(area_->subWindowList().isEmpty());
}

TEST_F(PlotFormTest, AMinimisedWindowIsRestored) {
  TGraphPlot graph;
  Fill(graph, 1);
  graph.Execute();
  FrameOf(graph)->showMinimized();
  // Execute on an open minimised window restores it.
  graph.Execute();
  EXPECT_FALSE(FrameOf(graph)->isMinimized());
}

TEST_F(PlotFormTest, ValuesWithoutADrawableRangeOpenNoWindowAndSayWhy) {
  TGraphPlot graph;
  graph.Caption = "Shear vs Depth";
  Fill(graph, 1);
  // These X values span 1.5 times the largest long double, so the range width overflows; Execute
  // opens nothing and puts the caption and a reason on the status bar.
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
  testsupport::Settle();
  // The draw area follows the form's size after a resize.
  EXPECT_EQ(form->DrawState().Area, (TDeviceRect{0, 0, form->width(), form->height()}));
  // The plot's right edge sits 24 + 7 = 31 pixels in from the window's edge.
  EXPECT_EQ(form->DrawState().Plot.Right, form->width() - 24 - 7);
  // A legend dragged off the right edge comes back inside on the next resize.
  QListWidget* legend = form->Legend();
  // The legend is placed almost wholly past the right edge; the next resize pulls its right edge
  // back to the window's width and leaves its y alone.
  legend->move(form->width() - 5, 10);
  form->resize(form->width() - 20, form->height());
  testsupport::Settle();
  EXPECT_EQ(legend->x() + legend->width(), form->width());
  EXPECT_EQ(legend->y(), 10);
}

// Mouse events as the window gets them.
void Mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint at) {
  // A release reports no buttons held, and a press or move reports the one button, as Qt does for
  // real input.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
  // sendEvent delivers the event at once, so the window has handled it before the test checks
  // anything.
  QApplication::sendEvent(widget, &event);
}
// A press and a release at the same point.
void Click(QWidget* widget, Qt::MouseButton button, QPoint at) {
  Mouse(widget, QEvent::MouseButtonPress, button, at);
  Mouse(widget, QEvent::MouseButtonRelease, button, at);
}
QPoint PointOf(const TDevicePoint& p) { return {p.X, p.Y}; }

// Curves 0 .. 10 in X over depths 0 .. 250.
void FillDepth(TGraphPlot& graph, int32_t curves) {
  // Both points are the same for every curve, so X spans 0 to 10 and depth 0 to 250, as the zoom
  // test asserts.
  graph.SetLineCount(curves);
  graph.SetPointCount(2);
  for (int32_t i = 0; i < curves; ++i) {
    graph.Points(i, 0) = {0, 0};
    graph.Points(i, 1) = {10, 250};
  }
}

class PlotFormCommandTest : public PlotWindowTest {
 protected:
  // The window is shown normal and sized 800 by 600 so that layouts do not depend on the MDI area,
  // and Settle applies the resize before the layout is read.
  TPlotForm* Open(TGraphPlot& graph) {
    graph.Execute();
    TPlotForm* form = FormOf(graph);
    FrameOf(graph)->showNormal();
    form->resize(800, 600);
    testsupport::Settle();
    return form;
  }
};

TEST_F(PlotFormCommandTest, TheFixedEntriesComeFirstInTheirOrder) {
  TGraphPlot graph;
  Fill(graph, 2);
  TPlotForm* form = Open(graph);
  QStringList captions;
  // Separators are recorded as "-" so their places in the menu are checked too.
  for (QAction* item : form->ChildMenu()->actions()) captions << (item->isSeparator() ? QString("-") : item->text());
  EXPECT_EQ(captions, (QStringList{"Show &Legend", "Show &Soil Layer", "Show &Wall Geometry", "Show &Markers",
                                   "&Font Size", "&Line Width", "&Graph Title", "&Edit Legend", "&Active Curves", "-",
                                   "&Print...", "P&age Setup", "&Save To Disk...", "-", "Curve #1", "Curve #2"}));
  QStringList marks;
  // Each marker entry carries its spacing in its data, with 0 for no markers.
  for (QAction* item : form->Menu().PlotMarkers->actions())
    marks << (item->isSeparator() ? QString("-") : QString("%1=%2").arg(item->text()).arg(item->data().toInt()));
  EXPECT_EQ(marks, (QStringList{"&Never=0", "-", "Every &Increment=1", "Every &2 Increments=2", "Every &3 Incrments=3",
                                "Every &5 Increments=5", "Every &10 Incements=10"}));
  EXPECT_EQ(form->Menu().FontSize->actions().size(), 7);
  // FontSize has seven actions for six values and LineWidth six for five, one of each being a
  // separator.
  EXPECT_EQ(form->Menu().LineWidth->actions().size(), 6);
  // A PDF file can always be printed to.
  EXPECT_TRUE(form->Menu().PlotPrint->isEnabled());
  EXPECT_TRUE(form->Menu().PlotPage->isEnabled());
}

TEST_F(PlotFormCommandTest, TheValueEntriesAreNamedAndCarryTheirValues) {
  TGraphPlot graph;
  Fill(graph, 1);
  TPlotForm* form = Open(graph);
  // Lists objectName=data for each entry other than a separator.
  const auto entries = [](QMenu* menu) {
    QStringList named;
    for (QAction* item : menu->actions())
      if (!item->isSeparator()) named << QString("%1=%2").arg(item->objectName()).arg(item->data().toInt());
    return named;
  };
  EXPECT_EQ(entries(form->Menu().PlotMarkers),
            (QStringList{"Mark0=0", "Mark1=1", "Mark2=2", "Mark3=3", "Mark5=5", "Mark10=10"}));
  EXPECT_EQ(entries(form->Menu().FontSize),
            (QStringList{"DefaultSize=10", "Size15=15", "Size2=20", "Size25=25", "Size3=30", "Size4=40"}));
  EXPECT_EQ(entries(form->Menu().LineWidth),
            (QStringList{"DefaultWidth=1", "Width2=2", "Width4=4", "Width6=6", "Width10=10"}));
}

TEST_F(PlotFormCommandTest, OpeningTheMenuRefreshesItsStates) {
  struct Case {
    const char* what;
    int32_t layers, wallLine;
    bool showLayers, showWall, fontWidth;
    bool soilVisible, wallVisible, wallEnabled, fontVisible;
  };
  // The soil entry shows only when there are layers; the wall entry shows when a wall line count
  // is set and is enabled only while layers are shown; the font and width submenus show only while
  // ShowFontWidth is true; checks follow the graph's flags.
  const Case cases[] = {
      {"no soil column", 0, 0, false, false, true, false, false, false, true},
      {"layers without a wall", 3, 0, true, false, true, true, false, false, true},
      {"a wall, column hidden", 3, 1, false, true, true, true, true, false, true},
      {"a wall in the column", 3, 1, true, true, false, true, true, true, false},
  };
  for (const Case& c : cases) {
    TGraphPlot graph;
    Fill(graph, 2);
    graph.SetLayerCount(c.layers);
    graph.WallLineCount = c.wallLine;
    graph.ShowLayers = c.showLayers;
    graph.ShowWall = c.showWall;
    graph.ShowFontWidth = c.fontWidth;
    TPlotForm* form = Open(graph);
    graph.Lines(0).Drawn = false;  // changed behind the menu's back
    // Opening the menu re-reads the graph, so the curve 0 item loses its check although it was
    // changed directly.
    form->PlotMenuClick();
    const TPlotMenu& m = form->Menu();
    EXPECT_EQ(m.PlotSoilLayer->isVisible(), c.soilVisible) << c.what;
    EXPECT_EQ(m.PlotSoilLayer->isChecked(), c.showLayers) << c.what;
    EXPECT_EQ(m.ShowWallGeometry->isVisible(), c.wallVisible) << c.what;
    if (c.wallVisible) {
      EXPECT_EQ(m.ShowWallGeometry->isEnabled(), c.wallEnabled) << c.what;
    }
    EXPECT_EQ(m.ShowWallGeometry->isChecked(), c.showWall) << c.what;
    EXPECT_EQ(m.FontSize->menuAction()->isVisible(), c.fontVisible) << c.what;
    EXPECT_EQ(m.LineWidth->menuAction()->isVisible(), c.fontVisible) << c.what;
    EXPECT_TRUE(m.PlotLegend->isChecked()) << c.what;
    EXPECT_FALSE(form->CurveItems()[0]->isChecked()) << c.what;
    EXPECT_TRUE(form->CurveItems()[1]->isChecked()) << c.what;
    graph.SetLayerCount(0);
  }
}

TEST_F(PlotFormCommandTest, CtrlZRefreshesAsOpeningTheMenuDoes) {
  TGraphPlot graph;
  Fill(graph, 2);
  TPlotForm* form = Open(graph);
  QAction* refresh = nullptr;
  // Finds the window's Ctrl+Z action by its shortcut among the form's actions.
  for (QAction* action : form->actions())
    if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Z)) refresh = action;
  ASSERT_NE(refresh, nullptr);
  // The shortcut works only while focus is in this window or one of its children.
  EXPECT_EQ(refresh->shortcutContext(), Qt::WidgetWithChildrenShortcut);
  graph.ShowLegend = false;
  graph.Lines(1).Drawn = false;
  graph.Markers = 3;
  // The refresh takes the legend flag, every curve's drawn flag and the marker spacing back from
  // the graph.
  refresh->trigger();
  EXPECT_FALSE(form->Menu().PlotLegend->isChecked());
  EXPECT_TRUE(form->CurveItems()[0]->isChecked());
  EXPECT_FALSE(form->CurveItems()[1]->isChecked());
  // Mark3 is the spacing-3 entry, found by its object name.
  EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("Mark3"))->isChecked());
}

// A command that fails says why and leaves the window as it was.
TEST_F(PlotFormCommandTest, AFailingCommandIsShownAndTheWindowStays) {
  TGraphPlot graph;
  graph.Title = "Stage 1";
  Fill(graph, 2);
  TPlotForm* form = Open(graph);
  // Every window the commands open ends by throwing EInOutError.
  answer_ = [](QDialog&) -> int { throw EInOutError("The window cannot be shown."); };
  // Each of the three commands catches the error, shows its message once and leaves the title and
  // curve items unchanged.
  for (QAction* command : {form->Menu().PlotCaption, form->Menu().mLineName, form->Menu().ActiveGraphs})
    command->trigger();
  EXPECT_EQ(prompter_.Texts(), std::vector<std::string>(3, "The window cannot be shown."));
  EXPECT_EQ(graph.Title, "Stage 1");
  EXPECT_EQ(form->CurveItems().size(), 2u);
  EXPECT_EQ(FormOf(graph), form);
}

TEST_F(PlotFormCommandTest, TheMarkersSubmenuChecksOnlyItsOwnValues) {
  TGraphPlot graph;
  Fill(graph, 1);
  TPlotForm* form = Open(graph);
  const auto checked = [&] {
    QList<int> values;
    for (QAction* item : form->Menu().Marks->actions())
      if (item->isChecked()) values << item->data().toInt();
    return values;
  };
  // A spacing of 4 has no entry, so nothing is checked; an entry is checked only when its data
  // equals the graph's value.
  for (const auto& [markers, shown] : {std::pair{0, QList<int>{0}}, {5, {5}}, {4, {}}, {10, {10}}}) {
    graph.Markers = markers;
    // The Plot menu and its markers submenu are dropped down in turn, and the checks are read
    // while both are open.
    testsupport::DroppedMenu plot(form->Menu().PlotMenu);
    testsupport::DroppedMenu marks(form->Menu().PlotMarkers, &plot);
    EXPECT_EQ(checked(), shown) << markers;
  }
  // Choosing an entry sets the graph's spacing.
  testsupport::DroppedMenu plot(form->Menu().PlotMenu);
  testsupport::DroppedMenu marks(form->Menu().PlotMarkers, &plot);
  // Marks holds the value entries without the separator, so index 2 is the entry whose data is 2.
  marks.Choose(form->Menu().Marks->actions()[2]);
  EXPECT_EQ(graph.Markers, 2);
}

TEST_F(PlotFormCommandTest, SimpleCommandsChangeTheGraphAndTheLayout) {
  TGraphPlot graph;
  Fill(graph, 3);
  graph.SetLayerCount(1);
  TPlotForm* form = Open(graph);
  const TPlotMenu& m = form->Menu();
  QListWidget* legend = form->Legend();

  // Triggering the legend entry toggles both the graph's flag and the legend's visibility.
  m.PlotLegend->trigger();
  EXPECT_FALSE(graph.ShowLegend);
  EXPECT_FALSE(legend->isVisible());
  m.PlotLegend->trigger();
  EXPECT_TRUE(legend->isVisible());

  // The soil column takes an inch off the plot and the legend goes home.
  legend->move(5, 5);
  const int right = form->DrawState().Plot.Right;
  m.PlotSoilLayer->trigger();
  EXPECT_TRUE(graph.ShowLayers);
  // The soil column takes 96 pixels, one inch at 96 pixels per inch, off the plot's right side.
  EXPECT_EQ(form->DrawState().Plot.Right, right - 96);
  // Moved to (5, 5) beforehand, the legend goes back to the plot's bottom-right corner.
  EXPECT_EQ(legend->x() + legend->width(), form->DrawState().Plot.Right);

  // LineWidth has six actions and one is a separator, so index 3 reaches Width4, whose data is 4.
  m.LineWidth->actions()[3]->trigger();  // 4 * Default
  EXPECT_EQ(graph.WidthLine, 4);

  // Twice the font: a larger legend, back at the plot's corner.
  const int height = legend->height();
  legend->move(5, 5);
  m.FontSize->actions()[3]->trigger();  // 2 * Default
  EXPECT_EQ(graph.SizeFont, 20);
  // 22 points at 96 per inch is 22 * 96 / 72 = 29.3 pixels, held as 29.
  EXPECT_EQ(legend->font().pixelSize(), 29);  // 22 points at 96 pixels per inch
  // Entries grow to 33 pixels each, plus 3 once, for three curves.
  EXPECT_EQ(legend->height(), 3 * 33 + 3);
  EXPECT_GT(legend->height(), height);
  EXPECT_EQ(legend->y() + legend->height(), form->DrawState().Plot.Bottom);
}

TEST_F(PlotFormCommandTest, ADraggedBandZoomsAndARightClickZoomsOut) {
  TGraphPlot graph;
  FillDepth(graph, 1);
  TPlotForm* form = Open(graph);
  const TDrawState& state = form->DrawState();
  const TPlotRanges full = form->View().Ranges[0];
  ASSERT_EQ(full, (TPlotRanges{0, 10, 0, 250}));
  const auto at = [&](long double x, long double y) {
    // Maps a graph point into the plot with the window's current range; the last argument matches
    // XOnTop in the drawing code.
    return PointOf(ToScreen({x, y}, state.Plot, form->View().Ranges[0], true));
  };

  // Released on the anchor's column: nothing.
  Mouse(form, QEvent::MouseButtonPress, Qt::LeftButton, at(2, 50));
  // Press and release share X = 2, so the band has no width and nothing zooms.
  Mouse(form, QEvent::MouseButtonRelease, Qt::LeftButton, at(2, 150));
  EXPECT_EQ(form->View().Ranges[0], full);

  // From (2, 50) to (6, 150), released outside the plot's bottom: clamped there.
  const QPoint start = at(2, 50);
  const QPoint end = at(6, 150);
  Mouse(form, QEvent::MouseButtonPress, Qt::LeftButton, start);
  Mouse(form, QEvent::MouseMove, Qt::LeftButton, end);
  // The release lies below the plot, so it is clamped to the bottom edge, where depth is 250.
  Mouse(form, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(end.x(), state.Plot.Bottom + 30));
  const TPlotRanges zoomed = form->View().Ranges[0];
  EXPECT_NEAR(double(zoomed.XMin), 2, 0.02);
  EXPECT_NEAR(double(zoomed.XMax), 6, 0.02);
  EXPECT_NEAR(double(zoomed.YMin), 50, 0.5);
  EXPECT_EQ(zoomed.YMax, 250);

  // A right click doubles about the point, inside the full range.
  Click(form, Qt::RightButton, at(3, 100));
  const TPlotRanges widened = form->View().Ranges[0];
  EXPECT_NEAR(double(widened.XMax - widened.XMin), 2 * double(zoomed.XMax - zoomed.XMin), 1e-9);
  EXPECT_EQ(widened.YMin, 0);
  EXPECT_EQ(widened.YMax, 250);
  // Outside the plot a press does nothing.
  Click(form, Qt::RightButton, QPoint(5, 5));
  EXPECT_EQ(form->View().Ranges[0], widened);
}

TEST_F(PlotFormCommandTest, ThreePanesNeitherZoomNorZoomOut) {
  TGraphPlot graph;
  FillDepth(graph, 1);
  graph.SetLineCount2(1);
  graph.SetLineCount3(1);
  graph.ShowThree = true;
  TPlotForm* form = Open(graph);
  const TPlotView before = form->View();
  const TDeviceRect& pane = form->DrawState().Panes[0];
  Mouse(form, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(pane.Left + 10, pane.Top + 10));
  Mouse(form, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(pane.Left + 80, pane.Top + 200));
  Click(form, Qt::RightButton, QPoint(pane.Left + 30, pane.Top + 30));
  // With three panes neither a drag nor a right click changes any pane's range.
  EXPECT_EQ(form->View().Ranges, before.Ranges);
}

TEST_F(PlotFormCommandTest, TheCaptionReadsThePositionOnThePlotsEdge) {
  TGraphPlot graph;
  graph.Caption = "Deflection vs Depth";
  FillDepth(graph, 1);
  TPlotForm* form = Open(graph);
  const TDeviceRect& plot = form->DrawState().Plot;
  // Right of the plot at its vertical middle: the right edge's value.
  Mouse(form, QEvent::MouseMove, Qt::NoButton, QPoint(plot.Right + 15, (plot.Top + plot.Bottom) / 2));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Deflection vs Depth X: 10 Y: 125"));
  // The window list goes on naming the graph.
  EXPECT_EQ(form->WindowListName(), QStringLiteral("Deflection vs Depth"));
}

TEST_F(PlotFormCommandTest, TheLegendIsDraggedInsideTheWindowAndToggledByDoubleClick) {
  TGraphPlot graph;
  Fill(graph, 3);
  TPlotForm* form = Open(graph);
  TLegendList* legend = form->Legend();
  QWidget* inside = legend->viewport();
  // A press inside the legend's viewport starts a drag, which the release ends.
  Mouse(inside, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
  EXPECT_TRUE(legend->Dragging());
  const QPoint far = inside->mapFromGlobal(form->mapToGlobal(QPoint(form->width() + 200, 40)));
  // A move 200 pixels past the window stops the legend with its right edge on the window's width.
  Mouse(inside, QEvent::MouseMove, Qt::LeftButton, far);
  EXPECT_EQ(legend->x() + legend->width(), form->width());
  Mouse(inside, QEvent::MouseButtonRelease, Qt::LeftButton, far);
  EXPECT_FALSE(legend->Dragging());

  legend->setCurrentRow(1);
  // Double-clicking an entry toggles its curve as the menu item does: the curve is no longer
  // drawn, the star goes and the item is unchecked.
  QTest::mouseDClick(inside, Qt::LeftButton, {}, legend->visualItemRect(legend->item(1)).center());
  EXPECT_FALSE(graph.Lines(1).Drawn);
  EXPECT_EQ(legend->item(1)->text(), QStringLiteral("Curve #2"));
  EXPECT_FALSE(form->CurveItems()[1]->isChecked());
}

TEST_F(PlotFormCommandTest, TagsOfCurvesNoLongerThereAreIgnored) {
  TGraphPlot graph;
  Fill(graph, 3);
  TPlotForm* form = Open(graph);
  // The menu and legend were built for three curves; triggering item 2 and refreshing must then
  // show no prompt and leave the legend as it was.
  graph.SetLineCount(1);  // a later run refilled the graph
  form->CurveItems()[2]->trigger();
  form->PlotMenuClick();
  form->update();
  testsupport::Settle();
  EXPECT_TRUE(prompter_.shown.empty());
  EXPECT_EQ(form->Legend()->item(2)->text(), QStringLiteral("Curve #3 *"));
}

TEST_F(PlotFormCommandTest, TheGraphTitleIsTakenHoweverItsWindowCloses) {
  TGraphPlot graph;
  Fill(graph, 1);
  TPlotForm* form = Open(graph);
  const int top = form->DrawState().Plot.Top;
  answer_ = [](QDialog& dialog) {
    auto& caption = dynamic_cast<TfrmGraphCaption&>(dialog);
    EXPECT_TRUE(caption.rbBottom->isChecked());
    caption.edtCaption->setText(QStringLiteral("Stage 2"));
    caption.rbTop->setChecked(true);
    // The window's result is ignored: the title and its position are taken even when it ends
    // Rejected.
    return int(QDialog::Rejected);  // its close box
  };
  form->Menu().PlotCaption->trigger();
  EXPECT_EQ(graph.Title, "Stage 2");
  EXPECT_TRUE(graph.TitleOnTop);
  // Moving the title to the top pushes the plot down by 14 / 8 + 14 = 15 pixels.
  EXPECT_EQ(form->DrawState().Plot.Top, top + 14 / 8 + 14);
}

TEST_F(PlotFormCommandTest, EditLegendRenamesCurvesAfterOkOnly) {
  TGraphPlot graph;
  Fill(graph, 3);
  graph.Lines(0).Listed = false;
  TPlotForm* form = Open(graph);
  // Opening lists the first 20 again; unlist curve 0 through the window.
  answer_ = [](QDialog& dialog) {
    auto& chooser = dynamic_cast<TfrmActiveLines&>(dialog);
    chooser.lbLines->setCurrentRow(0);
    emit chooser.lbLines->itemDoubleClicked(chooser.lbLines->item(0));
    return int(QDialog::Accepted);
  };
  // After the chooser, curve 0 is unlisted, so only curves 1 and 2 keep items.
  form->Menu().ActiveGraphs->trigger();
  ASSERT_EQ(form->CurveItems().size(), 2u);

  answer_ = [](QDialog& dialog) {
    auto& names = dynamic_cast<TfrmLineNames&>(dialog);
    for (int row : {1, 2}) {
      names.lbLines->setCurrentRow(row);
      names.edLine->setText(QStringLiteral("Load %1").arg(row));
      names.edLine->setModified(true);
      // Row 1's name is stored on editingFinished; row 2's is stored only when OK is clicked.
      if (row == 1) emit names.edLine->editingFinished();
    }
    names.btnOK->click();  // the last name typed counts too
    return names.result();
  };
  form->Menu().mLineName->trigger();
  EXPECT_EQ(graph.Lines(1).Name, "Load 1");
  EXPECT_EQ(graph.Lines(2).Name, "Load 2");
  // Legend entry 0 now belongs to curve 1, since curve 0 is unlisted.
  EXPECT_EQ(form->Legend()->item(0)->text(), QStringLiteral("Load 1 *"));
  EXPECT_EQ(form->CurveItems()[1]->text(), QStringLiteral("Load 2"));

  answer_ = [](QDialog& dialog) {
    auto& names = dynamic_cast<TfrmLineNames&>(dialog);
    // The edit goes to the row the window opens on, and Cancel throws it away.
    names.edLine->setText(QStringLiteral("Dropped"));
    names.edLine->setModified(true);
    names.btnCancel->click();
    return names.result();
  };
  form->Menu().mLineName->trigger();
  // OK gave every curve its name, listed or not; Cancel gives none.
  EXPECT_EQ(graph.Lines(0).Name, "Curve #1");
  EXPECT_EQ(form->CurveItems()[0]->text(), QStringLiteral("Load 1"));
}

TEST_F(PlotFormCommandTest, EditLegendRefitsTheLegendToALongerName) {
  TGraphPlot graph;
  Fill(graph, 2);
  TPlotForm* form = Open(graph);
  QListWidget* legend = form->Legend();
  const int before = legend->width();
  const QString longer = QStringLiteral("Deflection under the long-term surcharge");
  answer_ = [&longer](QDialog& dialog) {
    auto& names = dynamic_cast<TfrmLineNames&>(dialog);
    names.lbLines->setCurrentRow(1);
    names.edLine->setText(longer);
    names.edLine->setModified(true);
    names.btnOK->click();
    return names.result();
  };
  form->Menu().mLineName->trigger();
  ASSERT_EQ(legend->item(1)->text(), longer + QStringLiteral(" *"));
  const int fitted =
      QFontMetrics(legend->font()).horizontalAdvance(longer + QStringLiteral(" *")) + form->logicalDpiX() / 4;
  EXPECT_GT(fitted, before);
  EXPECT_EQ(legend->width(), fitted);
  // Even when wider, the legend stays inside the window.
  EXPECT_LE(legend->x() + legend->width(), form->width());
}

// Pixels of the colour, near enough for the edges of drawn text.
int PixelsLike(const QImage& image, const QRect& within, const QColor& colour) {
  // Counts pixels within 40 of the colour on each channel, so the antialiased edges of text count
  // too.
  int count = 0;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      count += std::abs(pixel.red() - colour.red()) < 40 && std::abs(pixel.green() - colour.green()) < 40 &&
               std::abs(pixel.blue() - colour.blue()) < 40;
    }
  return count;
}

TEST_F(PlotFormCommandTest, TheSelectedLegendEntryKeepsItsCurvesColour) {
  TGraphPlot graph;
  Fill(graph, 3);
  TPlotForm* form = Open(graph);
  QListWidget* legend = form->Legend();
  const QImage plain = legend->grab().toImage();
  legend->setCurrentRow(2);
  ASSERT_TRUE(legend->item(2)->isSelected());
  // With no scrolling, the grabs differ only by the selection itself.
  EXPECT_EQ(legend->verticalScrollBar()->maximum(), 0);  // every entry shows: selecting scrolls nothing
  const QImage selected = legend->grab().toImage();
  const QRect entry = legend->visualItemRect(legend->item(2)).translated(legend->viewport()->pos());
  const QColor red(255, 0, 0);  // the third curve's colour
  EXPECT_GT(PixelsLike(plain, entry, red), 0);
  EXPECT_GT(PixelsLike(selected, entry, red), 0);
  // Selection must not paint the highlight colour over the entry; its text keeps the curve's red.
  EXPECT_EQ(PixelsLike(selected, entry, legend->palette().color(QPalette::Highlight)), 0);
  EXPECT_NE(plain, selected);  // the selection still shows
}

TEST_F(PlotFormCommandTest, ActiveCurvesRebuildTheLegendAndTheCurveItems) {
  struct Case {
    const char* what;
    const char* button;  // clicked in the window
    size_t listed;
  };
  // The chooser can turn every curve off, or list all 25, beyond the twenty items given when the
  // window opened.
  const Case cases[] = {
      {"every curve off", "DesactivateButton", 0},
      {"more than were listed", "ActivateButton", 25},
  };
  for (const Case& c : cases) {
    TGraphPlot graph;
    Fill(graph, 25);
    TPlotForm* form = Open(graph);
    ASSERT_EQ(form->CurveItems().size(), 20u);
    answer_ = [&c](QDialog& dialog) {
      auto& chooser = dynamic_cast<TfrmActiveLines&>(dialog);
      (std::string(c.button) == "ActivateButton" ? chooser.ActivateButton : chooser.DesactivateButton)->click();
      return int(QDialog::Accepted);
    };
    form->Menu().ActiveGraphs->trigger();
    ASSERT_EQ(form->CurveItems().size(), c.listed) << c.what;
    EXPECT_EQ(form->ChildMenu()->actions().size(), int(14 + c.listed)) << c.what;
    EXPECT_EQ(size_t(form->Legend()->count()), c.listed) << c.what;
    // 16 pixels per entry plus 3, so an empty legend is 3 high.
    EXPECT_EQ(form->Legend()->height(), int(c.listed) * 16 + 3) << c.what;
    for (size_t k = 0; k < c.listed; ++k) {
      EXPECT_EQ(form->CurveItems()[k]->data().toInt(), int(k)) << c.what;
      EXPECT_EQ(form->Legend()->item(int(k))->text(), QStringLiteral("Curve #%1 *").arg(k + 1)) << c.what;
    }
    // Cancel changes nothing.
    answer_ = [](QDialog& dialog) {
      dynamic_cast<TfrmActiveLines&>(dialog).ActivateButton->click();
      return int(QDialog::Rejected);
    };
    form->Menu().ActiveGraphs->trigger();
    EXPECT_EQ(form->CurveItems().size(), c.listed) << c.what;
    FrameOf(graph)->close();
    testsupport::Settle();
  }
}

}  // namespace

namespace {

// The window's own pixels, without the legend box over them.
QImage Shown(TPlotForm* form) {
  QPixmap pixels(form->size());
  // Only DrawWindowBackground is passed, without DrawChildren, so the legend child is left out of
  // the grab.
  form->render(&pixels, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return pixels.toImage();
}

// The graph drawn afresh for the window's view and layout.
QImage Drawn(TPlotForm* form) {
  QPixmap pixels(form->size());
  QPainter painter(&pixels);
  // Draws the window's current view and layout into a pixmap of the same size, for comparison with
  // Shown.
  DrawPlot(painter, form->View(), form->DrawState());
  painter.end();
  return pixels.toImage();
}

// Three curves apart from each other, a marker at every point.
void FillApart(TGraphPlot& graph) {
  // Curve i gets the points (i + 2j, 100j), so the three curves stay one unit apart.
  graph.SetLineCount(3);
  graph.SetPointCount(3);
  for (int32_t i = 0; i < 3; ++i)
    for (int32_t j = 0; j < 3; ++j) graph.Points(i, j) = {static_cast<long double>(i + 2 * j), 100.0L * j};
}

}  // namespace

// The window keeps the drawn graph between paints; whatever changes what is
// drawn shows at once, as a fresh drawing would show it.
TEST_F(PlotFormCommandTest, TheKeptPictureFollowsEveryChangeOfWhatIsDrawn) {
  TGraphPlot graph;
  FillApart(graph);
  TPlotForm* form = Open(graph);
  const auto at = [form](long double x, long double y) {
    return PointOf(ToScreen({x, y}, form->DrawState().Plot, form->View().Ranges[0], true));
  };
  // Each change must alter what the window shows and match a fresh drawing of its new state.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"markers", [&] { form->Menu().Marks->actions()[3]->trigger(); }},
      {"line width", [&] { form->Menu().LineWidth->actions()[3]->trigger(); }},
      {"curve off", [&] { form->CurveItems()[1]->trigger(); }},
      {"zoomed in",
       [&] {
         Mouse(form, QEvent::MouseButtonPress, Qt::LeftButton, at(1, 20));
         Mouse(form, QEvent::MouseMove, Qt::LeftButton, at(4, 150));
         Mouse(form, QEvent::MouseButtonRelease, Qt::LeftButton, at(4, 150));
       }},
      {"zoomed out", [&] { Click(form, Qt::RightButton, at(2, 100)); }},
      {"resized", [&] { form->resize(700, 500); }},
      {"new values",
       [&] {
         graph.Points(0, 1) = {5.5L, 40.0L};
         // Changed tells the window that the graph's values moved.
         graph.Changed();
       }},
  };
  // Before any change, the kept picture already matches a fresh drawing.
  EXPECT_EQ(Shown(form), Drawn(form));
  for (const auto& [name, change] : changes) {
    const QImage before = Shown(form);
    change();
    testsupport::Settle();
    const QImage after = Shown(form);
    EXPECT_NE(after, before) << name;
    EXPECT_EQ(after, Drawn(form)) << name;
  }
}

// A drag shows its rectangle over the graph, which stays as it was under
// and around it; a release that zooms nothing takes the rectangle away.
TEST_F(PlotFormCommandTest, TheZoomRectangleIsDrawnOverTheKeptGraph) {
  TGraphPlot graph;
  FillApart(graph);
  TPlotForm* form = Open(graph);
  const QImage graphOnly = Drawn(form);
  const TDeviceRect& plot = form->DrawState().Plot;
  // Both corners of the drag lie inside the plot.
  const QPoint start(plot.Left + 40, plot.Top + 30);
  const QPoint end(plot.Left + 200, plot.Top + 150);
  Mouse(form, QEvent::MouseButtonPress, Qt::LeftButton, start);
  Mouse(form, QEvent::MouseMove, Qt::LeftButton, QPoint(plot.Left + 120, plot.Top + 90));
  Mouse(form, QEvent::MouseMove, Qt::LeftButton, end);
  const QImage dragged = Shown(form);
  // The outline takes the pixels from the anchor to one past the corner.
  for (const QPoint corner :
       {start, end + QPoint(1, 1), QPoint(start.x(), end.y() + 1), QPoint(end.x() + 1, start.y())})
    EXPECT_NE(dragged.pixel(corner), graphOnly.pixel(corner)) << corner.x() << "," << corner.y();
  // Where the first move's rectangle had its corner, and outside both.
  for (const QPoint plain : {QPoint(plot.Left + 120, plot.Top + 90), QPoint(plot.Left + 300, plot.Top + 200)})
    EXPECT_EQ(dragged.pixel(plain), graphOnly.pixel(plain)) << plain.x() << "," << plain.y();
  const TPlotRanges ranges = form->View().Ranges[0];
  // Released on the anchor's column, the band has no width: the range stays as it was and the
  // rectangle goes.
  Mouse(form, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(start.x(), end.y()));
  EXPECT_EQ(form->View().Ranges[0], ranges);
  EXPECT_EQ(Shown(form), graphOnly);
}
