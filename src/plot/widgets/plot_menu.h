#pragma once
// The graph window's "&Plot" menu: its fourteen fixed entries laid out from
// the window's bound commands, after which the window appends one item per
// listed curve. The sub-entries of Show Markers, Font Size and Line Width
// carry their value as data.

#include "platform/widgets/command_set.h"
#include "plot/plot_commands.h"

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

using TPlotActions = platform::TCommandSet<TPlotCommand, TPlotGroup>;

// The menu and its named entries.
struct TPlotMenu {
  QMenu* PlotMenu = nullptr;
  QAction* PlotLegend = nullptr;
  QAction* PlotSoilLayer = nullptr;
  QAction* ShowWallGeometry = nullptr;
  QMenu* PlotMarkers = nullptr;
  QActionGroup* Marks = nullptr;  // radio items, none checked for other values
  QMenu* FontSize = nullptr;
  QMenu* LineWidth = nullptr;
  QAction* PlotCaption = nullptr;
  QAction* mLineName = nullptr;
  QAction* ActiveGraphs = nullptr;
  QAction* PlotPrint = nullptr;
  QAction* PlotPage = nullptr;
  QAction* PlotSave = nullptr;
  // How many entries come before the curve items.
  static constexpr int kFixedEntries = 14;
};

// The menu of every command bound in actions.
TPlotMenu BuildPlotMenu(const TPlotActions& actions, QWidget* parent);
