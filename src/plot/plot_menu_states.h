#pragma once
// Which items of the graph window's "&Plot" menu are enabled, checked and
// visible: plain functions of the graph, applied whenever the menu or its
// Markers sub-menu drops down and on Ctrl+Z.

#include <vector>

#include "platform/command_table.h"
#include "plot/plot_commands.h"

class TGraphPlot;

// The legend box shows as the window opens: the graph has curves and shows
// its legend. The Show Legend item shows with it for the life of the
// window, whatever the graph says later.
bool LegendShownAtOpening(const TGraphPlot& graph);

// legendItemShown: what LegendShownAtOpening said as the window opened.
platform::TItemState PlotCommandState(TPlotCommand command, const TGraphPlot& graph, bool legendItemShown);

// The Font Size and Line Width sub-menus, alike.
platform::TItemState FontWidthMenuState(const TGraphPlot& graph);

// The checks of the curve items: one per listed main curve, in index
// order, whether it is drawn.
std::vector<bool> CurveItemChecks(const TGraphPlot& graph);
