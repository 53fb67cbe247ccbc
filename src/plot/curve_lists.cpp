/*
 * Builds the per-curve lists that the legend-name and active-curve windows edit from the graph's
 * main curves, and writes the edited lists back, with one entry per curve index.
 */
#include "plot/curve_lists.h"

#include <algorithm>

#include "plot/graph_plot.h"

std::vector<std::string> CurveNameList(const TGraphPlot& graph) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < graph.LineCount(); ++i) names.push_back(graph.Lines(i).GetName());
  return names;
}

std::vector<std::string> CurveActiveFlagList(const TGraphPlot& graph) {
  std::vector<std::string> flags;
  // Only Listed decides the flag; Drawn plays no part.
  for (int32_t i = 0; i < graph.LineCount(); ++i)
    flags.emplace_back(graph.Lines(i).Listed ? kCurveActive : kCurveInactive);
  return flags;
}

// Any string that is not exactly kCurveActive, an unknown one included, toggles to kCurveActive.
std::string ToggledFlag(const std::string& flag) { return flag == kCurveActive ? kCurveInactive : kCurveActive; }

std::string ActiveLineText(const std::string& flag, const std::string& name) { return flag + "   " + name; }

void ApplyCurveNames(TGraphPlot& graph, const std::vector<std::string>& names, std::vector<TLegendEntry>& legend) {
  const int32_t count = std::min(graph.LineCount(), static_cast<int32_t>(names.size()));
  for (int32_t i = 0; i < count; ++i) graph.Lines(i).Name = names[static_cast<size_t>(i)];
  // Tag holds the curve index, as ApplyActiveCurves sets it, so an entry whose curve is at or
  // beyond count keeps its old name.
  for (TLegendEntry& entry : legend)
    if (entry.Tag >= 0 && entry.Tag < count) entry.Name = names[static_cast<size_t>(entry.Tag)];
}

std::vector<TLegendEntry> ApplyActiveCurves(TGraphPlot& graph, const std::vector<std::string>& names,
                                            const std::vector<std::string>& flags) {
  std::vector<TLegendEntry> legend;
  const int32_t count =
      std::min({graph.LineCount(), static_cast<int32_t>(names.size()), static_cast<int32_t>(flags.size())});
  for (int32_t i = 0; i < count; ++i) {
    TLine& curve = graph.Lines(i);
    // This is an exact string match, so any flag other than kCurveActive unlists the curve.
    curve.Listed = flags[static_cast<size_t>(i)] == kCurveActive;
    if (curve.Listed) legend.push_back({names[static_cast<size_t>(i)], i});
  }
  return legend;
}
