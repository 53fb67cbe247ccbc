#include "plot/plot_menu_states.h"

#include "plot/graph_plot.h"

bool LegendShownAtOpening(const TGraphPlot& graph) { return graph.LineCount() >= 1 && graph.ShowLegend; }

platform::TItemState PlotCommandState(TPlotCommand command, const TGraphPlot& graph, bool legendItemShown) {
  switch (command) {
    case TPlotCommand::PlotLegend: return {true, graph.ShowLegend, legendItemShown};
    case TPlotCommand::PlotSoilLayer: return {true, graph.ShowLayers, graph.LayerCount() > 0};
    case TPlotCommand::ShowWallGeometry: return {graph.ShowLayers, graph.ShowWall, graph.WallLineCount > 0};
    default: break;
  }
  // Other spacings leave every marker entry unchecked.
  const TPlotCommandInfo& info = PlotCommandInfo(command);
  if (info.RadioGroup == TPlotGroup::Marks) return {true, graph.Markers == info.Tag, true};
  // Print and page set-up among them: the print dialog can always print to
  // a PDF file, with or without a printer.
  return {};
}

platform::TItemState FontWidthMenuState(const TGraphPlot& graph) { return {true, false, graph.ShowFontWidth}; }

std::vector<bool> CurveItemChecks(const TGraphPlot& graph) {
  std::vector<bool> checks;
  for (int32_t i = 0; i < graph.LineCount(); ++i)
    if (graph.Lines(i).Listed) checks.push_back(graph.Lines(i).Drawn);
  return checks;
}
