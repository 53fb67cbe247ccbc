#pragma once
// The lists the legend-name and active-curve windows work on: one entry per
// main curve in index order, listed or not, and how their results go back
// into the graph and the window's legend.

#include <string>
#include <vector>

#include "plot/plot_view.h"

inline constexpr const char* kCurveActive = " yes : ";
inline constexpr const char* kCurveInactive = " no  : ";

// Every main curve's legend name.
std::vector<std::string> CurveNameList(const TGraphPlot& graph);
// kCurveActive for every listed main curve, kCurveInactive for the others.
std::vector<std::string> CurveActiveFlagList(const TGraphPlot& graph);

// The other of the two flags.
std::string ToggledFlag(const std::string& flag);
// An entry of the active-curve window: the flag, three blanks, the name.
std::string ActiveLineText(const std::string& flag, const std::string& name);

// Each curve takes its name from names, and so does each legend entry of
// it. Names beyond the graph's curves, and entries of curves no longer
// there, are passed over.
void ApplyCurveNames(TGraphPlot& graph, const std::vector<std::string>& names, std::vector<TLegendEntry>& legend);

// Each curve is listed exactly when its flag is kCurveActive; the answer is
// the legend of the listed curves, in index order, with their names.
std::vector<TLegendEntry> ApplyActiveCurves(TGraphPlot& graph, const std::vector<std::string>& names,
                                            const std::vector<std::string>& flags);
