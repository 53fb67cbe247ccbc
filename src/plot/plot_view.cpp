/*
 * Builds a graph window's kept view and the per-pane curve lists. SetupPlotView finds the ranges
 * of the three line sets, rewrites every main curve's Listed flag and collects legend names.
 * PaneCurves reads those flags again on each paint to pick what a pane draws.
 */
#include "plot/plot_view.h"

#include "plot/graph_plot.h"
#include "plot/plot_ranges.h"

namespace {

const TLineList& PaneLines(const TGraphPlot& graph, int32_t pane) {
  // Any other index, 0 included, reads the main set.
  return pane == 1 ? graph.LineList2() : pane == 2 ? graph.LineList3() : graph.LineList();
}

}  // namespace

std::optional<TPlotView> SetupPlotView(TGraphPlot& graph) {
  TPlotView view;
  view.Graph = &graph;
  for (int32_t pane = 0; pane < 3; ++pane) {
    std::optional<TPlotRanges> ranges = CalcExtents(PaneLines(graph, pane));
    if (!ranges) return std::nullopt;
    view.Ranges[static_cast<size_t>(pane)] = *ranges;
  }
  view.Full = view.Ranges[0];
  for (int32_t i = 0; i < graph.LineCount(); ++i)
    graph.Lines(i).Listed = !graph.LimitListedCurves || i < kListedCurveLimit;
  for (int32_t i = 0; i < graph.LineCount(); ++i) {
    const TLine& line = graph.Lines(i);
    if (!line.Listed) continue;
    std::string name = line.GetName();
    if (graph.OnGetCaption) graph.OnGetCaption(i, name);
    view.Legend.push_back({name, i});
  }
  return view;
}

std::vector<TPaneCurve> PaneCurves(const TGraphPlot& graph, int32_t pane) {
  const TLineList& lines = PaneLines(graph, pane);
  std::vector<TPaneCurve> curves;
  if (lines.Count() < 1 || lines.Lines(0).PointCount() < 2) return curves;
  const bool shortened = graph.ShowThree && lines.Count() > 1;
  int32_t listed = 0;
  for (int32_t i = 0; i < lines.Count() && i < graph.LineCount(); ++i) {
    const TLine& flags = graph.Lines(i);
    if (!flags.Listed) continue;
    const TLine& line = lines.Lines(i);
    // listed counts every listed curve, drawn or not, so hiding one curve does not shift the
    // colours of the others.
    if (flags.Drawn) curves.push_back({&line, listed, i, line.PointCount() - (shortened ? 2 : 1)});
    ++listed;
  }
  return curves;
}
